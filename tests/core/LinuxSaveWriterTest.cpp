// The save's faults that only Linux poses or lets a test make: pipes, device
// nodes and links in the target's place, owners and modes, read-only and full
// mounts, a file-size limit, a save killed midway, names that are not UTF-8,
// and a target swapped while the save runs. Cases that need root skip without
// it.
#include "FolderFiles.h"
#include "RangeStore.h"
#include "SaveText.h"
#include "SaveWriterFaults.h"
#include "export/FileSizeLimit.h"
#include "export/SaveTarget.h"
#include "export/SaveWriter.h"
#include "generation/ResultStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <optional>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <grp.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>

namespace {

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

SaveWriter::Options AfterCheck(std::function<void()> hook) {
    SaveWriter::Options options;
    options.afterCheck = std::move(hook);
    return options;
}

bool RunningAsRoot() {
    return ::geteuid() == 0;
}

constexpr uid_t kNobody = 65534;

// Runs `save` in a child process, set up by `prepare` (which runs in the child
// too); nullopt where the child could not be set up. The save of a short list
// starts no thread, so it is safe in a forked child.
std::optional<SaveOutcome> SaveInChild(const std::function<bool()>& prepare,
                                       const std::function<SaveOutcome()>& save) {
    constexpr int kNotPrepared = 200;
    const pid_t child = ::fork();
    if (child == 0) {
        ::_exit(prepare() ? static_cast<int>(save()) : kNotPrepared);
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status) ||
        WEXITSTATUS(status) == kNotPrepared) {
        return std::nullopt;
    }
    return static_cast<SaveOutcome>(WEXITSTATUS(status));
}

bool BecomeNobody() {
    const gid_t group = kNobody;
    return ::setgroups(1, &group) == 0 && ::setgid(kNobody) == 0 && ::setuid(kNobody) == 0;
}

// Files may grow to 1000 bytes; as the programs start, a longer write fails
// with EFBIG instead of ending the process.
bool LimitFileSize() {
    const rlimit limit{1000, 1000};
    FileSizeLimit::FailWritesInsteadOfEnding();
    return ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
}

// Names that are no regular file to replace, made here first: a pipe, the
// null device (making it needs root), a link to a missing file and a link
// into a missing folder. Each is refused with nothing touched; each name
// stays as it was put there and nothing is made where a link leads.
TEST_F(SaveWriterFaults, PipesDevicesAndBrokenLinksAreRefused) {
    PlaceOldFile();
    const QString outside = dir_.path() + QStringLiteral("/outside");
    ASSERT_TRUE(QDir().mkpath(outside));
    QStringList entries = {QStringLiteral("old.txt")};
    std::vector<Refusal> cases;
    // A row whose target this test makes first; the name stays in the folder.
    const auto placed = [&](const char* name, bool made, SaveOutcome outcome) {
        if (made) {
            entries << QString::fromLatin1(name + 1);
            cases.push_back({In(name), outcome});
        }
        return made;
    };
    ASSERT_TRUE(placed("/pipe.txt",
                       ::mkfifo(QFile::encodeName(In("/pipe.txt")).constData(), 0644) == 0,
                       SaveOutcome::NotRegularFile));
    // The null device; making a device node needs root.
    placed("/device.txt",
           ::mknod(QFile::encodeName(In("/device.txt")).constData(), S_IFCHR | 0666,
                   makedev(1, 3)) == 0,
           SaveOutcome::NotRegularFile);
    ASSERT_TRUE(placed("/dangling.txt",  // a link to a missing file
                       QFile::link(outside + QStringLiteral("/missing.txt"), In("/dangling.txt")),
                       SaveOutcome::NotRegularFile));
    ASSERT_TRUE(
        placed("/nowhere.txt",  // a link into a missing folder
               QFile::link(dir_.path() + QStringLiteral("/gone/missing.txt"), In("/nowhere.txt")),
               SaveOutcome::NoFolder));
    ExpectRefused(cases);
    entries.sort();
    EXPECT_EQ(Entries(folder_), entries);
    EXPECT_TRUE(Entries(outside).isEmpty());
    struct stat pipe {};
    ASSERT_EQ(::lstat(QFile::encodeName(In("/pipe.txt")).constData(), &pipe), 0);
    EXPECT_TRUE(S_ISFIFO(pipe.st_mode));
}

TEST_F(SaveWriterFaults, LinkToARegularFileReplacesThatFileAndStays) {
    PlaceOldFile();
    const QString link = folder_ + QStringLiteral("/link.txt");
    ASSERT_TRUE(QFile::link(oldPath_, link));
    const RangeStore store(12345, 2);
    EXPECT_EQ(SaveWriter::FromStore(store, SaveKind::AccountNumbers).Write(link, noCancel_),
              SaveOutcome::Saved);
    EXPECT_EQ(ReadFile(oldPath_), QByteArray("12345\r\n12346\r\n"));
    EXPECT_EQ(QFileInfo(link).symLinkTarget(), oldPath_);
    EXPECT_EQ(Entries(folder_),
              (QStringList{QStringLiteral("link.txt"), QStringLiteral("old.txt")}));
}

TEST_F(SaveWriterFaults, ReplacedFileKeepsItsOwnerGroupAndMode) {
    if (!RunningAsRoot()) {
        GTEST_SKIP() << "giving a file to another user needs root";
    }
    PlaceOldFile();
    const QByteArray path = QFile::encodeName(oldPath_);
    ASSERT_EQ(::chown(path.constData(), kNobody, kNobody), 0);
    ASSERT_EQ(::chmod(path.constData(), 0640), 0);
    const RangeStore store(12345, 2);
    ASSERT_EQ(SaveWriter::FromStore(store, SaveKind::AccountNumbers).Write(oldPath_, noCancel_),
              SaveOutcome::Saved);
    struct stat replaced {};
    ASSERT_EQ(::stat(path.constData(), &replaced), 0);
    EXPECT_EQ(replaced.st_uid, kNobody);
    EXPECT_EQ(replaced.st_gid, kNobody);
    EXPECT_EQ(replaced.st_mode & 07777, 0640u);
    EXPECT_EQ(ReadFile(oldPath_), QByteArray("12345\r\n12346\r\n"));
}

// A folder that may not be written: no new file can be made in it, but a file
// there that may be written is written in place. (Windows folders have no such
// mode; its read-only file is in WindowsSaveFaultsTest.cpp.)
TEST_F(SaveWriterFaults, FolderWithoutWritePermission) {
    PlaceOldFile();
    const RangeStore store(12345, 3);
    const SaveWriter writer = SaveWriter::FromStore(store, SaveKind::AccountNumbers);
    const QByteArray newText = SaveText(store, SaveKind::AccountNumbers);
    const QString newPath = folder_ + QStringLiteral("/new.txt");
    if (!RunningAsRoot()) {
        ASSERT_TRUE(QFile::setPermissions(folder_, QFile::ReadOwner | QFile::ExeOwner));
        EXPECT_EQ(writer.Write(newPath, noCancel_), SaveOutcome::NoPermission);
        EXPECT_EQ(writer.Write(oldPath_, noCancel_), SaveOutcome::Saved);
        QFile::setPermissions(folder_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        EXPECT_EQ(ReadFile(oldPath_), newText);
        EXPECT_EQ(Entries(folder_), QStringList{QStringLiteral("old.txt")});
        return;
    }
    // Root writes through any mode bits: the folder is left to nobody, who may
    // write the file but not the folder.
    const auto chmodPath = [](const QString& path, mode_t mode) {
        return ::chmod(QFile::encodeName(path).constData(), mode) == 0;
    };
    ASSERT_TRUE(chmodPath(dir_.path(), 0755) && chmodPath(folder_, 0555));
    ASSERT_EQ(::chown(QFile::encodeName(oldPath_).constData(), kNobody, kNobody), 0);
    const std::optional<SaveOutcome> newFile =
        SaveInChild(BecomeNobody, [&] { return writer.Write(newPath, noCancel_).Outcome(); });
    const std::optional<SaveOutcome> oldFile =
        SaveInChild(BecomeNobody, [&] { return writer.Write(oldPath_, noCancel_).Outcome(); });
    ASSERT_TRUE(chmodPath(folder_, 0755));
    if (!newFile || !oldFile) {
        GTEST_SKIP() << "cannot switch to the user nobody";
    }
    EXPECT_EQ(*newFile, SaveOutcome::NoPermission);
    EXPECT_EQ(*oldFile, SaveOutcome::Saved);
    EXPECT_EQ(ReadFile(oldPath_), newText);
    EXPECT_EQ(Entries(folder_), QStringList{QStringLiteral("old.txt")});
}

// A read-only mount refuses even root; the reason is the system's (EROFS).
TEST_F(SaveWriterFaults, ReadOnlyMountRefusesWithoutPermission) {
    ScopedTmpfs tmpfs(folder_, "size=1m");
    if (!tmpfs.Mounted()) {
        GTEST_SKIP() << "a read-only mount needs root";
    }
    PlaceOldFile();
    ASSERT_TRUE(tmpfs.RemountReadOnly());
    const RangeStore store(12345, 3);
    const SaveWriter writer = SaveWriter::FromStore(store, SaveKind::AccountNumbers);
    EXPECT_EQ(writer.Write(oldPath_, noCancel_), SaveOutcome::NoPermission);
    EXPECT_EQ(writer.Write(folder_ + QStringLiteral("/new.txt"), noCancel_),
              SaveOutcome::NoPermission);
    ExpectOldFileAloneAndIntact();
}

// A folder of the kernel's, where no file can be made: the reason is the
// system's answer (procfs has no such name: ENOENT), not a guess from the free
// space, which is none there.
TEST_F(SaveWriterFaults, KernelFolderReasonComesFromTheSystem) {
    if (!QFileInfo(QStringLiteral("/proc/self")).isDir()) {
        GTEST_SKIP() << "no /proc";
    }
    const RangeStore store(12345, 3);
    EXPECT_EQ(SaveWriter::FromStore(store, SaveKind::AccountNumbers)
                  .Write(QStringLiteral("/proc/velquin-save.txt"), noCancel_),
              SaveOutcome::NoFolder);
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("/proc/velquin-save.txt")));
}

// A file-size limit (ulimit -f): the program's own start-up asks for a
// failing write instead of the signal that would end it, and the save says
// the file grew too large.
TEST_F(SaveWriterFaults, FileSizeLimitSaysTooLargeAndKeepsTheOldFile) {
    PlaceOldFile();
    const RangeStore store(100000000, 1000);  // 18,000 bytes, over the limit
    const SaveWriter writer = SaveWriter::FromStore(store, SaveKind::MailboxAddresses);
    const std::optional<SaveOutcome> outcome =
        SaveInChild(LimitFileSize, [&] { return writer.Write(oldPath_, noCancel_).Outcome(); });
    ASSERT_TRUE(outcome.has_value()) << "the save's process did not end by itself";
    EXPECT_EQ(*outcome, SaveOutcome::FileTooLarge);
    ExpectOldFileAloneAndIntact();
}

// Killed outright after the first block: the earlier file stays as it was and
// no file is left behind, since the new one has no name until it is complete.
TEST_F(SaveWriterFaults, KilledMidwayLeavesNoFileBehind) {
    PlaceOldFile();
    const RangeStore store(100000000, 100000);
    SaveWriter writer =
        SaveWriter::FromStore(store, SaveKind::MailboxAddresses, InBlocksOf(64 * kKiB));
    writer.SetProgress([](std::int64_t, std::int64_t) { ::raise(SIGKILL); });
    const pid_t child = ::fork();
    if (child == 0) {
        writer.Write(oldPath_, noCancel_);
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), SIGKILL);
    ExpectOldFileAloneAndIntact();
}

TEST_F(SaveWriterFaults, FullDiskKeepsTheOldFile) {
    ScopedTmpfs tmpfs(folder_, "size=1m");
    if (!tmpfs.Mounted()) {
        GTEST_SKIP() << "a full disk is simulated with a small tmpfs, which needs root";
    }
    PlaceOldFile();
    const RangeStore store(100000000, 200000);  // 3.6 MB into 1 MiB
    EXPECT_EQ(SaveWriter::FromStore(store, SaveKind::MailboxAddresses).Write(oldPath_, noCancel_),
              SaveOutcome::DiskFull);
    ExpectOldFileAloneAndIntact();
}

QByteArray ReadNative(const QByteArray& path) {
    QFile file;
    const int handle = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    if (handle < 0 || !file.open(handle, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        return {};
    }
    return file.readAll();
}

// The names in a folder as the system's bytes, sorted.
QList<QByteArray> NativeEntries(const QByteArray& folder) {
    QList<QByteArray> names;
    DIR* entries = ::opendir(folder.constData());
    while (const dirent* entry = entries != nullptr ? ::readdir(entries) : nullptr) {
        const QByteArray name(entry->d_name);
        if (name != "." && name != "..") {
            names << name;
        }
    }
    if (entries != nullptr) {
        ::closedir(entries);
    }
    std::sort(names.begin(), names.end());
    return names;
}

// Names whose bytes are not UTF-8 beside the names their text reads as
// ("\xfe.txt" is shown as "\uFFFD.txt", the name of the bytes EF BF BD).
// velquin-cli's bytes name exactly their file; a text from the window that may
// stand for an undecodable name is refused, and nothing is written for it.
TEST_F(SaveWriterFaults, NamesThatAreNotUtf8AreKeptApartFromTheirLookAlikes) {
    const QByteArray folder = QFile::encodeName(folder_);
    const QByteArray lookAlike = folder + "/\xef\xbf\xbd.txt";
    const QByteArray precious = "PRECIOUS\n";
    ASSERT_TRUE(WriteFile(QFile::decodeName(lookAlike), precious));
    ASSERT_EQ(::mkdir(QByteArray(folder + "/\xff"
                                          "dir")
                          .constData(),
                      0755),
              0);
    const RangeStore store(12345, 2);
    const SaveWriter writer = SaveWriter::FromStore(store, SaveKind::AccountNumbers);
    const QByteArray newText = "12345\r\n12346\r\n";
    const QByteArray byBytes[] = {
        folder + "/\xfe.txt",
        folder +
            "/\xff"
            "dir/x.txt",
        folder +
            "/\xef\xbf\xbd"
            "new.txt",
    };
    for (const QByteArray& path : byBytes) {
        EXPECT_EQ(writer.Write(SavePath::FromNative(path), noCancel_), SaveOutcome::Saved)
            << path.toHex().constData();
        EXPECT_EQ(ReadNative(path), newText) << path.toHex().constData();
    }
    const struct {
        QByteArray path;  // shown to the window as its decoded text
        SaveOutcome outcome;
    } byText[] = {
        {folder + "/\xfe.txt", SaveOutcome::NameNotUsable},
        {lookAlike, SaveOutcome::NameNotUsable},  // as ambiguous as its look-alike
        {folder + "/\xff"
                  "dir/y.txt",
         SaveOutcome::NameNotUsable},
        {folder + "/\xef\xbf\xbd"
                  "new.txt",
         SaveOutcome::Saved},  // no undecodable name looks like it
    };
    const QByteArray otherText = "77777\r\n";
    const SaveWriter other = SaveWriter::FromStore(RangeStore(77777, 1), SaveKind::AccountNumbers);
    for (const auto& c : byText) {
        const QString text = QFile::decodeName(c.path);
        EXPECT_EQ(other.Write(text, noCancel_), c.outcome) << c.path.toHex().constData();
        EXPECT_EQ(SaveTarget::Inspect(text).Refusal() == SaveOutcome::NameNotUsable,
                  c.outcome == SaveOutcome::NameNotUsable)
            << c.path.toHex().constData();
    }
    EXPECT_EQ(ReadNative(lookAlike), precious);
    EXPECT_EQ(ReadNative(folder + "/\xfe.txt"), newText);
    EXPECT_EQ(ReadNative(folder + "/\xef\xbf\xbd"
                                  "new.txt"),
              otherText);
    EXPECT_EQ(NativeEntries(folder), (QList<QByteArray>{"\xef\xbf\xbd.txt",
                                                        "\xef\xbf\xbd"
                                                        "new.txt",
                                                        "\xfe.txt",
                                                        "\xff"
                                                        "dir"}));
    EXPECT_EQ(NativeEntries(folder + "/\xff"
                                     "dir"),
              QList<QByteArray>{"x.txt"});
}

// What the target is swapped for while the save is between its check and its
// open, by someone who may change the folder.
enum class Swap { Pipe, LinkToAnotherFile, AnotherFile };

bool SwapTarget(const QString& target, Swap swap, const QString& victim) {
    const QByteArray path = QFile::encodeName(target);
    if (::unlink(path.constData()) != 0) {
        return false;
    }
    switch (swap) {
        case Swap::Pipe:
            return ::mkfifo(path.constData(), 0666) == 0 && ::chmod(path.constData(), 0666) == 0;
        case Swap::LinkToAnotherFile:
            return ::symlink(QFile::encodeName(victim).constData(), path.constData()) == 0;
        case Swap::AnotherFile:
            return WriteFile(target, "ANOTHER\n") &&
                   ::chmod(path.constData(), 0666) == 0;  // writable by anyone
    }
    return false;
}

struct SwapCase {
    const char* name;
    Swap swap;
};
constexpr SwapCase kSwapCases[] = {
    {"pipe", Swap::Pipe},
    {"link to another file", Swap::LinkToAnotherFile},
    {"another file", Swap::AnotherFile},
};

// The save refuses and leaves the swapped-in name as it was put there, and the
// file a link leads to untouched.
class SaveWriterSwaps : public SaveWriterFaults {
protected:
    void SetUp() override {
        SaveWriterFaults::SetUp();
        outside_ = dir_.path() + QStringLiteral("/outside");
        victim_ = outside_ + QStringLiteral("/victim.txt");
        ASSERT_TRUE(QDir().mkpath(outside_));
    }

    void PlaceVictim() {
        ASSERT_TRUE(WriteFile(victim_, victimBytes_));
        // Writable by anyone, so that only the save's own checks keep it.
        ASSERT_EQ(::chmod(QFile::encodeName(victim_).constData(), 0666), 0);
    }

    void ExpectSwappedNameKept(Swap swap, const char* name) const {
        struct stat named {};
        ASSERT_EQ(::lstat(QFile::encodeName(oldPath_).constData(), &named), 0) << name;
        switch (swap) {
            case Swap::Pipe:
                EXPECT_TRUE(S_ISFIFO(named.st_mode)) << name;
                break;
            case Swap::LinkToAnotherFile:
                EXPECT_EQ(QFileInfo(oldPath_).symLinkTarget(), victim_) << name;
                break;
            case Swap::AnotherFile:
                EXPECT_EQ(ReadFile(oldPath_), QByteArray("ANOTHER\n")) << name;
                break;
        }
        EXPECT_EQ(ReadFile(victim_), victimBytes_) << name;
        EXPECT_EQ(Entries(folder_), QStringList{QStringLiteral("old.txt")}) << name;
        EXPECT_EQ(Entries(outside_), QStringList{QStringLiteral("victim.txt")}) << name;
    }

    QString outside_;
    QString victim_;
    const QByteArray victimBytes_ = "VICTIM\n";
};

// The replacement: the new file is made beside the target, and what it would
// take the place of is no longer the file that was checked.
TEST_F(SaveWriterSwaps, SwappedBeforeTheReplacementIsRefused) {
    const RangeStore store(12345, 3);
    for (const SwapCase& c : kSwapCases) {
        PlaceOldFile();
        PlaceVictim();
        bool swapped = false;
        const SaveWriter writer = SaveWriter::FromStore(
            store, SaveKind::AccountNumbers,
            AfterCheck([&] { swapped = SwapTarget(oldPath_, c.swap, victim_); }));
        EXPECT_EQ(writer.Write(oldPath_, noCancel_), SaveOutcome::TargetChanged) << c.name;
        EXPECT_TRUE(swapped) << c.name;
        ExpectSwappedNameKept(c.swap, c.name);
        ASSERT_TRUE(QFile::remove(oldPath_));
    }
}

// Runs `writer`'s save to `path` as the user nobody in a child process, and
// `swap` in this process while the child waits between its check and its open.
std::optional<SaveOutcome> SaveAsNobodyAcrossASwap(const ResultStore& store, const QString& path,
                                                   const std::function<bool()>& swap,
                                                   bool& swapped) {
    int toParent[2];
    int toChild[2];
    if (::pipe(toParent) != 0 || ::pipe(toChild) != 0) {
        return std::nullopt;
    }
    const SaveWriter writer = SaveWriter::FromStore(
        store, SaveKind::AccountNumbers, AfterCheck([&] {
            char byte = 1;
            if (::write(toParent[1], &byte, 1) != 1 || ::read(toChild[0], &byte, 1) != 1) {
                ::_exit(201);  // the test lost its other side
            }
        }));
    const std::atomic<bool> noCancel{false};
    const pid_t child = ::fork();
    if (child == 0) {
        ::_exit(BecomeNobody() ? static_cast<int>(writer.Write(path, noCancel).Outcome()) : 200);
    }
    ::close(toParent[1]);
    ::close(toChild[0]);
    char byte = 0;
    const bool atSeam = ::read(toParent[0], &byte, 1) == 1;
    swapped = atSeam && swap();
    const bool resumed = ::write(toChild[1], &byte, 1) == 1;
    ::close(toParent[0]);
    ::close(toChild[1]);
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status) ||
        WEXITSTATUS(status) == 200 || !resumed) {
        return std::nullopt;
    }
    return static_cast<SaveOutcome>(WEXITSTATUS(status));
}

// The write in place (the folder is not the user's): the name is opened
// without following a link and without waiting for a reader of a pipe, and
// written only if it is the file that was checked.
TEST_F(SaveWriterSwaps, SwappedBeforeTheWriteInPlaceIsRefused) {
    if (!RunningAsRoot()) {
        GTEST_SKIP() << "a folder of another user's, for the user nobody, needs root";
    }
    const auto chmodPath = [](const QString& path, mode_t mode) {
        return ::chmod(QFile::encodeName(path).constData(), mode) == 0;
    };
    ASSERT_TRUE(chmodPath(dir_.path(), 0755) && chmodPath(folder_, 0755));
    const RangeStore store(12345, 3);
    for (const SwapCase& c : kSwapCases) {
        PlaceOldFile();
        PlaceVictim();
        ASSERT_EQ(::chown(QFile::encodeName(oldPath_).constData(), kNobody, kNobody), 0);
        bool swapped = false;
        const std::optional<SaveOutcome> outcome = SaveAsNobodyAcrossASwap(
            store, oldPath_, [&] { return SwapTarget(oldPath_, c.swap, victim_); }, swapped);
        if (!outcome) {
            GTEST_SKIP() << "cannot switch to the user nobody";
        }
        EXPECT_EQ(*outcome, SaveOutcome::TargetChanged) << c.name;
        EXPECT_TRUE(swapped) << c.name;
        ExpectSwappedNameKept(c.swap, c.name);
        ASSERT_TRUE(QFile::remove(oldPath_));
    }
}

// A folder open to all with the sticky bit, owned by root: the user nobody
// may write a file there that another user owns, but not rename over it. The
// file is written in place and keeps its inode.
TEST_F(SaveWriterFaults, StickyFolderOfAnotherUserWritesInPlace) {
    if (!RunningAsRoot()) {
        GTEST_SKIP() << "files of two other users need root";
    }
    constexpr uid_t kDaemon = 1;
    ASSERT_EQ(::chmod(QFile::encodeName(dir_.path()).constData(), 0755), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(folder_).constData(), 01777), 0);
    PlaceOldFile();
    const QByteArray path = QFile::encodeName(oldPath_);
    ASSERT_EQ(::chown(path.constData(), kDaemon, kDaemon), 0);
    ASSERT_EQ(::chmod(path.constData(), 0666), 0);
    struct stat before {};
    ASSERT_EQ(::stat(path.constData(), &before), 0);
    const RangeStore store(12345, 3);
    const SaveWriter writer = SaveWriter::FromStore(store, SaveKind::AccountNumbers);
    const std::optional<SaveOutcome> outcome =
        SaveInChild(BecomeNobody, [&] { return writer.Write(oldPath_, noCancel_).Outcome(); });
    if (!outcome) {
        GTEST_SKIP() << "cannot switch to the user nobody";
    }
    EXPECT_EQ(*outcome, SaveOutcome::Saved);
    EXPECT_EQ(ReadFile(oldPath_), SaveText(store, SaveKind::AccountNumbers));
    struct stat after {};
    ASSERT_EQ(::stat(path.constData(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_uid, kDaemon);
    EXPECT_EQ(Entries(folder_), QStringList{QStringLiteral("old.txt")});
}

// A file written in place (nobody may write it, not its folder) whose save
// stops: after a cancel or a failure the earlier text is put back; where it
// could not be kept (the file may not be read), the save says that the file
// holds part of the new text. A second save while one writes is refused.
TEST_F(SaveWriterFaults, InPlaceSaveThatStopsPutsTheEarlierTextBack) {
    if (!RunningAsRoot()) {
        GTEST_SKIP() << "a folder that its file's owner may not write needs root";
    }
    // 18,000 bytes in one block, on the calling thread: the child starts none.
    const RangeStore store(100000000, 1000);
    const QByteArray path = QFile::encodeName(folder_ + QStringLiteral("/old.txt"));
    const SaveWriter writer = SaveWriter::FromStore(store, SaveKind::MailboxAddresses);
    // Asked before the open, before the block and once it is written.
    const auto cancelOnceWritten = [&] {
        int asked = 0;
        return writer.Write(oldPath_, [&] { return ++asked >= 3; }).Outcome();
    };
    const struct {
        const char* name;
        mode_t mode;
        std::function<bool()> prepare;
        std::function<SaveOutcome()> save;
        SaveOutcome outcome;
        bool earlierTextBack;
    } cases[] = {
        {"cancel", 0644, BecomeNobody, cancelOnceWritten, SaveOutcome::Cancelled, true},
        {"file-size limit", 0644, [] { return LimitFileSize() && BecomeNobody(); },
         [&] { return writer.Write(oldPath_, noCancel_).Outcome(); }, SaveOutcome::FileTooLarge,
         true},
        {"cancel, file not readable", 0200, BecomeNobody, cancelOnceWritten,
         SaveOutcome::PartlyWritten, false},
    };
    ASSERT_EQ(::chmod(QFile::encodeName(dir_.path()).constData(), 0755), 0);
    for (const auto& c : cases) {
        PlaceOldFile();
        ASSERT_EQ(::chown(path.constData(), kNobody, kNobody), 0);
        ASSERT_EQ(::chmod(path.constData(), c.mode), 0);
        ASSERT_EQ(::chmod(QFile::encodeName(folder_).constData(), 0555), 0);
        const std::optional<SaveOutcome> outcome = SaveInChild(c.prepare, c.save);
        ASSERT_EQ(::chmod(QFile::encodeName(folder_).constData(), 0755), 0);
        if (!outcome) {
            GTEST_SKIP() << "cannot switch to the user nobody";
        }
        EXPECT_EQ(*outcome, c.outcome) << c.name;
        if (c.earlierTextBack) {
            ExpectOldFileAloneAndIntact();
        } else {
            const QByteArray text = ReadFile(oldPath_);
            EXPECT_FALSE(text.isEmpty()) << c.name;
            EXPECT_TRUE(SaveText(store, SaveKind::MailboxAddresses).startsWith(text)) << c.name;
        }
        ASSERT_TRUE(QFile::remove(oldPath_));
    }
}

// Two saves in place at once: the second finds the file held and is refused,
// and the file keeps the text that it had.
TEST_F(SaveWriterFaults, SecondSaveInPlaceWhileOneWritesIsRefused) {
    if (!RunningAsRoot()) {
        GTEST_SKIP() << "a folder that its file's owner may not write needs root";
    }
    ASSERT_EQ(::chmod(QFile::encodeName(dir_.path()).constData(), 0755), 0);
    PlaceOldFile();
    const QByteArray path = QFile::encodeName(oldPath_);
    ASSERT_EQ(::chown(path.constData(), kNobody, kNobody), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(folder_).constData(), 0555), 0);
    // The first save, as another process would hold it while it writes.
    const int held = ::open(path.constData(), O_WRONLY | O_CLOEXEC);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);
    const RangeStore store(12345, 3);
    const SaveWriter writer = SaveWriter::FromStore(store, SaveKind::AccountNumbers);
    const std::optional<SaveOutcome> outcome =
        SaveInChild(BecomeNobody, [&] { return writer.Write(oldPath_, noCancel_).Outcome(); });
    ::close(held);
    ASSERT_EQ(::chmod(QFile::encodeName(folder_).constData(), 0755), 0);
    if (!outcome) {
        GTEST_SKIP() << "cannot switch to the user nobody";
    }
    EXPECT_EQ(*outcome, SaveOutcome::FileInUse);
    ExpectOldFileAloneAndIntact();
}
}  // namespace
