#include "platform/windows/WindowsErrorCodes.h"

namespace {

// From winerror.h, spelt out so that this table builds without it.
enum WindowsError : std::uint32_t {
    FileNotFound = 2,          // ERROR_FILE_NOT_FOUND
    PathNotFound = 3,          // ERROR_PATH_NOT_FOUND
    AccessDenied = 5,          // ERROR_ACCESS_DENIED
    NotEnoughMemory = 8,       // ERROR_NOT_ENOUGH_MEMORY
    OutOfMemory = 14,          // ERROR_OUTOFMEMORY
    InvalidDrive = 15,         // ERROR_INVALID_DRIVE
    WriteProtect = 19,         // ERROR_WRITE_PROTECT
    HandleDiskFull = 39,       // ERROR_HANDLE_DISK_FULL
    BadNetPath = 53,           // ERROR_BAD_NETPATH
    NetworkAccessDenied = 65,  // ERROR_NETWORK_ACCESS_DENIED
    BadNetName = 67,           // ERROR_BAD_NET_NAME
    BrokenPipe = 109,          // ERROR_BROKEN_PIPE
    DiskFull = 112,            // ERROR_DISK_FULL
    FileTooLarge = 223,        // ERROR_FILE_TOO_LARGE
    NoData = 232,              // ERROR_NO_DATA (the pipe is being closed)
    SharingViolation = 32,     // ERROR_SHARING_VIOLATION
    LockViolation = 33,        // ERROR_LOCK_VIOLATION
    Directory = 267,           // ERROR_DIRECTORY (the folder name is not valid)
    DiskQuotaExceeded = 1295,  // ERROR_DISK_QUOTA_EXCEEDED
    PrivilegeNotHeld = 1314,   // ERROR_PRIVILEGE_NOT_HELD
    FileReadOnly = 6009,       // ERROR_FILE_READ_ONLY
};

}  // namespace

SaveOutcome OutcomeOfWindowsError(std::uint32_t code) {
    switch (code) {
        case HandleDiskFull:
        case DiskFull:
        case DiskQuotaExceeded:
            return SaveOutcome::DiskFull;
        case AccessDenied:
        case WriteProtect:
        case NetworkAccessDenied:
        case PrivilegeNotHeld:
        case FileReadOnly:
            return SaveOutcome::NoPermission;
        case FileTooLarge:
            return SaveOutcome::FileTooLarge;
        case SharingViolation:
        case LockViolation:
            return SaveOutcome::FileInUse;
        case NotEnoughMemory:
        case OutOfMemory:
            return SaveOutcome::OutOfMemory;
        case FileNotFound:
        case PathNotFound:
        case InvalidDrive:
        case BadNetPath:
        case BadNetName:
        case Directory:
            return SaveOutcome::NoFolder;
        default:
            return SaveOutcome::CannotWrite;
    }
}

bool IsClosedPipeError(std::uint32_t code) {
    return code == BrokenPipe || code == NoData;
}
