#include "export/QtReplacementFile.h"

#include "export/SaveTarget.h"

#include <QFileInfo>

namespace {

SaveOutcome OutcomeOfFileError(const QFileDevice& file) {
    switch (file.error()) {
        case QFileDevice::ResourceError:
            return SaveOutcome::DiskFull;
        case QFileDevice::PermissionsError:
            return SaveOutcome::NoPermission;
        default:
            return SaveOutcome::CannotWrite;
    }
}

}  // namespace

QtReplacementFile::QtReplacementFile(const QString& path) : file_(path) {
    // An existing file in a folder where no temporary file can be made is
    // written in place.
    file_.setDirectWriteFallback(true);
}

ReplacementFile::Opened QtReplacementFile::Open(const SaveTarget& target, bool /*bypassCache*/) {
    if (target.Exists() && !QFileInfo(target.FilePath()).isWritable()) {
        return {SaveOutcome::NoPermission, nullptr};
    }
    std::unique_ptr<QtReplacementFile> file(new QtReplacementFile(target.FilePath()));
    if (!file->file_.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        return {OutcomeOfFileError(file->file_), nullptr};
    }
    return {SaveOutcome::Saved, std::move(file)};
}

SaveOutcome QtReplacementFile::Write(std::span<const char> bytes) {
    const auto size = static_cast<qint64>(bytes.size());
    return file_.write(bytes.data(), size) == size ? SaveOutcome::Saved : OutcomeOfFileError(file_);
}

SaveOutcome QtReplacementFile::Sync() {
    // commit() can report success although its own last flush failed
    // (QTBUG-75077), so the buffered bytes are flushed and checked first.
    if (!file_.flush() || file_.error() != QFileDevice::NoError) {
        const SaveOutcome failure = OutcomeOfFileError(file_);
        file_.cancelWriting();
        return failure;
    }
    return SaveOutcome::Saved;
}

SaveOutcome QtReplacementFile::Commit() {
    return file_.commit() ? SaveOutcome::Saved : OutcomeOfFileError(file_);
}
