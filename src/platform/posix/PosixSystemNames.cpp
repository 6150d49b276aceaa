#include "export/SystemNames.h"

// POSIX devices live in the file system, where SaveTarget looks at them.
bool NamesSystemDevice(const QString& /*chosenPath*/) {
    return false;
}
