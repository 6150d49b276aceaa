#include "ui/DeviceSettingsFolder.h"

// The null device of the Win32 device namespace: no folder can be made in it.
QString DeviceSettingsFolder() {
    return QStringLiteral("//./NUL");
}
