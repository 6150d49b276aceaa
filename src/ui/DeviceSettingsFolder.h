#pragma once

#include <QString>

// A folder beneath a device, which cannot exist and cannot be made, by any
// user: Qt's settings files are looked for and written beneath it
// (KeepNoQtSettingsFiles), so none is found and none is written. Each
// platform names its own device.
QString DeviceSettingsFolder();
