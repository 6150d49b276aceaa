// The failure reason for each errno of a POSIX system.
#include "export/ErrorOutcome.h"

#include <gtest/gtest.h>

#include <cerrno>

// Checks that a system error number becomes the reason a save reports. Several errors share one
// reason: a used-up quota (EDQUOT) counts as a full disk like ENOSPC, and a read-only file system
// (EROFS) as missing permission.
TEST(SaveOutcomeOfSystemError, ReasonFollowsTheError) {
    const struct {
        int error;
        SaveOutcome outcome;
    } cases[] = {
        {ENOSPC, SaveOutcome::DiskFull},     {EDQUOT, SaveOutcome::DiskFull},
        {EACCES, SaveOutcome::NoPermission}, {EPERM, SaveOutcome::NoPermission},
        {EROFS, SaveOutcome::NoPermission},  {EISDIR, SaveOutcome::IsFolder},
        {ENOENT, SaveOutcome::NoFolder},     {ENOTDIR, SaveOutcome::NoFolder},
        {EIO, SaveOutcome::CannotWrite},     {EFBIG, SaveOutcome::FileTooLarge},
        {ENOMEM, SaveOutcome::OutOfMemory},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(OutcomeOfSystemError(c.error), c.outcome) << c.error;
    }
}
