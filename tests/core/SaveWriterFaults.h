#pragma once

#include "FolderFiles.h"
#include "RangeStore.h"
#include "export/SaveOutcome.h"
#include "export/SaveTarget.h"
#include "export/SaveWriter.h"

#include <QDir>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <cstddef>
#include <vector>

constexpr std::size_t kKiB = 1024;

inline SaveWriter::Options InBlocksOf(std::size_t bytes) {
    SaveWriter::Options options;
    options.blockBytes = bytes;
    return options;
}

// A name that the save must refuse before it writes anything, and why.
struct Refusal {
    QString path;
    SaveOutcome outcome;
};

// A folder holding an earlier save "old.txt"; every fault must leave it byte for
// byte as it was and leave no other file behind.
class SaveWriterFaults : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        folder_ = dir_.path() + QStringLiteral("/target");
        ASSERT_TRUE(QDir().mkpath(folder_));
    }

    // `name` ("/a.txt") in the target folder.
    QString In(const char* name) const { return folder_ + QString::fromLatin1(name); }

    void PlaceOldFile() {
        oldPath_ = folder_ + QStringLiteral("/old.txt");
        ASSERT_TRUE(WriteFile(oldPath_, oldBytes_));
    }

    void ExpectOldFileAloneAndIntact() const {
        EXPECT_EQ(ReadFile(oldPath_), oldBytes_);
        EXPECT_EQ(Entries(folder_), QStringList{QStringLiteral("old.txt")});
    }

    // Each name is refused, by the save and by the check that comes before it,
    // and the earlier file keeps its text.
    void ExpectRefused(const std::vector<Refusal>& refusals) const {
        const RangeStore store(12345, 3);
        const SaveWriter writer = SaveWriter::FromStore(store, SaveKind::AccountNumbers);
        for (const Refusal& refusal : refusals) {
            EXPECT_EQ(writer.Write(refusal.path, noCancel_), refusal.outcome)
                << refusal.path.toStdString();
            EXPECT_EQ(SaveTarget::Inspect(refusal.path).Refusal(), refusal.outcome)
                << refusal.path.toStdString();
        }
        EXPECT_EQ(ReadFile(oldPath_), oldBytes_);
    }

    QTemporaryDir dir_;
    QString folder_;
    QString oldPath_;
    const QByteArray oldBytes_ = "10000@qq.com\r\n10001@qq.com\r\n10002@qq.com\r\n";
    const std::atomic<bool> noCancel_{false};
};
