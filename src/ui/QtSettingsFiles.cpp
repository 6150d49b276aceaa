#include "ui/QtSettingsFiles.h"

#include "ui/DeviceSettingsFolder.h"

#include <QSettings>

void KeepNoQtSettingsFiles() {
    // The file format on every platform, so that Windows's registry is not
    // used either; both scopes, so that no settings file is read.
    QSettings::setDefaultFormat(QSettings::IniFormat);
    const QString nowhere = DeviceSettingsFolder();
    for (const QSettings::Scope scope : {QSettings::UserScope, QSettings::SystemScope}) {
        QSettings::setPath(QSettings::IniFormat, scope, nowhere);
        QSettings::setPath(QSettings::NativeFormat, scope, nowhere);
    }
}
