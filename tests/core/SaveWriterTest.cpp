#include "FolderFiles.h"
#include "RangeStore.h"
#include "SaveText.h"
#include "SaveWriterFaults.h"
#include "export/QtReplacementFile.h"
#include "export/SaveTarget.h"
#include "export/SaveWriter.h"

#include <QDir>
#include <QFile>
#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <new>
#include <vector>

// The save's faults that every platform poses; the ones that only Linux or
// only Windows can pose are in LinuxSaveWriterTest.cpp and
// WindowsSaveFaultsTest.cpp.
namespace {

TEST_F(SaveWriterFaults, OverwriteWithFewerRowsLeavesOnlyTheNewText) {
    PlaceOldFile();
    const RangeStore store(77777, 2);
    EXPECT_EQ(SaveWriter::FromStore(store, SaveKind::AccountNumbers).Write(oldPath_, noCancel_),
              SaveOutcome::Saved);
    EXPECT_EQ(ReadFile(oldPath_), QByteArray("77777\r\n77778\r\n"));
    EXPECT_EQ(Entries(folder_), QStringList{QStringLiteral("old.txt")});
}

// In blocks that can bypass the cache (4096 bytes) and in blocks that cannot.
TEST_F(SaveWriterFaults, LargeSaveInSmallBlocksEqualsSaveTextAndReportsProgress) {
    const RangeStore store(99990000, 30000);
    const QByteArray expected = SaveText(store, SaveKind::MailboxAddresses);
    for (const std::size_t blockBytes : {4096, 5000}) {
        SaveWriter writer =
            SaveWriter::FromStore(store, SaveKind::MailboxAddresses, InBlocksOf(blockBytes));
        std::int64_t lastDone = 0;
        std::int64_t reports = 0;
        writer.SetProgress([&](std::int64_t done, std::int64_t total) {
            EXPECT_GT(done, lastDone);
            EXPECT_EQ(total, expected.size());
            lastDone = done;
            ++reports;
        });
        const QString path = folder_ + QStringLiteral("/big.txt");
        ASSERT_EQ(writer.Write(path, noCancel_), SaveOutcome::Saved);
        EXPECT_EQ(ReadFile(path), expected) << blockBytes;
        EXPECT_EQ(lastDone, expected.size());
        EXPECT_EQ(reports, (expected.size() + blockBytes - 1) / blockBytes);
        EXPECT_EQ(Entries(folder_), QStringList{QStringLiteral("big.txt")});
    }
}

// Names that are no regular file to replace: each is refused with nothing
// touched, no file made anywhere and the earlier file intact. (Pipes, device
// nodes and links are refused in LinuxSaveWriterTest.cpp, Windows's reserved
// device names in WindowsSaveFaultsTest.cpp.)
TEST_F(SaveWriterFaults, RefusalsKnownBeforeWriting) {
    PlaceOldFile();
    ASSERT_TRUE(QDir(folder_).mkdir(QStringLiteral("sub")));
    ExpectRefused({
        {In("/sub"), SaveOutcome::IsFolder},
        {In("/missing/a.txt"), SaveOutcome::NoFolder},
        {In("/old.txt/a.txt"), SaveOutcome::NoFolder},  // a file where a folder should be
    });
    EXPECT_EQ(Entries(folder_), (QStringList{QStringLiteral("old.txt"), QStringLiteral("sub")}));
    EXPECT_TRUE(Entries(folder_ + QStringLiteral("/sub")).isEmpty());
}

TEST_F(SaveWriterFaults, CancelMidwayKeepsTheOldFileAndLeavesNoTemporaryFile) {
    PlaceOldFile();
    const RangeStore store(100000000, 1000000);
    SaveWriter writer =
        SaveWriter::FromStore(store, SaveKind::MailboxAddresses, InBlocksOf(64 * kKiB));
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

// Memory runs short at the n-th block asked for, for blocks over a size, or
// for every block. The save makes do with smaller blocks; only where none
// can be had does it fail, and then the earlier file stays as it was.
TEST_F(SaveWriterFaults, ShortOfMemoryTheSaveUsesSmallerBlocksOrFailsCleanly) {
    constexpr std::size_t kBlock = 64 * kKiB;
    const struct {
        const char* name;
        std::function<bool(int call, std::size_t bytes)> fails;
        SaveOutcome outcome;
    } cases[] = {
        {"the first block", [](int call, std::size_t) { return call == 1; }, SaveOutcome::Saved},
        {"a later block", [](int call, std::size_t) { return call == 3; }, SaveOutcome::Saved},
        {"blocks over 16 KiB", [](int, std::size_t bytes) { return bytes > 16 * kKiB; },
         SaveOutcome::Saved},
        {"every block", [](int, std::size_t) { return true; }, SaveOutcome::OutOfMemory},
    };
    const RangeStore store(100000000, 30000);  // 630,000 bytes: blocks formatted ahead
    const QByteArray newText = SaveText(store, SaveKind::MailboxAddresses);
    for (const auto& c : cases) {
        PlaceOldFile();
        int calls = 0;
        std::size_t largestHad = 0;
        SaveWriter::Options options = InBlocksOf(kBlock);
        options.allocate = [&](std::size_t bytes) {
            if (c.fails(++calls, bytes)) {
                throw std::bad_alloc();
            }
            largestHad = std::max(largestHad, bytes);
            return AlignedBuffer(bytes);
        };
        const SaveWriter writer =
            SaveWriter::FromStore(store, SaveKind::MailboxAddresses, std::move(options));
        EXPECT_EQ(writer.Write(oldPath_, noCancel_).Outcome(), c.outcome) << c.name;
        EXPECT_GT(calls, 1) << c.name;
        if (c.outcome == SaveOutcome::Saved) {
            EXPECT_EQ(ReadFile(oldPath_), newText) << c.name;
            EXPECT_EQ(Entries(folder_), QStringList{QStringLiteral("old.txt")}) << c.name;
            ASSERT_TRUE(WriteFile(oldPath_, oldBytes_));
        } else {
            EXPECT_EQ(largestHad, 0u) << c.name;
            ExpectOldFileAloneAndIntact();
        }
    }
}
// A cancel asked at each of the save's questions in turn: up to the last one
// it leaves the earlier file whole and alone; one that comes later finds the
// file replaced, and the save says Saved. In one block, and in blocks that are
// formatted ahead on a thread of their own.
TEST_F(SaveWriterFaults, CancelAtEveryStageKeepsTheOldFileUntilTheCommit) {
    const struct {
        const char* name;
        std::int64_t rows;
        std::size_t blockBytes;
    } cases[] = {
        {"one block", 3, SaveWriter::kDefaultBlockBytes},
        {"blocks formatted ahead", 30000, 64 * kKiB},
    };
    for (const auto& c : cases) {
        const RangeStore store(100000000, c.rows);
        SaveWriter writer =
            SaveWriter::FromStore(store, SaveKind::MailboxAddresses, InBlocksOf(c.blockBytes));
        const QByteArray newText = SaveText(store, SaveKind::MailboxAddresses);
        const auto blocks = static_cast<int>((newText.size() + c.blockBytes - 1) / c.blockBytes);
        int cancelled = 0;
        for (int cancelAt = 1; cancelAt < blocks + 10; ++cancelAt) {
            PlaceOldFile();
            int asked = 0;
            const SaveOutcome outcome =
                writer.Write(oldPath_, [&] { return ++asked >= cancelAt; }).Outcome();
            if (outcome == SaveOutcome::Cancelled) {
                ExpectOldFileAloneAndIntact();
                ++cancelled;
                continue;
            }
            ASSERT_EQ(outcome, SaveOutcome::Saved) << c.name << cancelAt;
            EXPECT_LT(asked, cancelAt) << c.name;
            EXPECT_EQ(ReadFile(oldPath_), newText) << c.name;
            EXPECT_EQ(Entries(folder_), QStringList{QStringLiteral("old.txt")}) << c.name;
            break;
        }
        // Before anything is opened, before each block, after the last block
        // and after the sync.
        EXPECT_EQ(cancelled, blocks + 3) << c.name;
    }
}

// A target whose name is as long as the system allows: the new file beside it
// has a name of its own length.
TEST_F(SaveWriterFaults, NameOf255BytesIsCreatedAndReplaced) {
    const QString path = folder_ + QLatin1Char('/') + QString(251, u'n') + QStringLiteral(".txt");
    const RangeStore store(12345, 2);
    const SaveWriter writer = SaveWriter::FromStore(store, SaveKind::AccountNumbers);
    for (const char* stage : {"new", "existing"}) {
        EXPECT_EQ(writer.Write(path, noCancel_), SaveOutcome::Saved) << stage;
        EXPECT_EQ(ReadFile(path), QByteArray("12345\r\n12346\r\n")) << stage;
        EXPECT_EQ(Entries(folder_).size(), 1) << stage;
    }
}

// The portable replacement file (Windows's), tried here: committed it replaces
// the target, dropped it leaves the target as it was; neither leaves a file.
TEST_F(SaveWriterFaults, PortableReplacementFileCommitsOrLeavesTheTarget) {
    for (const bool commit : {false, true}) {
        PlaceOldFile();
        const QByteArray text = "12345\r\n";
        {
            const ReplacementFile::Opened opened =
                QtReplacementFile::Open(SaveTarget::Inspect(oldPath_), true);
            ASSERT_EQ(opened.outcome, SaveOutcome::Saved);
            ASSERT_EQ(opened.file->Write({text.constData(), static_cast<std::size_t>(text.size())}),
                      SaveOutcome::Saved);
            ASSERT_EQ(opened.file->Sync(), SaveOutcome::Saved);
            if (commit) {
                ASSERT_EQ(opened.file->Commit(), SaveOutcome::Saved);
            }
        }
        EXPECT_EQ(ReadFile(oldPath_), commit ? text : oldBytes_) << commit;
        EXPECT_EQ(Entries(folder_), QStringList{QStringLiteral("old.txt")}) << commit;
    }
}

}  // namespace