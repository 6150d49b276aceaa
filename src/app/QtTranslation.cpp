#include "app/QtTranslation.h"

#include <QCoreApplication>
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
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
}
