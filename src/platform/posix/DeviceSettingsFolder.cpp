#include "ui/QtSettingsFiles.h"

// A device, never a folder: nothing can be made beneath it, not even by root.
QString FolderThatCannotBeMade() {
    return QStringLiteral("/dev/null");
}
