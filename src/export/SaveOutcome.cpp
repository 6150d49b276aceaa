#include "export/SaveOutcome.h"

#include "generation/CoreMessages.h"

#include <cerrno>

namespace {

QStringView Reason(SaveOutcome outcome) {
    switch (outcome) {
        case SaveOutcome::DiskFull:
            return kDiskFullReason;
        case SaveOutcome::NoPermission:
            return kNoPermissionReason;
        case SaveOutcome::IsFolder:
            return kIsFolderReason;
        case SaveOutcome::NoFolder:
            return kNoFolderReason;
        case SaveOutcome::NotRegularFile:
            return kNotRegularFileReason;
        case SaveOutcome::CannotWrite:
        case SaveOutcome::Saved:
        case SaveOutcome::Cancelled:
            break;
    }
    return kCannotWriteReason;
}

}  // namespace

SaveOutcome OutcomeOfSystemError(int error) {
    switch (error) {
        case ENOSPC:
#ifdef EDQUOT
        case EDQUOT:
#endif
            return SaveOutcome::DiskFull;
        case EACCES:
        case EPERM:
        case EROFS:
            return SaveOutcome::NoPermission;
        case EISDIR:
            return SaveOutcome::IsFolder;
        case ENOENT:
        case ENOTDIR:
            return SaveOutcome::NoFolder;
        default:
            return SaveOutcome::CannotWrite;
    }
}

QString SaveFailureMessage(SaveOutcome outcome) {
    if (outcome == SaveOutcome::Saved || outcome == SaveOutcome::Cancelled) {
        return {};
    }
    return kSaveFailedMessage + Reason(outcome);
}
