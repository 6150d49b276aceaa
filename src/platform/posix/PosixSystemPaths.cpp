#include "export/SystemPaths.h"

#include "export/ErrorOutcome.h"

#include <QFile>
#include <QStringList>

#include <cerrno>
#include <climits>
#include <memory>
#include <optional>

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool IsUtf8(const QByteArray& bytes) {
    return QString::fromUtf8(bytes).toUtf8() == bytes;
}

struct CloseFolder {
    void operator()(DIR* folder) const { ::closedir(folder); }
};

// True where `folder` holds an entry whose bytes are not UTF-8 and that reads
// as `name` once its bad bytes are shown as U+FFFD.
bool HasLookAlike(const QByteArray& folder, const QString& name) {
    const std::unique_ptr<DIR, CloseFolder> entries(
        ::opendir(folder.isEmpty() ? "/" : folder.constData()));
    if (!entries) {
        return false;
    }
    while (const dirent* entry = ::readdir(entries.get())) {
        const QByteArray bytes(entry->d_name);
        if (!IsUtf8(bytes) && QFile::decodeName(bytes) == name) {
            return true;
        }
    }
    return false;
}

// The working folder's name; nothing where it has none (it was deleted, or
// lies outside the process's root) or one too long to be had.
std::optional<QByteArray> WorkingFolder() {
    QByteArray folder(PATH_MAX, Qt::Uninitialized);
    if (::getcwd(folder.data(), static_cast<std::size_t>(folder.size())) == nullptr ||
        folder[0] != '/') {
        return std::nullopt;
    }
    return QByteArray(folder.constData());
}

QByteArray FolderOf(const QByteArray& path) {
    const qsizetype slash = path.lastIndexOf('/');
    return slash <= 0 ? QByteArray("/") : path.left(slash);
}

bool IsFolder(const QByteArray& path) {
    struct stat info {};
    return ::stat(path.constData(), &info) == 0 && S_ISDIR(info.st_mode);
}

// A link whose target does not exist: when the target's folder is missing the
// name leads nowhere, otherwise it leads to no regular file.
SaveOutcome DanglingLinkRefusal(const QByteArray& link) {
    QByteArray target(PATH_MAX, Qt::Uninitialized);
    const ssize_t length = ::readlink(link.constData(), target.data(), target.size());
    if (length <= 0 || length >= target.size()) {
        return SaveOutcome::NotRegularFile;
    }
    target.truncate(length);
    if (!target.startsWith('/')) {
        target = FolderOf(link) + '/' + target;
    }
    return IsFolder(FolderOf(target)) ? SaveOutcome::NotRegularFile : SaveOutcome::NoFolder;
}

}  // namespace

bool MayNameUndecodableFile(const QString& absolutePath) {
    QString folder;
    for (const QString& part : absolutePath.split(u'/')) {
        if (part.contains(QChar::ReplacementCharacter) &&
            HasLookAlike(QFile::encodeName(folder), part)) {
            return true;
        }
        folder += (folder.endsWith(u'/') ? QString() : QStringLiteral("/")) + part;
    }
    return false;
}

std::optional<SavePath> AbsoluteSavePath(const SavePath& path) {
    if (path.Native().startsWith('/')) {
        return path;
    }
    const std::optional<QByteArray> folder = WorkingFolder();
    if (!folder) {
        return std::nullopt;
    }
    return SavePath::FromNative(*folder + '/' + path.Native());
}

SaveOutcome LookAtSaveTarget(const SavePath& path, bool& exists) {
    const QByteArray& name = path.Native();
    exists = false;
    if (!IsFolder(FolderOf(name))) {
        return SaveOutcome::NoFolder;
    }
    struct stat info {};
    if (::lstat(name.constData(), &info) != 0) {
        return errno == ENOENT ? SaveOutcome::Saved : OutcomeOfSystemError(errno);
    }
    if (S_ISLNK(info.st_mode) && ::stat(name.constData(), &info) != 0) {
        return DanglingLinkRefusal(name);
    }
    exists = true;
    if (S_ISDIR(info.st_mode)) {
        return SaveOutcome::IsFolder;
    }
    return S_ISREG(info.st_mode) ? SaveOutcome::Saved : SaveOutcome::NotRegularFile;
}
