#include "platform/linux/LinuxReplacementFile.h"

#include "export/AlignedBuffer.h"
#include "export/SaveTarget.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr mode_t kNewFileMode = 0666;  // less the user's umask, as for any new file
constexpr int kTempNameTries = 100;

int OpenRetrying(const char* path, int flags, mode_t mode = 0) {
    int handle = -1;
    do {
        handle = ::open(path, flags, mode);
    } while (handle < 0 && errno == EINTR);
    return handle;
}

// Opens with O_DIRECT when asked, and again without it where the file system
// refuses O_DIRECT.
int OpenMaybeDirect(const char* path, int flags, bool bypassCache, mode_t mode = 0) {
    if (bypassCache) {
        const int handle = OpenRetrying(path, flags | O_DIRECT, mode);
        if (handle >= 0 || errno != EINVAL) {
            return handle;
        }
    }
    return OpenRetrying(path, flags, mode);
}

QByteArray FolderOf(const QByteArray& path) {
    return QFile::encodeName(QFileInfo(QFile::decodeName(path)).absolutePath());
}

// "folder/.name.XXXXXX" with random letters: a hidden name beside the target.
QByteArray TempPathFor(const QByteArray& targetPath) {
    static constexpr char kLetters[] =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    const QFileInfo target(QFile::decodeName(targetPath));
    QByteArray path = FolderOf(targetPath) + "/." + QFile::encodeName(target.fileName()) + '.';
    for (int i = 0; i < 6; ++i) {
        path += kLetters[QRandomGenerator::global()->bounded(int{sizeof kLetters} - 1)];
    }
    return path;
}

// Unnamed files are linked through /proc/self/fd, which must be there.
bool CanLinkUnnamedFiles() {
    return ::access("/proc/self/fd", X_OK) == 0;
}

int OpenNamedTemp(const QByteArray& targetPath, bool bypassCache, QByteArray& tempPath) {
    for (int i = 0; i < kTempNameTries; ++i) {
        tempPath = TempPathFor(targetPath);
        const int handle =
            OpenMaybeDirect(tempPath.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC,
                            bypassCache, kNewFileMode);
        if (handle >= 0 || errno != EEXIST) {
            return handle;
        }
    }
    return -1;
}

bool UnnamedFilesUnsupported(int error) {
    // EISDIR: a kernel that does not know O_TMPFILE sees only its O_DIRECTORY bit.
    return error == EOPNOTSUPP || error == EISDIR || error == ENOTSUP;
}

// The replaced file's owner, group and mode; a failure (not root, say) keeps
// the new file's own.
void CarryOverAttributes(int handle, const struct stat& old) {
    // glibc marks fchown as a result not to be ignored; a cast does not
    // silence that under _FORTIFY_SOURCE.
    [[maybe_unused]] const int ownerCarried = ::fchown(handle, old.st_uid, old.st_gid);
    static_cast<void>(::fchmod(handle, old.st_mode & 07777));
}

void SyncFolder(const QByteArray& folder) {
    const int handle = OpenRetrying(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle >= 0) {
        static_cast<void>(::fsync(handle));
        ::close(handle);
    }
}

}  // namespace

LinuxReplacementFile::LinuxReplacementFile(int handle, Kind kind, QByteArray targetPath,
                                           QByteArray tempPath, bool targetExists)
    : handle_(handle),
      kind_(kind),
      targetPath_(std::move(targetPath)),
      tempPath_(std::move(tempPath)),
      targetExists_(targetExists) {}

LinuxReplacementFile::~LinuxReplacementFile() {
    ::close(handle_);
    if (kind_ == Kind::Named && !committed_) {
        ::unlink(tempPath_.constData());
    }
}

ReplacementFile::Opened LinuxReplacementFile::Open(const SaveTarget& target, bool bypassCache) {
    const QByteArray path = QFile::encodeName(target.FilePath());
    struct stat old {};
    if (target.Exists()) {
        // A file that may not be written is not replaced either.
        if (::stat(path.constData(), &old) != 0 || ::access(path.constData(), W_OK) != 0) {
            return {OutcomeOfSystemError(errno), nullptr};
        }
    }
    Kind kind = Kind::Unnamed;
    QByteArray tempPath;
    int handle = -1;
    if (CanLinkUnnamedFiles()) {
        handle = OpenMaybeDirect(FolderOf(path).constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC,
                                 bypassCache, kNewFileMode);
    } else {
        errno = EOPNOTSUPP;
    }
    if (handle < 0 && UnnamedFilesUnsupported(errno)) {
        kind = Kind::Named;
        handle = OpenNamedTemp(path, bypassCache, tempPath);
    }
    if (handle < 0 && (errno == EACCES || errno == EPERM) && target.Exists()) {
        // No file can be made in the folder, but the file itself may be written.
        kind = Kind::InPlace;
        handle = OpenMaybeDirect(path.constData(), O_WRONLY | O_TRUNC | O_CLOEXEC, bypassCache);
    }
    if (handle < 0) {
        return {OutcomeOfSystemError(errno), nullptr};
    }
    if (target.Exists() && kind != Kind::InPlace) {
        CarryOverAttributes(handle, old);
    }
    return {SaveOutcome::Saved, std::unique_ptr<ReplacementFile>(new LinuxReplacementFile(
                                    handle, kind, path, std::move(tempPath), target.Exists()))};
}

void LinuxReplacementFile::StopBypassingCache() {
    const int flags = ::fcntl(handle_, F_GETFL);
    if (flags >= 0 && (flags & O_DIRECT) != 0) {
        static_cast<void>(::fcntl(handle_, F_SETFL, flags & ~O_DIRECT));
    }
}

bool LinuxReplacementFile::WriteAll(const char* bytes, std::size_t size) {
    while (size > 0) {
        const ssize_t written = ::write(handle_, bytes, size);
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written < 0 && errno == EINVAL && (::fcntl(handle_, F_GETFL) & O_DIRECT) != 0) {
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
    if (start % AlignedBuffer::kAlignment != 0 || bytes.size() % AlignedBuffer::kAlignment != 0) {
        StopBypassingCache();
    }
    return WriteAll(bytes.data(), bytes.size()) ? SaveOutcome::Saved : OutcomeOfSystemError(errno);
}

int LinuxReplacementFile::LinkUnnamed() const {
    char handlePath[32];
    std::snprintf(handlePath, sizeof handlePath, "/proc/self/fd/%d", handle_);
    if (!targetExists_) {
        // A new name is linked straight; someone may have made it meanwhile.
        if (::linkat(AT_FDCWD, handlePath, AT_FDCWD, targetPath_.constData(), AT_SYMLINK_FOLLOW) ==
            0) {
            return 0;
        }
        if (errno != EEXIST) {
            return errno;
        }
    }
    for (int i = 0; i < kTempNameTries; ++i) {
        const QByteArray tempPath = TempPathFor(targetPath_);
        if (::linkat(AT_FDCWD, handlePath, AT_FDCWD, tempPath.constData(), AT_SYMLINK_FOLLOW) !=
            0) {
            if (errno == EEXIST) {
                continue;
            }
            return errno;
        }
        if (::rename(tempPath.constData(), targetPath_.constData()) != 0) {
            const int error = errno;
            ::unlink(tempPath.constData());
            return error;
        }
        return 0;
    }
    return EEXIST;
}

SaveOutcome LinuxReplacementFile::Commit() {
    if (::fdatasync(handle_) != 0) {
        return OutcomeOfSystemError(errno);
    }
    int error = 0;
    if (kind_ == Kind::Unnamed) {
        error = LinkUnnamed();
    } else if (kind_ == Kind::Named &&
               ::rename(tempPath_.constData(), targetPath_.constData()) != 0) {
        error = errno;
    }
    if (error != 0) {
        return OutcomeOfSystemError(error);
    }
    committed_ = true;
    if (kind_ != Kind::InPlace) {
        SyncFolder(FolderOf(targetPath_));
    }
    return SaveOutcome::Saved;
}
