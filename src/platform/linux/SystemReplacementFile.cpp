/*
 * Passes each request to open a replacement file straight to the Linux implementation, handing on
 * `checked` uncalled.
 */
#include "export/ReplacementFile.h"

#include "platform/linux/LinuxReplacementFile.h"

ReplacementFile::Opened ReplacementFile::Open(const SaveTarget& target, bool bypassCache,
                                              const std::function<void()>& checked) {
    return LinuxReplacementFile::Open(target, bypassCache, checked);
}
