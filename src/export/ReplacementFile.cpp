/*
 * Hands the opening of a save's file to the class for the platform, which the preprocessor picks
 * when the program is built.
 */
#include "export/ReplacementFile.h"

#include <QtGlobal>

#ifdef Q_OS_LINUX
#include "export/LinuxReplacementFile.h"
#else
#include "export/QtReplacementFile.h"
#endif

ReplacementFile::Opened ReplacementFile::Open(const SaveTarget& target, bool bypassCache) {
#ifdef Q_OS_LINUX
    return LinuxReplacementFile::Open(target, bypassCache);
#else
    return QtReplacementFile::Open(target, bypassCache);
#endif
}
