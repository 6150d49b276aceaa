#include "ui/QtSettingsFiles.h"

// The null device of the Win32 device namespace: no folder can be made in it.
QString FolderThatCannotBeMade() {
    return QStringLiteral("//./NUL");
}
