#include "export/BackgroundSave.h"

#include "FolderFiles.h"
#include "RangeStore.h"
#include "SaveText.h"

#include <QFile>
#include <QFuture>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

namespace {

class BackgroundSaveTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }

    QFuture<SaveResult> Start(const ResultStore& store, SaveKind kind, const QString& path) {
        return StartBackgroundSave(SaveWriter::FromStore(store, kind),
                                   SavePath::FromNative(QFile::encodeName(path)), cancel_);
    }

    QTemporaryDir dir_;
    const std::shared_ptr<std::atomic<bool>> cancel_ = std::make_shared<std::atomic<bool>>(false);
};

TEST_F(BackgroundSaveTest, FinishesWithTheWholeTextAndFullProgress) {
    const RangeStore store(99999000, 20000);
    const QString path = dir_.filePath(QStringLiteral("list.txt"));
    QFuture<SaveResult> save = Start(store, SaveKind::AccountNumbers, path);
    save.waitForFinished();
    EXPECT_EQ(BackgroundSaveResult(save).Outcome(), SaveOutcome::Saved);
    EXPECT_EQ(save.progressValue(), kBackgroundSaveProgressMaximum);
    EXPECT_EQ(ReadFile(path), SaveText(store, SaveKind::AccountNumbers));
}

TEST_F(BackgroundSaveTest, CancelledMidwayKeepsTheOldFileAndLeavesNoOther) {
    const QByteArray oldBytes = "10000@qq.com\r\n";
    const QString oldPath = dir_.filePath(QStringLiteral("old.txt"));
    ASSERT_TRUE(WriteFile(oldPath, oldBytes));
    // 1.8 GB of text: far more than is written before the save is cancelled.
    const RangeStore store(100000000, 100000000);
    QFuture<SaveResult> save = Start(store, SaveKind::MailboxAddresses, oldPath);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (save.progressValue() == 0 && !save.isFinished() &&
           std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_FALSE(save.isFinished());
    cancel_->store(true);
    save.waitForFinished();
    EXPECT_EQ(BackgroundSaveResult(save).Outcome(), SaveOutcome::Cancelled);
    EXPECT_EQ(ReadFile(oldPath), oldBytes);
    EXPECT_EQ(Entries(dir_.path()), QStringList{QStringLiteral("old.txt")});
}

}  // namespace
