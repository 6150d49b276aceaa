#include "platform/linux/LinuxReplacementFile.h"

#include "export/AlignedBuffer.h"
#include "export/ErrorOutcome.h"
#include "export/SaveTarget.h"
#include "platform/linux/ExtendedAttributes.h"
#include "platform/linux/HiddenSaveNames.h"

#include <QFile>

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <new>
#include <optional>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

constexpr mode_t kNewFileMode = 0666;  // less the user's umask, as for any new file
constexpr int kTempNameTries = 100;
// The largest file whose text a save in place keeps, to put back after a
// cancel or a failure.
constexpr off_t kKeptEarlierBytes = off_t{64} << 20;

int OpenRetrying(int folder, const char* name, int flags, mode_t mode = 0) {
    int handle = -1;
    do {
        handle = ::openat(folder, name, flags, mode);
    } while (handle < 0 && errno == EINTR);
    return handle;
}

// Opens with O_DIRECT when asked, and again without it where the file system
// refuses O_DIRECT.
UniqueHandle OpenMaybeDirect(int folder, const char* name, int flags, bool bypassCache,
                             mode_t mode = 0) {
    if (bypassCache) {
        const int handle = OpenRetrying(folder, name, flags | O_DIRECT, mode);
        if (handle >= 0 || errno != EINVAL) {
            return UniqueHandle(handle);
        }
    }
    return UniqueHandle(OpenRetrying(folder, name, flags, mode));
}

QByteArray HandlePath(int handle) {
    std::array<char, 32> path{};
    std::snprintf(path.data(), path.size(), "/proc/self/fd/%d", handle);
    return QByteArray(path.data());
}

// The path the kernel holds for an open handle: where a link led.
QByteArray ResolvedPath(int handle, const QByteArray& fallback) {
    QByteArray path(4096, Qt::Uninitialized);
    const ssize_t length = ::readlink(HandlePath(handle).constData(), path.data(), path.size());
    if (length <= 0 || length >= path.size() || path[0] != '/') {
        return fallback;
    }
    path.truncate(length);
    return path;
}

bool SameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino &&
           (a.st_mode & S_IFMT) == (b.st_mode & S_IFMT);
}

// Unnamed files are linked through /proc/self/fd, which must be there.
bool CanLinkUnnamedFiles() {
    return ::access("/proc/self/fd", X_OK) == 0;
}

bool UnnamedFilesUnsupported(int error) {
    // EISDIR: a kernel that does not know O_TMPFILE sees only its O_DIRECTORY bit.
    return error == EOPNOTSUPP || error == EISDIR || error == ENOTSUP;
}

// In a sticky folder only the owner of a file or of the folder may rename
// over the file; root may anyway.
bool StickyFolderKeepsFile(const struct stat& folder, const struct stat& file) {
    const uid_t me = ::geteuid();
    return (folder.st_mode & S_ISVTX) != 0 && me != 0 && file.st_uid != me && folder.st_uid != me;
}

// The replaced file's owner, group and mode; a failure (not root, say) keeps
// the new file's own.
void CarryOverAttributes(int handle, const struct stat& old) {
    // glibc marks fchown as a result not to be ignored; a cast does not
    // silence that under _FORTIFY_SOURCE.
    [[maybe_unused]] const int ownerCarried = ::fchown(handle, old.st_uid, old.st_gid);
    static_cast<void>(::fchmod(handle, old.st_mode & 07777));
}

// Removes `name` from `folder`, but only while it is still the file behind
// `handle`: a failed swap may have left another file there.
void RemoveNameOf(int folder, const QByteArray& name, int handle) {
    struct stat own {};
    struct stat named {};
    if (::fstat(handle, &own) == 0 &&
        ::fstatat(folder, name.constData(), &named, AT_SYMLINK_NOFOLLOW) == 0 &&
        SameFile(own, named)) {
        ::unlinkat(folder, name.constData(), 0);
    }
}

std::pair<QByteArray, QByteArray> SplitPath(const QByteArray& path) {
    const qsizetype slash = path.lastIndexOf('/');
    return {slash <= 0 ? QByteArray("/") : path.left(slash), path.mid(slash + 1)};
}

// Opens the existing target once and reads what it is through that handle.
SaveOutcome LocateExisting(const QByteArray& path, LinuxReplacementFile::Location& where,
                           QByteArray& folderPath) {
    where.fileHandle = UniqueHandle(OpenRetrying(AT_FDCWD, path.constData(), O_PATH | O_CLOEXEC));
    const UniqueHandle& file = where.fileHandle;
    if (!file.IsOpen()) {
        return errno == ENOENT ? SaveOutcome::TargetChanged : OutcomeOfSystemError(errno);
    }
    if (::fstat(file.Get(), &where.file) != 0) {
        return OutcomeOfSystemError(errno);
    }
    if (!S_ISREG(where.file.st_mode)) {
        return S_ISDIR(where.file.st_mode) ? SaveOutcome::IsFolder : SaveOutcome::NotRegularFile;
    }
    // A file that may not be written is not replaced either.
    if (::access(HandlePath(file.Get()).constData(), W_OK) != 0 && errno != ENOENT) {
        return OutcomeOfSystemError(errno);
    }
    std::tie(folderPath, where.name) = SplitPath(ResolvedPath(file.Get(), path));
    where.exists = true;
    return SaveOutcome::Saved;
}

SaveOutcome Locate(const SaveTarget& target, LinuxReplacementFile::Location& where) {
    const QByteArray& path = target.Path().Native();
    QByteArray folderPath;
    if (target.Exists()) {
        if (const SaveOutcome outcome = LocateExisting(path, where, folderPath);
            outcome != SaveOutcome::Saved) {
            return outcome;
        }
    } else {
        std::tie(folderPath, where.name) = SplitPath(path);
    }
    where.folder = UniqueHandle(
        OpenRetrying(AT_FDCWD, folderPath.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    where.folderPath = folderPath;
    if (!where.folder.IsOpen() || ::fstat(where.folder.Get(), &where.folderInfo) != 0) {
        return OutcomeOfSystemError(errno);
    }
    if (where.exists) {
        // The name in that folder must still be the file: not moved, not a link.
        struct stat named {};
        if (::fstatat(where.folder.Get(), where.name.constData(), &named, AT_SYMLINK_NOFOLLOW) !=
                0 ||
            !SameFile(named, where.file)) {
            return SaveOutcome::TargetChanged;
        }
    }
    return SaveOutcome::Saved;
}

// A copy of the file that is about to be written in place, so that a cancel
// or a failure can put it back: read through a second handle on the same
// file, where the file may be read and is no larger than kKeptEarlierBytes.
std::optional<QByteArray> EarlierText(int handle, const struct stat& file) {
    if (file.st_size > kKeptEarlierBytes) {
        return std::nullopt;
    }
    const UniqueHandle reader(
        OpenRetrying(AT_FDCWD, HandlePath(handle).constData(), O_RDONLY | O_CLOEXEC));
    struct stat opened {};
    if (!reader.IsOpen() || ::fstat(reader.Get(), &opened) != 0 || !SameFile(opened, file)) {
        return std::nullopt;
    }
    try {
        QByteArray text(static_cast<qsizetype>(opened.st_size), Qt::Uninitialized);
        qsizetype done = 0;
        while (done < text.size()) {
            const ssize_t got = ::read(reader.Get(), text.data() + done,
                                       static_cast<std::size_t>(text.size() - done));
            if (got < 0 && errno == EINTR) {
                continue;
            }
            if (got <= 0) {
                return std::nullopt;
            }
            done += got;
        }
        return text;
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
}

// The existing file itself, opened without following a link and without
// waiting for a reader, and taken only if it is the file that was checked.
SaveOutcome OpenInPlace(const LinuxReplacementFile::Location& where, bool bypassCache,
                        UniqueHandle& handle, std::optional<QByteArray>& earlier) {
    handle = OpenMaybeDirect(where.folder.Get(), where.name.constData(),
                             O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, bypassCache);
    if (!handle.IsOpen()) {
        // ELOOP: now a link; ENXIO: now a pipe that no one reads.
        return errno == ELOOP || errno == ENXIO || errno == ENOENT ? SaveOutcome::TargetChanged
                                                                   : OutcomeOfSystemError(errno);
    }
    struct stat opened {};
    if (::fstat(handle.Get(), &opened) != 0) {
        return OutcomeOfSystemError(errno);
    }
    if (!S_ISREG(opened.st_mode) || !SameFile(opened, where.file)) {
        return SaveOutcome::TargetChanged;
    }
    // One save at a time writes a file in place; a second would interleave
    // its text with the first's.
    if (::flock(handle.Get(), LOCK_EX | LOCK_NB) != 0) {
        return errno == EWOULDBLOCK ? SaveOutcome::FileInUse : OutcomeOfSystemError(errno);
    }
    earlier = EarlierText(handle.Get(), opened);
    const int flags = ::fcntl(handle.Get(), F_GETFL);
    if (flags < 0 || ::fcntl(handle.Get(), F_SETFL, flags & ~O_NONBLOCK) != 0 ||
        ::ftruncate(handle.Get(), 0) != 0) {
        return OutcomeOfSystemError(errno);
    }
    return SaveOutcome::Saved;
}

UniqueHandle OpenNamedTemp(int folder, bool bypassCache, QByteArray& tempName) {
    for (int i = 0; i < kTempNameTries; ++i) {
        tempName = HiddenSaveNames::Make();
        UniqueHandle handle = OpenMaybeDirect(folder, tempName.constData(),
                                              O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                                              bypassCache, kNewFileMode);
        if (handle.IsOpen() || errno != EEXIST) {
            return handle;
        }
    }
    return {};
}

}  // namespace

LinuxReplacementFile::LinuxReplacementFile(UniqueHandle handle, Kind kind, Location location,
                                           QByteArray tempName)
    : handle_(std::move(handle)),
      kind_(kind),
      location_(std::move(location)),
      tempName_(std::move(tempName)) {}

LinuxReplacementFile::~LinuxReplacementFile() {
    if (kind_ == Kind::Named && !committed_) {
        RemoveOwnName(tempName_);
    }
}

void LinuxReplacementFile::RemoveOwnName(const QByteArray& tempName) const {
    RemoveNameOf(location_.folder.Get(), tempName, handle_.Get());
}

ReplacementFile::Opened LinuxReplacementFile::Open(const SaveTarget& target, bool bypassCache,
                                                   const std::function<void()>& checked) {
    Location where;
    if (const SaveOutcome outcome = Locate(target, where); outcome != SaveOutcome::Saved) {
        return {outcome, nullptr};
    }
    if (checked) {
        checked();
    }
    Kind kind = Kind::Unnamed;
    QByteArray tempName;
    UniqueHandle handle;
    std::optional<QByteArray> earlier;
    errno = EACCES;
    if (where.exists && StickyFolderKeepsFile(where.folderInfo, where.file)) {
        // The new file could be made but never renamed over the target.
    } else if (CanLinkUnnamedFiles()) {
        handle = OpenMaybeDirect(where.folder.Get(), ".", O_TMPFILE | O_WRONLY | O_CLOEXEC,
                                 bypassCache, kNewFileMode);
    } else {
        errno = EOPNOTSUPP;
    }
    if (!handle.IsOpen() && UnnamedFilesUnsupported(errno)) {
        kind = Kind::Named;
        handle = OpenNamedTemp(where.folder.Get(), bypassCache, tempName);
    }
    if (!handle.IsOpen() && (errno == EACCES || errno == EPERM) && where.exists) {
        // No file can take the target's place, but the file itself may be written.
        kind = Kind::InPlace;
        if (const SaveOutcome outcome = OpenInPlace(where, bypassCache, handle, earlier);
            outcome != SaveOutcome::Saved) {
            return {outcome, nullptr};
        }
    }
    if (!handle.IsOpen()) {
        return {OutcomeOfSystemError(errno), nullptr};
    }
    if (where.exists && kind != Kind::InPlace) {
        CarryOverAttributes(handle.Get(), where.file);
        if (!ExtendedAttributes::CarryOver(HandlePath(where.fileHandle.Get()), handle.Get())) {
            // The new file cannot be given the access the old one gives: the
            // old one is written in place instead, its access unchanged.
            if (kind == Kind::Named) {
                RemoveNameOf(where.folder.Get(), tempName, handle.Get());
            }
            kind = Kind::InPlace;
            if (const SaveOutcome outcome = OpenInPlace(where, bypassCache, handle, earlier);
                outcome != SaveOutcome::Saved) {
                return {outcome, nullptr};
            }
        }
    }
    if (kind != Kind::InPlace) {
        // Held for as long as the file may have a hidden name, so that no
        // other save takes it for a leftover; taken before the folder is
        // cleared, so that this save's own name stays.
        static_cast<void>(::flock(handle.Get(), LOCK_EX | LOCK_NB));
        HiddenSaveNames::RemoveLeftovers(where.folder.Get());
    }
    auto file = std::unique_ptr<LinuxReplacementFile>(
        new LinuxReplacementFile(std::move(handle), kind, std::move(where), std::move(tempName)));
    file->earlier_ = std::move(earlier);
    return {SaveOutcome::Saved, std::move(file)};
}

void LinuxReplacementFile::StopBypassingCache() {
    const int flags = ::fcntl(handle_.Get(), F_GETFL);
    if (flags >= 0 && (flags & O_DIRECT) != 0) {
        static_cast<void>(::fcntl(handle_.Get(), F_SETFL, flags & ~O_DIRECT));
    }
}

bool LinuxReplacementFile::WriteAll(const char* bytes, std::size_t size) {
    while (size > 0) {
        const ssize_t written = ::write(handle_.Get(), bytes, size);
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written < 0 && errno == EINVAL && (::fcntl(handle_.Get(), F_GETFL) & O_DIRECT) != 0) {
            // The device wants a larger alignment than ours: go through the cache.
            StopBypassingCache();
            continue;
        }
        if (written <= 0) {
            if (written == 0) {
                errno = ENOSPC;  // nothing taken and no error: the only such case is no room
            }
            return false;
        }
        bytes += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

SaveOutcome LinuxReplacementFile::Write(std::span<const char> bytes) {
    const auto start = reinterpret_cast<std::uintptr_t>(bytes.data());
    if (start % AlignedBuffer::kAlignment != 0) {
        StopBypassingCache();
    }
    // A ragged end (the last block's): its whole pages still go around the
    // cache, only the rest through it.
    const std::size_t whole = bytes.size() / AlignedBuffer::kAlignment * AlignedBuffer::kAlignment;
    if (whole == bytes.size()) {
        return WriteAll(bytes.data(), whole) ? SaveOutcome::Saved : OutcomeOfSystemError(errno);
    }
    if (whole > 0 && !WriteAll(bytes.data(), whole)) {
        return OutcomeOfSystemError(errno);
    }
    StopBypassingCache();
    return WriteAll(bytes.data() + whole, bytes.size() - whole) ? SaveOutcome::Saved
                                                                : OutcomeOfSystemError(errno);
}

SaveOutcome LinuxReplacementFile::Sync() {
    return ::fdatasync(handle_.Get()) == 0 ? SaveOutcome::Saved : OutcomeOfSystemError(errno);
}

SaveOutcome LinuxReplacementFile::Replace(const QByteArray& tempName) {
    const int folder = location_.folder.Get();
    const char* name = location_.name.constData();
    if (location_.exists) {
        const UniqueHandle earlierHeld = HoldEarlierText();
        if (::renameat2(folder, tempName.constData(), folder, name, RENAME_EXCHANGE) == 0) {
            return KeepExchange(tempName);
        }
        if (errno != ENOENT) {
            return errno == EINVAL || errno == ENOSYS ? PlainRename(tempName)
                                                      : OutcomeOfSystemError(errno);
        }
        // Deleted meanwhile, the target's name is free again: the new text takes it.
    }
    // A free name: taken only while it is still free.
    if (::renameat2(folder, tempName.constData(), folder, name, RENAME_NOREPLACE) == 0) {
        return SaveOutcome::Saved;
    }
    if (errno == EINVAL || errno == ENOSYS) {
        return PlainRename(tempName);
    }
    return errno == EEXIST ? SaveOutcome::TargetChanged : OutcomeOfSystemError(errno);
}

UniqueHandle LinuxReplacementFile::HoldEarlierText() const {
    UniqueHandle held(OpenRetrying(AT_FDCWD, HandlePath(location_.fileHandle.Get()).constData(),
                                   O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (held.IsOpen()) {
        // Not taken where a save in place holds the file: its lock serves as well.
        static_cast<void>(::flock(held.Get(), LOCK_SH | LOCK_NB));
    }
    return held;
}

SaveOutcome LinuxReplacementFile::KeepExchange(const QByteArray& tempName) {
    // The old file now has the temporary name: it must be the one checked.
    const int folder = location_.folder.Get();
    struct stat taken {};
    if (::fstatat(folder, tempName.constData(), &taken, AT_SYMLINK_NOFOLLOW) == 0 &&
        SameFile(taken, location_.file)) {
        RemoveEarlierText(tempName);
        return SaveOutcome::Saved;
    }
    ::renameat2(folder, tempName.constData(), folder, location_.name.constData(), RENAME_EXCHANGE);
    return SaveOutcome::TargetChanged;
}

SaveOutcome LinuxReplacementFile::PlainRename(const QByteArray& tempName) const {
    // A file system that cannot swap two names.
    const int folder = location_.folder.Get();
    return ::renameat(folder, tempName.constData(), folder, location_.name.constData()) == 0
               ? SaveOutcome::Saved
               : OutcomeOfSystemError(errno);
}

SaveOutcome LinuxReplacementFile::LinkUnnamed() {
    const QByteArray handlePath = HandlePath(handle_.Get());
    if (!location_.exists) {
        // A free name is taken in one step, and only while it is free: no
        // hidden name is ever made, so a kill leaves nothing behind.
        if (::linkat(AT_FDCWD, handlePath.constData(), location_.folder.Get(),
                     location_.name.constData(), AT_SYMLINK_FOLLOW) == 0) {
            return SaveOutcome::Saved;
        }
        return errno == EEXIST ? SaveOutcome::TargetChanged : OutcomeOfSystemError(errno);
    }
    for (int i = 0; i < kTempNameTries; ++i) {
        const QByteArray tempName = HiddenSaveNames::Make();
        if (::linkat(AT_FDCWD, handlePath.constData(), location_.folder.Get(), tempName.constData(),
                     AT_SYMLINK_FOLLOW) != 0) {
            if (errno == EEXIST) {
                continue;
            }
            return OutcomeOfSystemError(errno);
        }
        const SaveOutcome outcome = Replace(tempName);
        if (outcome != SaveOutcome::Saved) {
            RemoveOwnName(tempName);
        }
        return outcome;
    }
    return SaveOutcome::CannotWrite;
}

void LinuxReplacementFile::RemoveEarlierText(const QByteArray& tempName) {
    if (::unlinkat(location_.folder.Get(), tempName.constData(), 0) != 0 && errno != ENOENT) {
        leftBehind_ = tempName;
    }
}

bool LinuxReplacementFile::SyncFolder() const {
    const UniqueHandle folder(
        OpenRetrying(location_.folder.Get(), ".", O_RDONLY | O_DIRECTORY | O_NONBLOCK | O_CLOEXEC));
    if (!folder.IsOpen()) {
        // A folder that may be written but not read cannot be synced: the
        // system has not refused the names, only their sync.
        return errno == EACCES || errno == EPERM;
    }
    int synced = 0;
    do {
        synced = ::fsync(folder.Get());
    } while (synced != 0 && errno == EINTR);
    // EINVAL: a file system that has no sync for folders.
    return synced == 0 || errno == EINVAL;
}

bool LinuxReplacementFile::FolderStillNamed() const {
    struct stat named {};
    return ::stat(location_.folderPath.constData(), &named) == 0 &&
           SameFile(named, location_.folderInfo);
}

SaveOutcome LinuxReplacementFile::Commit() {
    // A folder renamed meanwhile would take the new file with it, and the
    // name the user chose would hold nothing.
    if (kind_ != Kind::InPlace && !FolderStillNamed()) {
        return SaveOutcome::TargetChanged;
    }
    SaveOutcome outcome = SaveOutcome::Saved;
    if (kind_ == Kind::Unnamed) {
        outcome = LinkUnnamed();
    } else if (kind_ == Kind::Named) {
        outcome = Replace(tempName_);
    }
    if (outcome != SaveOutcome::Saved) {
        return outcome;
    }
    committed_ = true;
    // The new name lasts only once the folder is on the disk; an earlier text
    // that stayed behind is an error of the same kind.
    const bool folderSynced = kind_ == Kind::InPlace || SyncFolder();
    return folderSynced && leftBehind_.isEmpty() ? SaveOutcome::Saved : SaveOutcome::NotDurable;
}

SaveOutcome LinuxReplacementFile::Abandon() {
    if (kind_ != Kind::InPlace || committed_) {
        return SaveOutcome::Saved;  // the target was never touched
    }
    if (!earlier_) {
        return SaveOutcome::PartlyWritten;
    }
    StopBypassingCache();
    const bool restored =
        ::ftruncate(handle_.Get(), 0) == 0 && ::lseek(handle_.Get(), 0, SEEK_SET) == 0 &&
        WriteAll(earlier_->constData(), static_cast<std::size_t>(earlier_->size())) &&
        ::fdatasync(handle_.Get()) == 0;
    return restored ? SaveOutcome::Saved : SaveOutcome::PartlyWritten;
}

QString LinuxReplacementFile::LeftBehind() const {
    return QFile::decodeName(leftBehind_);
}
