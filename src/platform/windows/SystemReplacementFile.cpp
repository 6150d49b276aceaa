/*
 * Runs `checked`, if there is one, before the Windows implementation opens the target, since that
 * takes no callback.
 */
#include "export/ReplacementFile.h"

#include "platform/windows/WindowsReplacementFile.h"

ReplacementFile::Opened ReplacementFile::Open(const SaveTarget& target, bool bypassCache,
                                              const std::function<void()>& checked) {
    if (checked) {
        checked();
    }
    return WindowsReplacementFile::Open(target, bypassCache);
}
