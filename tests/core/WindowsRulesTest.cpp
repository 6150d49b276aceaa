// The Windows build's plain rules: which names are devices, and which failure
// reason each system error code gives. They need no Windows, so they are
// tested on every platform.
#include "export/SaveOutcome.h"
#include "platform/windows/WindowsDeviceNames.h"
#include "platform/windows/WindowsErrorCodes.h"

#include <gtest/gtest.h>

#include <cstdint>

// Table-driven checks of three pure functions: IsWindowsDeviceName takes a path, while
// OutcomeOfWindowsError and IsClosedPipeError take a raw system error number. The outcome then
// feeds SaveFailureMessage, so the later tests follow a code through to the text shown to the
// user. The tests share no state and can run in any order.
TEST(WindowsDeviceNames, ReservedNamesInAnyFolderCaseOrExtensionAreDevices) {
    const struct {
        const char16_t* path;
        bool device;
    } cases[] = {
        {u"CON", true},
        {u"con", true},
        {u"nul.txt", true},
        {u"C:/Users/a/NUL.tar.gz", true},
        {u"C:\\Users\\a\\aux", true},
        {u"D:prn.log", true},
        {u"COM1", true},
        {u"com9.txt", true},
        {u"LPT1", true},
        {u"lpt5.csv", true},
        {u"COM\u00b9", true},
        {u"CONIN$", true},
        {u"conout$.txt", true},
        {u"nul .txt", true},
        {u"\\\\.\\PhysicalDrive0", true},
        {u"//./COM3", true},
        // Names that only look like devices.
        {u"COM0", false},
        {u"COM10", false},
        {u"LPT", false},
        {u"console.txt", false},
        {u"nullable.txt", false},
        {u"my con.txt", false},
        {u"C:/CON/list.txt", false},
        {u"C:/Users/a/list.txt", false},
        {u"\\\\server\\share\\nul-list.txt", false},
        {u"", false},
    };
    for (const auto& c : cases) {
        const QString path = QString::fromUtf16(c.path);
        // The path is printed because every row fails at this same line.
        EXPECT_EQ(IsWindowsDeviceName(path), c.device) << path.toStdString();
    }
}

TEST(WindowsErrorCodes, ReasonFollowsTheSystemErrorCode) {
    // Several codes share one outcome. Code 0 means success in Windows, yet it must give
    // CannotWrite: a failure that left no error code is still reported as a failure.
    const struct {
        std::uint32_t code;
        SaveOutcome outcome;
    } cases[] = {
        {112, SaveOutcome::DiskFull},       // ERROR_DISK_FULL
        {39, SaveOutcome::DiskFull},        // ERROR_HANDLE_DISK_FULL
        {1295, SaveOutcome::DiskFull},      // ERROR_DISK_QUOTA_EXCEEDED
        {5, SaveOutcome::NoPermission},     // ERROR_ACCESS_DENIED
        {19, SaveOutcome::NoPermission},    // ERROR_WRITE_PROTECT
        {6009, SaveOutcome::NoPermission},  // ERROR_FILE_READ_ONLY
        {2, SaveOutcome::NoFolder},         // ERROR_FILE_NOT_FOUND
        {3, SaveOutcome::NoFolder},         // ERROR_PATH_NOT_FOUND
        {15, SaveOutcome::NoFolder},        // ERROR_INVALID_DRIVE
        {53, SaveOutcome::NoFolder},        // ERROR_BAD_NETPATH
        {267, SaveOutcome::NoFolder},       // ERROR_DIRECTORY
        {223, SaveOutcome::FileTooLarge},   // ERROR_FILE_TOO_LARGE
        {8, SaveOutcome::OutOfMemory},      // ERROR_NOT_ENOUGH_MEMORY
        {14, SaveOutcome::OutOfMemory},     // ERROR_OUTOFMEMORY
        {32, SaveOutcome::FileInUse},       // ERROR_SHARING_VIOLATION
        {33, SaveOutcome::FileInUse},       // ERROR_LOCK_VIOLATION
        {1117, SaveOutcome::CannotWrite},   // ERROR_IO_DEVICE
        {0, SaveOutcome::CannotWrite},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(OutcomeOfWindowsError(c.code), c.outcome) << c.code;
    }
}

TEST(WindowsErrorCodes, SameChineseReasonsAsOnLinux) {
    // 112 becomes DiskFull, then its sentence; the comparison is exact, punctuation included.
    EXPECT_EQ(SaveFailureMessage(OutcomeOfWindowsError(112)),
              QStringLiteral("对不起，保存失败：磁盘空间不足！"));
    EXPECT_EQ(SaveFailureMessage(OutcomeOfWindowsError(5)),
              QStringLiteral("对不起，保存失败：没有写入权限！"));
    EXPECT_EQ(SaveFailureMessage(OutcomeOfWindowsError(3)),
              QStringLiteral("对不起，保存失败：文件夹不存在！"));
}

TEST(WindowsErrorCodes, OnlyABrokenOrClosingPipeMeansTheReaderHasGone) {
    EXPECT_TRUE(IsClosedPipeError(109));   // ERROR_BROKEN_PIPE
    EXPECT_TRUE(IsClosedPipeError(232));   // ERROR_NO_DATA
    // A full disk or a refused access must stay a real error, not pass for a reader that has left.
    EXPECT_FALSE(IsClosedPipeError(112));  // ERROR_DISK_FULL
    EXPECT_FALSE(IsClosedPipeError(5));
}
