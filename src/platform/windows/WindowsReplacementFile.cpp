#include "platform/windows/WindowsReplacementFile.h"

#include "export/ErrorOutcome.h"
#include "export/SaveTarget.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>

#include <windows.h>

#include <algorithm>
#include <utility>

namespace {

constexpr int kTempNameTries = 100;
constexpr DWORD kLargestWrite = DWORD{1} << 30;

std::wstring NativePath(const QString& path) {
    return QDir::toNativeSeparators(path).toStdWString();
}

// "folder\.vqXXXXXXXXXXXX.tmp" with random letters, beside the target: as
// long whatever the target's name is, so that a target whose name is as long
// as the system allows still has room beside it.
std::wstring TempPathFor(const QString& targetPath) {
    static constexpr char kLetters[] =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    const QFileInfo target(targetPath);
    QString name = target.absolutePath() + QStringLiteral("/.vq");
    for (int i = 0; i < 12; ++i) {
        name +=
            QLatin1Char(kLetters[QRandomGenerator::global()->bounded(int{sizeof kLetters} - 1)]);
    }
    return NativePath(name + QStringLiteral(".tmp"));
}

// Whether the existing target may be written: opened for writing and closed
// again at once, sharing everything, so that a read-only file or one that
// another program holds locked is refused before anything is made. The
// read-only attribute is read first: Wine, run by root, lets such a file be
// opened for writing where Windows refuses.
DWORD CheckWritable(const std::wstring& path) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) != 0) {
        return ERROR_ACCESS_DENIED;
    }
    const HANDLE handle = CreateFileW(path.c_str(), GENERIC_WRITE,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        return GetLastError();
    }
    ::CloseHandle(handle);
    return ERROR_SUCCESS;
}

HANDLE CreateTemp(const QString& targetPath, std::wstring& tempPath) {
    for (int i = 0; i < kTempNameTries; ++i) {
        tempPath = TempPathFor(targetPath);
        const HANDLE handle =
            CreateFileW(tempPath.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                        FILE_ATTRIBUTE_HIDDEN | FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
        if (handle != INVALID_HANDLE_VALUE || GetLastError() != ERROR_FILE_EXISTS) {
            return handle;
        }
    }
    return INVALID_HANDLE_VALUE;
}

HANDLE OpenInPlace(const std::wstring& targetPath) {
    return CreateFileW(targetPath.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                       TRUNCATE_EXISTING, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN,
                       nullptr);
}

SaveOutcome LastErrorOutcome() {
    return OutcomeOfSystemError(static_cast<int>(GetLastError()));
}

}  // namespace

WindowsReplacementFile::WindowsReplacementFile(void* handle, Kind kind, std::wstring targetPath,
                                               std::wstring tempPath, bool targetExists)
    : handle_(handle),
      kind_(kind),
      targetPath_(std::move(targetPath)),
      tempPath_(std::move(tempPath)),
      targetExists_(targetExists) {}

WindowsReplacementFile::~WindowsReplacementFile() {
    CloseHandle();
    if (kind_ == Kind::Temporary && !committed_) {
        DeleteFileW(tempPath_.c_str());
    }
}

void WindowsReplacementFile::CloseHandle() {
    if (handle_ != INVALID_HANDLE_VALUE) {
        ::CloseHandle(handle_);
        handle_ = INVALID_HANDLE_VALUE;
    }
}

ReplacementFile::Opened WindowsReplacementFile::Open(const SaveTarget& target,
                                                     bool /*bypassCache*/) {
    // A link to a file stands for that file, which is replaced; the link stays.
    const QFileInfo chosen(target.FilePath());
    const QString filePath = chosen.isSymLink() ? chosen.canonicalFilePath() : target.FilePath();
    const std::wstring targetPath = NativePath(filePath);
    if (target.Exists()) {
        if (const DWORD error = CheckWritable(targetPath); error != ERROR_SUCCESS) {
            return {OutcomeOfSystemError(static_cast<int>(error)), nullptr};
        }
    }
    std::wstring tempPath;
    Kind kind = Kind::Temporary;
    HANDLE handle = CreateTemp(filePath, tempPath);
    if (handle == INVALID_HANDLE_VALUE && GetLastError() == ERROR_ACCESS_DENIED &&
        target.Exists()) {
        // No file can be made in the folder, but the file itself may be written.
        kind = Kind::InPlace;
        handle = OpenInPlace(targetPath);
    }
    if (handle == INVALID_HANDLE_VALUE) {
        return {LastErrorOutcome(), nullptr};
    }
    return {SaveOutcome::Saved,
            std::unique_ptr<ReplacementFile>(new WindowsReplacementFile(
                handle, kind, targetPath, std::move(tempPath), target.Exists()))};
}

SaveOutcome WindowsReplacementFile::Write(std::span<const char> bytes) {
    while (!bytes.empty()) {
        const auto piece = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), kLargestWrite));
        DWORD written = 0;
        if (!WriteFile(handle_, bytes.data(), piece, &written, nullptr)) {
            return LastErrorOutcome();
        }
        if (written == 0) {
            return SaveOutcome::DiskFull;  // nothing taken and no error: no room
        }
        bytes = bytes.subspan(written);
    }
    return SaveOutcome::Saved;
}

unsigned long WindowsReplacementFile::MoveIntoPlace() const {
    // The new file takes the target's name visible, like any file.
    SetFileAttributesW(tempPath_.c_str(), FILE_ATTRIBUTE_NORMAL);
    if (targetExists_ && ReplaceFileW(targetPath_.c_str(), tempPath_.c_str(), nullptr,
                                      REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr)) {
        return ERROR_SUCCESS;
    }
    if (MoveFileExW(tempPath_.c_str(), targetPath_.c_str(),
                    MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        return ERROR_SUCCESS;
    }
    return GetLastError();
}

SaveOutcome WindowsReplacementFile::Sync() {
    return FlushFileBuffers(handle_) ? SaveOutcome::Saved : LastErrorOutcome();
}

SaveOutcome WindowsReplacementFile::Abandon() {
    // A file written in place was emptied when it was opened.
    return kind_ == Kind::InPlace && !committed_ ? SaveOutcome::PartlyWritten : SaveOutcome::Saved;
}

SaveOutcome WindowsReplacementFile::Commit() {
    CloseHandle();
    if (kind_ == Kind::InPlace) {
        committed_ = true;
        return SaveOutcome::Saved;
    }
    if (const DWORD error = MoveIntoPlace(); error != ERROR_SUCCESS) {
        return OutcomeOfSystemError(static_cast<int>(error));
    }
    committed_ = true;
    return SaveOutcome::Saved;
}
