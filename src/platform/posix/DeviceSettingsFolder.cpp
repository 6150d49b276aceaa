#include "ui/DeviceSettingsFolder.h"

// A device, never a folder: nothing can be made beneath it, not even by root.
QString DeviceSettingsFolder() {
    return QStringLiteral("/dev/null");
}
