#include "platform/windows/WindowsErrorCodes.h"

namespace {

// From winerror.h, spelt out so that this table builds without it.
enum WindowsError : std::uint32_t {
    kFileNotFound = 2,          // ERROR_FILE_NOT_FOUND
    kPathNotFound = 3,          // ERROR_PATH_NOT_FOUND
    kAccessDenied = 5,          // ERROR_ACCESS_DENIED
    kInvalidDrive = 15,         // ERROR_INVALID_DRIVE
    kWriteProtect = 19,         // ERROR_WRITE_PROTECT
    kHandleDiskFull = 39,       // ERROR_HANDLE_DISK_FULL
    kBadNetPath = 53,           // ERROR_BAD_NETPATH
    kNetworkAccessDenied = 65,  // ERROR_NETWORK_ACCESS_DENIED
    kBadNetName = 67,           // ERROR_BAD_NET_NAME
    kBrokenPipe = 109,          // ERROR_BROKEN_PIPE
    kDiskFull = 112,            // ERROR_DISK_FULL
    kNoData = 232,              // ERROR_NO_DATA (the pipe is being closed)
    kDirectory = 267,           // ERROR_DIRECTORY (the folder name is not valid)
    kDiskQuotaExceeded = 1295,  // ERROR_DISK_QUOTA_EXCEEDED
    kPrivilegeNotHeld = 1314,   // ERROR_PRIVILEGE_NOT_HELD
    kFileReadOnly = 6009,       // ERROR_FILE_READ_ONLY
};

}  // namespace

SaveOutcome OutcomeOfWindowsError(std::uint32_t code) {
    switch (code) {
        case kHandleDiskFull:
        case kDiskFull:
        case kDiskQuotaExceeded:
            return SaveOutcome::DiskFull;
        case kAccessDenied:
        case kWriteProtect:
        case kNetworkAccessDenied:
        case kPrivilegeNotHeld:
        case kFileReadOnly:
            return SaveOutcome::NoPermission;
        case kFileNotFound:
        case kPathNotFound:
        case kInvalidDrive:
        case kBadNetPath:
        case kBadNetName:
        case kDirectory:
            return SaveOutcome::NoFolder;
        default:
            return SaveOutcome::CannotWrite;
    }
}

bool IsClosedPipeError(std::uint32_t code) {
    return code == kBrokenPipe || code == kNoData;
}
