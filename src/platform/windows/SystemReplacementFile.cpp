#include "export/ReplacementFile.h"

#include "platform/windows/WindowsReplacementFile.h"

ReplacementFile::Opened ReplacementFile::Open(const SaveTarget& target, bool bypassCache) {
    return WindowsReplacementFile::Open(target, bypassCache);
}
