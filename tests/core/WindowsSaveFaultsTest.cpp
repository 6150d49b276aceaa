// Save faults that Windows poses: its reserved device names, a read-only
// file, a file that another process holds open, a full disk. Each keeps the
// earlier file byte for byte and leaves no other file.
#include "FolderFiles.h"
#include "RangeStore.h"
#include "SaveText.h"
#include "SaveWriterFaults.h"
#include "WindowsCallFaults.h"
#include "export/SaveOutcome.h"
#include "export/SaveWriter.h"
#include "generation/ResultStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <windows.h>

#include <atomic>
#include <vector>

namespace {

std::wstring Native(const QString& path) {
    return QDir::toNativeSeparators(path).toStdWString();
}

class WindowsSaveFaults : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }

    void PlaceOldFile(const QString& folder) {
        oldPath_ = folder + QStringLiteral("/old.txt");
        QFile file(oldPath_);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(oldBytes_), oldBytes_.size());
    }

    void ExpectOldFileAloneAndIntact(const QString& folder) const {
        EXPECT_EQ(ReadFile(oldPath_), oldBytes_);
        EXPECT_EQ(Entries(folder), QStringList{QStringLiteral("old.txt")});
    }

    QTemporaryDir dir_;
    QString oldPath_;
    const QByteArray oldBytes_ = "10000@qq.com\r\n10001@qq.com\r\n10002@qq.com\r\n";
    const std::atomic<bool> noCancel_{false};
};

// Reserved device names, in any folder, in any case, with an extension or
// without, and the device namespace: no regular file to replace, refused with
// nothing touched and no file made.
TEST_F(SaveWriterFaults, ReservedDeviceNamesAreRefused) {
    PlaceOldFile();
    std::vector<Refusal> cases;
    for (const char* name : {"/NUL", "/con.txt", "/Com1", "/lpt1.log", "/AUX.tar.gz", "/PRN"}) {
        cases.push_back({In(name), SaveOutcome::NotRegularFile});
    }
    cases.push_back({QStringLiteral("\\\\.\\NUL"), SaveOutcome::NotRegularFile});
    cases.push_back({QStringLiteral("NUL"), SaveOutcome::NotRegularFile});
    ExpectRefused(cases);
    ExpectOldFileAloneAndIntact();
}

TEST_F(WindowsSaveFaults, ReadOnlyFileIsRefusedWithoutPermission) {
    PlaceOldFile(dir_.path());
    const std::wstring path = Native(oldPath_);
    ASSERT_NE(SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_READONLY), FALSE);
    const RangeStore store(12345, 3);
    const SaveOutcome outcome =
        SaveWriter::FromStore(store, SaveKind::AccountNumbers).Write(oldPath_, noCancel_).Outcome();
    SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
    EXPECT_EQ(outcome, SaveOutcome::NoPermission);
    ExpectOldFileAloneAndIntact(dir_.path());
}

// Another process holds the file open without sharing it for writing or
// deleting (a list open in a spreadsheet): the file cannot be replaced, and
// the save says that another program uses it.
TEST_F(WindowsSaveFaults, FileHeldOpenByAnotherProcessFails) {
    PlaceOldFile(dir_.path());
    QProcess holder;
    holder.start(QCoreApplication::applicationDirPath() + QStringLiteral("/hold_file.exe"),
                 {QDir::toNativeSeparators(oldPath_)});
    ASSERT_TRUE(holder.waitForStarted(30000));
    ASSERT_TRUE(holder.waitForReadyRead(30000));
    ASSERT_EQ(holder.readLine().trimmed(), QByteArray("held"));

    const RangeStore store(12345, 3);
    const SaveOutcome outcome =
        SaveWriter::FromStore(store, SaveKind::AccountNumbers).Write(oldPath_, noCancel_).Outcome();
    holder.closeWriteChannel();
    ASSERT_TRUE(holder.waitForFinished(30000));
    EXPECT_EQ(holder.exitCode(), 0);
    EXPECT_EQ(outcome, SaveOutcome::FileInUse) << static_cast<int>(outcome);
    ExpectOldFileAloneAndIntact(dir_.path());
}

// A full disk: a small tmpfs that the test session mounts where it can (as
// root) and names in VELQUIN_SMALL_DISK, a Windows path through Wine's Z:.
TEST_F(WindowsSaveFaults, FullDiskKeepsTheOldFile) {
    const QString disk = qEnvironmentVariable("VELQUIN_SMALL_DISK");
    if (disk.isEmpty() || !QDir(disk).exists()) {
        GTEST_SKIP() << "no small disk (VELQUIN_SMALL_DISK) to fill";
    }
    const QString folder = QDir::fromNativeSeparators(disk) + QStringLiteral("/full");
    QDir(folder).removeRecursively();
    ASSERT_TRUE(QDir().mkpath(folder));
    PlaceOldFile(folder);
    const RangeStore store(100000000, 200000);  // 3.6 MB onto 1 MiB
    EXPECT_EQ(SaveWriter::FromStore(store, SaveKind::MailboxAddresses).Write(oldPath_, noCancel_),
              SaveOutcome::DiskFull);
    ExpectOldFileAloneAndIntact(folder);
    QDir(folder).removeRecursively();
}

// The system fails a call that it cannot be made to fail on cue: the disk
// fills at the last block, or the data cannot be flushed to the disk. The
// earlier file stays as it was, and nothing is left beside it.
TEST_F(WindowsSaveFaults, LateWriteAndFlushFailuresKeepTheOldFile) {
    const RangeStore store(100000000, 1000);  // 18,000 bytes in blocks of 4096: 5 writes
    const struct {
        const char* name;
        WindowsFaultedCall call;
        std::uint32_t error;
        int fromCall;
        SaveOutcome outcome;
    } cases[] = {
        {"disk full at the last block", WindowsFaultedCall::WriteFile, ERROR_DISK_FULL, 5,
         SaveOutcome::DiskFull},
        {"flush fails", WindowsFaultedCall::FlushFileBuffers, ERROR_IO_DEVICE, 1,
         SaveOutcome::CannotWrite},
    };
    for (const auto& c : cases) {
        PlaceOldFile(dir_.path());
        SaveWriter::Options options;
        options.blockBytes = 4096;
        const SaveWriter writer =
            SaveWriter::FromStore(store, SaveKind::MailboxAddresses, std::move(options));
        const ScopedWindowsFault fault(c.call, c.error, c.fromCall);
        ASSERT_TRUE(fault.Armed()) << c.name;
        EXPECT_EQ(writer.Write(oldPath_, noCancel_).Outcome(), c.outcome) << c.name;
        EXPECT_EQ(fault.Hits(), 1) << c.name;
        ExpectOldFileAloneAndIntact(dir_.path());
    }
    // Unarmed, the same save goes through.
    const SaveWriter writer = SaveWriter::FromStore(store, SaveKind::MailboxAddresses);
    EXPECT_EQ(writer.Write(oldPath_, noCancel_).Outcome(), SaveOutcome::Saved);
    EXPECT_EQ(ReadFile(oldPath_), SaveText(store, SaveKind::MailboxAddresses));
}

}  // namespace
