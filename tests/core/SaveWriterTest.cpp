#include "export/BackgroundSave.h"
#include "export/SaveText.h"
#include "export/SaveWriter.h"
#include "generation/ResultStore.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <thread>

#ifdef __linux__
#include <sys/mount.h>
#include <unistd.h>
#endif

namespace {

// A store holding the rows of the accounts [first, first + rows).
class RangeStore : public ResultStore {
public:
    RangeStore(std::int64_t first, std::int64_t rows) : ResultStore(QStringLiteral("qq.com")) {
        AppendConsecutiveRows(first, rows);
    }
};

QByteArray ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QStringList Entries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                  QDir::NoDotAndDotDot);
}

#ifdef __linux__
// A small tmpfs mounted over a folder for the life of the object (needs root).
class ScopedTmpfs {
public:
    ScopedTmpfs(const QString& folder, const char* options) : folder_(QFile::encodeName(folder)) {
        mounted_ = ::mount("tmpfs", folder_.constData(), "tmpfs", 0, options) == 0;
    }
    ~ScopedTmpfs() {
        if (mounted_) {
            ::umount2(folder_.constData(), MNT_DETACH);
        }
    }
    ScopedTmpfs(const ScopedTmpfs&) = delete;
    ScopedTmpfs& operator=(const ScopedTmpfs&) = delete;

    bool Mounted() const { return mounted_; }
    bool RemountReadOnly() const {
        return ::mount("tmpfs", folder_.constData(), "tmpfs", MS_REMOUNT | MS_RDONLY, nullptr) == 0;
    }

private:
    QByteArray folder_;
    bool mounted_ = false;
};
#endif

bool RunningAsRoot() {
#ifdef __linux__
    return ::geteuid() == 0;
#else
    return false;
#endif
}

// A folder holding an earlier save "old.txt"; every fault must leave it byte for
// byte as it was and leave no other file behind.
class SaveWriterFaults : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        folder_ = dir_.path() + QStringLiteral("/target");
        ASSERT_TRUE(QDir().mkpath(folder_));
    }

    void PlaceOldFile() {
        oldPath_ = folder_ + QStringLiteral("/old.txt");
        ASSERT_TRUE(WriteFile(oldPath_, oldBytes_));
    }

    void ExpectOldFileAloneAndIntact() const {
        EXPECT_EQ(ReadFile(oldPath_), oldBytes_);
        EXPECT_EQ(Entries(folder_), QStringList{QStringLiteral("old.txt")});
    }

    QTemporaryDir dir_;
    QString folder_;
    QString oldPath_;
    const QByteArray oldBytes_ = "10000@qq.com\r\n10001@qq.com\r\n10002@qq.com\r\n";
    const std::atomic<bool> noCancel_{false};
};

TEST_F(SaveWriterFaults, OverwriteWithFewerRowsLeavesOnlyTheNewText) {
    PlaceOldFile();
    const RangeStore store(77777, 2);
    EXPECT_EQ(SaveWriter::FromStore(store, SaveKind::AccountNumbers).Write(oldPath_, noCancel_),
              SaveOutcome::Saved);
    EXPECT_EQ(ReadFile(oldPath_), QByteArray("77777\r\n77778\r\n"));
    EXPECT_EQ(Entries(folder_), QStringList{QStringLiteral("old.txt")});
}

TEST_F(SaveWriterFaults, LargeSaveInSmallBlocksEqualsSaveTextAndReportsProgress) {
    const RangeStore store(99990000, 30000);
    SaveWriter writer = SaveWriter::FromStore(store, SaveKind::MailboxAddresses);
    writer.SetBlockBytes(4096);
    std::int64_t lastDone = 0;
    std::int64_t reports = 0;
    writer.SetProgress([&](std::int64_t done, std::int64_t total) {
        EXPECT_GT(done, lastDone);
        EXPECT_EQ(total, writer.TotalBytes());
        lastDone = done;
        ++reports;
    });
    const QString path = folder_ + QStringLiteral("/big.txt");
    ASSERT_EQ(writer.Write(path, noCancel_), SaveOutcome::Saved);
    const QByteArray expected = SaveText(store, SaveKind::MailboxAddresses);
    EXPECT_EQ(ReadFile(path), expected);
    EXPECT_EQ(lastDone, expected.size());
    EXPECT_GT(reports, expected.size() / 4096);
}

TEST_F(SaveWriterFaults, RefusalsKnownBeforeWriting) {
    PlaceOldFile();
    ASSERT_TRUE(QDir(folder_).mkdir(QStringLiteral("sub")));
    const RangeStore store(12345, 3);
    const SaveWriter writer = SaveWriter::FromStore(store, SaveKind::AccountNumbers);
    EXPECT_EQ(writer.Write(folder_ + QStringLiteral("/sub"), noCancel_), SaveOutcome::IsFolder);
    EXPECT_EQ(writer.Write(folder_ + QStringLiteral("/missing/a.txt"), noCancel_),
              SaveOutcome::NoFolder);
    EXPECT_EQ(ReadFile(oldPath_), oldBytes_);
    EXPECT_EQ(Entries(folder_), (QStringList{QStringLiteral("old.txt"), QStringLiteral("sub")}));
    EXPECT_TRUE(Entries(folder_ + QStringLiteral("/sub")).isEmpty());
}

TEST_F(SaveWriterFaults, CancelMidwayKeepsTheOldFileAndLeavesNoTemporaryFile) {
    PlaceOldFile();
    const RangeStore store(100000000, 1000000);
    SaveWriter writer = SaveWriter::FromStore(store, SaveKind::MailboxAddresses);
    writer.SetBlockBytes(64 * 1024);
    std::atomic<bool> cancel{false};
    std::int64_t written = 0;
    writer.SetProgress([&](std::int64_t done, std::int64_t) {
        written = done;
        cancel = true;
    });
    EXPECT_EQ(writer.Write(oldPath_, cancel), SaveOutcome::Cancelled);
    EXPECT_GT(written, 0);
    EXPECT_LT(written, writer.TotalBytes());
    ExpectOldFileAloneAndIntact();
}

TEST_F(SaveWriterFaults, FolderWithoutWritePermission) {
    PlaceOldFile();
    const RangeStore store(12345, 3);
    const SaveWriter writer = SaveWriter::FromStore(store, SaveKind::AccountNumbers);
    if (RunningAsRoot()) {
#ifdef __linux__
        // Root writes through any mode bits; a read-only mount refuses even root.
        ScopedTmpfs tmpfs(folder_, "size=1m");
        if (!tmpfs.Mounted()) {
            GTEST_SKIP() << "running as root and no tmpfs can be mounted to refuse writes";
        }
        PlaceOldFile();
        ASSERT_TRUE(tmpfs.RemountReadOnly());
        EXPECT_EQ(writer.Write(oldPath_, noCancel_), SaveOutcome::NoPermission);
        EXPECT_EQ(writer.Write(folder_ + QStringLiteral("/new.txt"), noCancel_),
                  SaveOutcome::NoPermission);
        ExpectOldFileAloneAndIntact();
        return;
#endif
    }
    ASSERT_TRUE(QFile::setPermissions(folder_, QFile::ReadOwner | QFile::ExeOwner));
    EXPECT_EQ(writer.Write(oldPath_, noCancel_), SaveOutcome::NoPermission);
    EXPECT_EQ(writer.Write(folder_ + QStringLiteral("/new.txt"), noCancel_),
              SaveOutcome::NoPermission);
    QFile::setPermissions(folder_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    ExpectOldFileAloneAndIntact();
}

TEST_F(SaveWriterFaults, FullDiskKeepsTheOldFile) {
#ifdef __linux__
    ScopedTmpfs tmpfs(folder_, "size=1m");
    if (!tmpfs.Mounted()) {
        GTEST_SKIP() << "a full disk is simulated with a small tmpfs, which needs root";
    }
    PlaceOldFile();
    const RangeStore store(100000000, 200000);  // 3.6 MB into 1 MiB
    EXPECT_EQ(SaveWriter::FromStore(store, SaveKind::MailboxAddresses).Write(oldPath_, noCancel_),
              SaveOutcome::DiskFull);
    ExpectOldFileAloneAndIntact();
#else
    GTEST_SKIP() << "a full disk is simulated with a Linux tmpfs";
#endif
}

TEST(SaveOutcomeMessage, FailuresSayWhyAndOthersSayNothing) {
    const struct {
        SaveOutcome outcome;
        QString message;
    } cases[] = {
        {SaveOutcome::Saved, QString()},
        {SaveOutcome::Cancelled, QString()},
        {SaveOutcome::DiskFull, QStringLiteral("对不起，保存失败：磁盘空间不足！")},
        {SaveOutcome::NoPermission, QStringLiteral("对不起，保存失败：没有写入权限！")},
        {SaveOutcome::IsFolder, QStringLiteral("对不起，保存失败：该名称是一个文件夹！")},
        {SaveOutcome::NoFolder, QStringLiteral("对不起，保存失败：文件夹不存在！")},
        {SaveOutcome::CannotWrite, QStringLiteral("对不起，保存失败：无法写入文件！")},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SaveFailureMessage(c.outcome), c.message) << static_cast<int>(c.outcome);
    }
}

class BackgroundSaveTest : public SaveWriterFaults {};

TEST_F(BackgroundSaveTest, FinishesWithTheWholeText) {
    const RangeStore store(99999000, 20000);
    const QString path = folder_ + QStringLiteral("/list.txt");
    BackgroundSave save(SaveWriter::FromStore(store, SaveKind::AccountNumbers), path);
    EXPECT_EQ(save.Finish(), SaveOutcome::Saved);
    EXPECT_TRUE(save.IsFinished());
    EXPECT_EQ(save.PercentDone(), 100);
    EXPECT_EQ(ReadFile(path), SaveText(store, SaveKind::AccountNumbers));
}

TEST_F(BackgroundSaveTest, DestroyedMidwayKeepsTheOldFile) {
    PlaceOldFile();
    // 1.8 GB of text: far more than is written before the save is destroyed.
    const RangeStore store(100000000, 100000000);
    std::optional<BackgroundSave> save;
    save.emplace(SaveWriter::FromStore(store, SaveKind::MailboxAddresses), oldPath_);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (save->PercentDone() == 0 && !save->IsFinished() &&
           std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_FALSE(save->IsFinished());
    save.reset();
    ExpectOldFileAloneAndIntact();
}

}  // namespace
