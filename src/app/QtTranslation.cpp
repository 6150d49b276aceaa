#include "app/QtTranslation.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>

QtTranslation::QtTranslation(const QString& folder) {
    installed_ = translator_.load(QStringLiteral("qtbase_zh_CN"), folder) &&
                 QCoreApplication::installTranslator(&translator_);
}

QtTranslation::~QtTranslation() {
    if (installed_) {
        QCoreApplication::removeTranslator(&translator_);
    }
}

QString QtTranslation::QtTranslationsFolder() {
    // A build that carries the catalogue inside the program (the Windows one,
    // whose Qt has no translations folder on the user's machine) finds it in
    // its resources; others use the folder of the installed Qt.
    const QString embedded = QStringLiteral(":/qt-translations");
    if (QDir(embedded).exists()) {
        return embedded;
    }
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
}
