// The hidden files that a killed save leaves beside its target: the next
// save into that folder removes them, and only them.
#include "FolderFiles.h"
#include "RangeStore.h"
#include "SaveText.h"
#include "SystemCallFaults.h"
#include "export/SaveResult.h"
#include "export/SaveWriter.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <cstdint>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

class HiddenNames : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }

    QString Path(const char* name) const { return dir_.filePath(QString::fromLatin1(name)); }

    void PlaceFile(const char* name, const QByteArray& bytes = "left\r\n") const {
        QFile file(Path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
    }

    SaveResult Save(const char* name) const {
        return SaveWriter::FromStore(store_, SaveKind::MailboxAddresses)
            .Write(Path(name), std::atomic<bool>{false});
    }

    QTemporaryDir dir_;
    const RangeStore store_{12345, 3};
    const QByteArray newBytes_ = SaveText(store_, SaveKind::MailboxAddresses);
};

// What a killed save leaves is a regular file of ours under a name of the
// save's own form that no save holds; everything else in the folder stays.
TEST_F(HiddenNames, SaveRemovesLeftoversAndNothingElse) {
    PlaceFile(".vqAbCdEfGh0123");  // left by a killed save
    PlaceFile(".vq000000000000");  // another
    PlaceFile(".vqHeldByASave1");  // a save that is alive holds it
    PlaceFile(".vqShort");
    PlaceFile(".vqThirteenLong1");
    PlaceFile(".vqWith-Hyphen");
    PlaceFile(".VQUpperCased12");
    PlaceFile("a.vqAbCdEfGh012");
    PlaceFile("target-of-link");
    ASSERT_TRUE(QDir(dir_.path()).mkdir(QStringLiteral(".vqIsAFolder12")));
    ASSERT_TRUE(QFile::link(Path("target-of-link"), Path(".vqIsALink1234")));
    const int held = ::open(QFile::encodeName(Path(".vqHeldByASave1")).constData(), O_RDONLY);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_SH), 0);
    PlaceFile("list.txt");

    EXPECT_EQ(Save("list.txt").Outcome(), SaveOutcome::Saved);
    ::close(held);

    EXPECT_EQ(ReadFile(Path("list.txt")), newBytes_);
    EXPECT_EQ(ReadFile(Path("target-of-link")), "left\r\n");
    const QStringList kept = {QStringLiteral(".VQUpperCased12"), QStringLiteral(".vqHeldByASave1"),
                              QStringLiteral(".vqIsAFolder12"),  QStringLiteral(".vqIsALink1234"),
                              QStringLiteral(".vqShort"),        QStringLiteral(".vqThirteenLong1"),
                              QStringLiteral(".vqWith-Hyphen"),  QStringLiteral("a.vqAbCdEfGh012"),
                              QStringLiteral("list.txt"),        QStringLiteral("target-of-link")};
    QStringList entries = Entries(dir_.path());
    entries.sort();
    EXPECT_EQ(entries, kept);
}

// A file of another user's is never taken for a leftover of ours.
TEST_F(HiddenNames, AnotherUsersFileStays) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "needs root, to give a file to another user";
    }
    PlaceFile(".vqOfTheUserNo");
    ASSERT_EQ(::chown(QFile::encodeName(Path(".vqOfTheUserNo")).constData(), 65534, 65534), 0);
    EXPECT_EQ(Save("new.txt").Outcome(), SaveOutcome::Saved);
    EXPECT_EQ(Entries(dir_.path()),
              (QStringList{QStringLiteral(".vqOfTheUserNo"), QStringLiteral("new.txt")}));
}

// Where the file system has no unnamed files, a save's new file has a hidden
// name for as long as it is written. A second save into the same folder
// meanwhile finds it held, and both lists are saved whole.
TEST_F(HiddenNames, SaveInProgressKeepsItsHiddenFile) {
    const ScopedSystemFault noUnnamedFiles(FaultedCall::UnnamedFile, EOPNOTSUPP);
    PlaceFile("first.txt");
    SaveWriter first = SaveWriter::FromStore(store_, SaveKind::MailboxAddresses);
    QStringList whileWriting;
    SaveResult second = SaveOutcome::Cancelled;
    first.SetProgress([&](std::int64_t, std::int64_t) {
        if (whileWriting.isEmpty()) {
            whileWriting = Entries(dir_.path());
            second = Save("second.txt");
        }
    });
    EXPECT_EQ(first.Write(Path("first.txt"), std::atomic<bool>{false}).Outcome(),
              SaveOutcome::Saved);
    EXPECT_GT(noUnnamedFiles.Hits(), 0);
    ASSERT_EQ(whileWriting.size(), 2);  // the target and the save's hidden file
    EXPECT_TRUE(whileWriting.constFirst().startsWith(QStringLiteral(".vq")));
    EXPECT_EQ(second.Outcome(), SaveOutcome::Saved);
    EXPECT_EQ(ReadFile(Path("first.txt")), newBytes_);
    EXPECT_EQ(ReadFile(Path("second.txt")), newBytes_);
    EXPECT_EQ(Entries(dir_.path()),
              (QStringList{QStringLiteral("first.txt"), QStringLiteral("second.txt")}));
}

}  // namespace
