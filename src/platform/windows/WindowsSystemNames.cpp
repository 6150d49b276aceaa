/*
 * Answers by the text of the path alone, through IsWindowsDeviceName.
 */
#include "export/SystemNames.h"

#include "platform/windows/WindowsDeviceNames.h"

bool NamesSystemDevice(const QString& chosenPath) {
    return IsWindowsDeviceName(chosenPath);
}
