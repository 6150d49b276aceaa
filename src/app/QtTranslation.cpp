#include "app/QtTranslation.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>

QtTranslation::QtTranslation(const QString& folder) {
    // Sizes, dates and file types in Qt's widgets follow the default locale.
    QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China));
    installed_ = translator_.load(QStringLiteral("qtbase_zh_CN"), folder) &&
                 QCoreApplication::installTranslator(&translator_);
}

QtTranslation::~QtTranslation() {
    QLocale::setDefault(previousLocale_);
    if (installed_) {
        QCoreApplication::removeTranslator(&translator_);
    }
}

QString QtTranslation::QtTranslationsFolder() {
    // A build that carries the catalogue inside the program (the Windows one,
    // whose Qt has no translations folder on the user's machine) finds it in
    // its resources; others use the folder of the installed Qt.
    QString embedded = QStringLiteral(":/qt-translations");
    if (QDir(embedded).exists()) {
        return embedded;
    }
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
}
