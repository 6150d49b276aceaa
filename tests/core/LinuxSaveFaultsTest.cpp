// Errors that Linux reports after the new text has taken the file's place:
// the folder's sync fails, or the earlier text cannot be removed. The file
// then holds the new text, but the save must not say it lasts.
#include "FolderFiles.h"
#include "RangeStore.h"
#include "SaveText.h"
#include "SystemCallFaults.h"
#include "export/SaveResult.h"
#include "export/SaveWriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <cstdint>

#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace {

class AfterTheReplacement : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }

    QString PlaceOldFile() {
        QString path = dir_.filePath(QStringLiteral("list.txt"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(oldBytes_) == oldBytes_.size());
        return path;
    }

    SaveResult Save(const QString& path) const {
        return SaveWriter::FromStore(store_, SaveKind::MailboxAddresses).Write(path, noCancel_);
    }

    QTemporaryDir dir_;
    const RangeStore store_{12345, 3};
    const QByteArray newBytes_ = SaveText(store_, SaveKind::MailboxAddresses);
    const QByteArray oldBytes_ = "10000@qq.com\r\n";
    const std::atomic<bool> noCancel_{false};
};

// The folder's sync fails once the new name is in place: over an earlier file
// and under a new name, with the errors a failing disk and a file system
// remounted read-only give.
TEST_F(AfterTheReplacement, FolderSyncFailureIsToldAsNotSavedForCertain) {
    const struct {
        const char* name;
        int error;
        bool earlierFile;
    } cases[] = {
        {"EIO over a file", EIO, true},
        {"EROFS over a file", EROFS, true},
        {"EIO under a new name", EIO, false},
        {"EROFS under a new name", EROFS, false},
    };
    for (const auto& c : cases) {
        const QString path =
            c.earlierFile ? PlaceOldFile() : dir_.filePath(QStringLiteral("new.txt"));
        const ScopedSystemFault fault(FaultedCall::FolderSync, c.error);
        const SaveResult result = Save(path);
        EXPECT_EQ(result.Outcome(), SaveOutcome::NotDurable) << c.name;
        EXPECT_GT(fault.Hits(), 0) << c.name;
        EXPECT_TRUE(result.LeftBehind().isEmpty()) << c.name;
        EXPECT_EQ(result.Message(), SaveFailureMessage(SaveOutcome::NotDurable)) << c.name;
        EXPECT_EQ(ReadFile(path), newBytes_) << c.name;
        EXPECT_EQ(Entries(dir_.path()), QStringList{QDir(path).dirName()}) << c.name;
        ASSERT_TRUE(QFile::remove(path));
    }
}

// The earlier text, swapped out under a hidden name, cannot be removed: the
// save names it, and it holds the earlier text for the user to keep or delete.
TEST_F(AfterTheReplacement, EarlierTextThatCannotBeRemovedIsNamed) {
    const QString path = PlaceOldFile();
    const ScopedSystemFault fault(FaultedCall::RemoveSaveName, EROFS);
    const SaveResult result = Save(path);
    ASSERT_EQ(result.Outcome(), SaveOutcome::NotDurable);
    ASSERT_EQ(fault.Hits(), 1);
    EXPECT_EQ(ReadFile(path), newBytes_);
    ASSERT_TRUE(result.LeftBehind().startsWith(QStringLiteral(".vq")));
    EXPECT_EQ(ReadFile(dir_.filePath(result.LeftBehind())), oldBytes_);
    EXPECT_TRUE(result.Message().contains(result.LeftBehind()));
    QStringList expected = {QStringLiteral("list.txt"), result.LeftBehind()};
    expected.sort();
    EXPECT_EQ(Entries(dir_.path()), expected);
}

// Without a fault the same saves are plainly saved: the faults above are
// what made them otherwise.
TEST_F(AfterTheReplacement, WithoutAFaultTheSaveIsSaved) {
    const QString path = PlaceOldFile();
    EXPECT_EQ(Save(path).Outcome(), SaveOutcome::Saved);
    EXPECT_EQ(ReadFile(path), newBytes_);
    EXPECT_EQ(Entries(dir_.path()), QStringList{QStringLiteral("list.txt")});
}

// A relative name where the working folder has been deleted: the save is
// refused, and nothing is written anywhere else (once, "/" stood in for it).
TEST(DeletedWorkingFolder, RelativeNameIsRefusedAndNothingIsWritten) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray kept = QFile::encodeName(QDir::currentPath());
    const QString gone = dir.filePath(QStringLiteral("gone"));
    ASSERT_TRUE(QDir().mkdir(gone));
    ASSERT_EQ(::chdir(QFile::encodeName(gone).constData()), 0);
    ASSERT_EQ(::rmdir(QFile::encodeName(gone).constData()), 0);
    const QString name = QStringLiteral("velquin-deleted-folder-%1.txt").arg(::getpid());
    const RangeStore store(12345, 3);
    const SaveResult result = SaveWriter::FromStore(store, SaveKind::AccountNumbers)
                                  .Write(name, std::atomic<bool>{false});
    ASSERT_EQ(::chdir(kept.constData()), 0);
    EXPECT_EQ(result.Outcome(), SaveOutcome::NoWorkingFolder);
    EXPECT_FALSE(QFile::exists(QStringLiteral("/") + name));
    EXPECT_TRUE(Entries(dir.path()).isEmpty());
}

// While the save writes, its target is deleted: the name is free again, and
// the new text takes it.
TEST_F(AfterTheReplacement, TargetDeletedMidSaveIsSavedUnderItsName) {
    const QString path = PlaceOldFile();
    SaveWriter writer = SaveWriter::FromStore(store_, SaveKind::MailboxAddresses);
    writer.SetProgress([&](std::int64_t, std::int64_t) { QFile::remove(path); });
    EXPECT_EQ(writer.Write(path, noCancel_).Outcome(), SaveOutcome::Saved);
    EXPECT_EQ(ReadFile(path), newBytes_);
    EXPECT_EQ(Entries(dir_.path()), QStringList{QStringLiteral("list.txt")});
}

// While the save writes, its folder is renamed: the file is not put under
// the new folder name, where the user would not look, and nothing is saved.
TEST_F(AfterTheReplacement, FolderRenamedMidSaveIsRefused) {
    const QString folder = dir_.filePath(QStringLiteral("chosen"));
    const QString moved = dir_.filePath(QStringLiteral("moved"));
    for (const bool earlierFile : {true, false}) {
        ASSERT_TRUE(QDir().mkdir(folder));
        const QString path = folder + QStringLiteral("/list.txt");
        if (earlierFile) {
            ASSERT_TRUE(QFile::rename(PlaceOldFile(), path));
        }
        SaveWriter writer = SaveWriter::FromStore(store_, SaveKind::MailboxAddresses);
        writer.SetProgress([&](std::int64_t, std::int64_t) { QDir().rename(folder, moved); });
        EXPECT_EQ(writer.Write(path, noCancel_).Outcome(), SaveOutcome::TargetChanged);
        EXPECT_FALSE(QFileInfo::exists(folder));
        EXPECT_EQ(Entries(moved),
                  earlierFile ? QStringList{QStringLiteral("list.txt")} : QStringList{});
        if (earlierFile) {
            EXPECT_EQ(ReadFile(moved + QStringLiteral("/list.txt")), oldBytes_);
        }
        ASSERT_TRUE(QDir(moved).removeRecursively());
    }
}

// An access ACL as the system stores it: the owner may read and write, the
// user nobody and the group may read, others nothing (mode 0640).
QByteArray ReadableByNobody() {
    struct Entry {
        std::uint16_t tag;
        std::uint16_t permissions;
        std::uint32_t id;
    };
    constexpr std::uint32_t kNoId = 0xffffffff;
    const Entry entries[] = {
        {0x01, 6, kNoId}, {0x02, 4, 65534}, {0x04, 4, kNoId}, {0x10, 4, kNoId}, {0x20, 0, kNoId}};
    const std::uint32_t version = 2;
    QByteArray acl(reinterpret_cast<const char*>(&version), sizeof version);
    acl.append(reinterpret_cast<const char*>(entries), sizeof entries);
    return acl;
}

QByteArray Attribute(const QString& path, const char* name) {
    QByteArray value(4096, Qt::Uninitialized);
    const ssize_t size =
        ::getxattr(QFile::encodeName(path).constData(), name, value.data(), value.size());
    return size < 0 ? QByteArray() : value.left(size);
}

bool SetAttribute(const QString& path, const char* name, const QByteArray& value) {
    return ::setxattr(QFile::encodeName(path).constData(), name, value.constData(),
                      static_cast<std::size_t>(value.size()), 0) == 0;
}

ino_t Inode(const QString& path) {
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_ino : 0;
}

mode_t Mode(const QString& path) {
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & 07777 : 0;
}

constexpr char kAcl[] = "system.posix_acl_access";
constexpr char kDefaultAcl[] = "system.posix_acl_default";

// A replaced file keeps who may do what with it: its ACL and the user's own
// attributes go to the new file; where they cannot, the file is written in
// place and keeps them as they are; an ACL the folder would give the new file
// does not open a file that had none.
TEST_F(AfterTheReplacement, AccessListsAndUserAttributesAreKept) {
    const QString path = PlaceOldFile();
    if (!SetAttribute(path, kAcl, ReadableByNobody()) ||
        !SetAttribute(path, "user.velquin", "kept")) {
        GTEST_SKIP() << "this file system keeps no ACL or user attributes";
    }
    const ino_t before = Inode(path);
    ASSERT_EQ(Save(path).Outcome(), SaveOutcome::Saved);
    EXPECT_NE(Inode(path), before);
    EXPECT_EQ(Attribute(path, kAcl), ReadableByNobody());
    EXPECT_EQ(Attribute(path, "user.velquin"), QByteArray("kept"));
    EXPECT_EQ(Mode(path), 0640u);
    EXPECT_EQ(ReadFile(path), newBytes_);

    // The new file's attributes cannot be set: written in place instead.
    const ino_t replaced = Inode(path);
    const ScopedSystemFault fault(FaultedCall::SetAttribute, EDQUOT);
    ASSERT_EQ(Save(path).Outcome(), SaveOutcome::Saved);
    EXPECT_GT(fault.Hits(), 0);
    EXPECT_EQ(Inode(path), replaced);
    EXPECT_EQ(Attribute(path, kAcl), ReadableByNobody());
    EXPECT_EQ(ReadFile(path), newBytes_);
    EXPECT_EQ(Entries(dir_.path()), QStringList{QStringLiteral("list.txt")});
}

TEST_F(AfterTheReplacement, FoldersDefaultAclDoesNotOpenAFileThatHadNone) {
    const QString path = PlaceOldFile();
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0600), 0);
    if (!SetAttribute(dir_.path(), kDefaultAcl, ReadableByNobody())) {
        GTEST_SKIP() << "this file system keeps no ACL";
    }
    ASSERT_EQ(Save(path).Outcome(), SaveOutcome::Saved);
    EXPECT_TRUE(Attribute(path, kAcl).isEmpty());
    EXPECT_EQ(Mode(path), 0600u);
}

}  // namespace
