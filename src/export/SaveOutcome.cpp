#include "export/SaveOutcome.h"

#include "program/CoreMessages.h"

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
        case SaveOutcome::NoWorkingFolder:
            return kNoWorkingFolderReason;
        case SaveOutcome::NotRegularFile:
            return kNotRegularFileReason;
        case SaveOutcome::NameNotUsable:
            return kNameNotUsableReason;
        case SaveOutcome::TargetChanged:
            return kTargetChangedReason;
        case SaveOutcome::FileInUse:
            return kFileInUseReason;
        case SaveOutcome::FileTooLarge:
            return kFileTooLargeReason;
        case SaveOutcome::OutOfMemory:
            return kOutOfMemoryReason;
        // Of these only CannotWrite arrives from SaveFailureMessage. The others are listed in
        // place of a default label, so that a compiler that checks switches over enums can point
        // out a new outcome without a case.
        case SaveOutcome::CannotWrite:
        case SaveOutcome::NotDurable:
        case SaveOutcome::PartlyWritten:
        case SaveOutcome::Saved:
        case SaveOutcome::Cancelled:
            break;
    }
    return kCannotWriteReason;
}

}  // namespace

QString SaveFailureMessage(SaveOutcome outcome) {
    if (outcome == SaveOutcome::Saved || outcome == SaveOutcome::Cancelled) {
        return {};
    }
    if (outcome == SaveOutcome::NotDurable) {
        return kNotDurableMessage.toString();
    }
    if (outcome == SaveOutcome::PartlyWritten) {
        return kPartlyWrittenMessage.toString();
    }
    return kSaveFailedMessage + Reason(outcome);
}
