/*
 * Maps an errno value to a save outcome by a fixed table; a code not listed, such as EIO or 0,
 * becomes CannotWrite.
 */
#include "export/ErrorOutcome.h"

#include <cerrno>

SaveOutcome OutcomeOfSystemError(int error) {
    switch (error) {
        case ENOSPC:
        case EDQUOT:
            return SaveOutcome::DiskFull;
        case EACCES:
        case EPERM:
        case EROFS:
            return SaveOutcome::NoPermission;
        case EFBIG:
            return SaveOutcome::FileTooLarge;
        case ENOMEM:
            return SaveOutcome::OutOfMemory;
        case EISDIR:
            return SaveOutcome::IsFolder;
        // LookAtSaveTarget takes ENOENT from lstat as a free name and never passes it here.
        case ENOENT:
        case ENOTDIR:
            return SaveOutcome::NoFolder;
        default:
            return SaveOutcome::CannotWrite;
    }
}
