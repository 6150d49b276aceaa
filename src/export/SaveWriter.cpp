#include "export/SaveWriter.h"

#include "export/BlockPipeline.h"
#include "export/LineFormatter.h"
#include "export/WriteBack.h"

#include <QFileInfo>
#include <QSaveFile>
#include <QStorageInfo>

#include <algorithm>
#include <utility>

namespace {

// Refusals that are known before anything is written.
SaveOutcome CheckTarget(const QString& path) {
    const QFileInfo target(path);
    if (target.isDir()) {
        return SaveOutcome::IsFolder;
    }
    if (!QFileInfo(target.absolutePath()).isDir()) {
        return SaveOutcome::NoFolder;
    }
    if (target.exists() && !target.isWritable()) {
        return SaveOutcome::NoPermission;
    }
    return SaveOutcome::Saved;
}

bool DiskHasRoomFor(const QString& path, std::int64_t bytes) {
    const QStorageInfo storage(QFileInfo(path).absolutePath());
    return !storage.isValid() || storage.bytesAvailable() >= bytes;
}

SaveOutcome DiagnoseOpenFailure(const QString& path) {
    if (!QFileInfo(QFileInfo(path).absolutePath()).isWritable()) {
        return SaveOutcome::NoPermission;
    }
    return DiskHasRoomFor(path, 1) ? SaveOutcome::CannotWrite : SaveOutcome::DiskFull;
}

SaveOutcome DiagnoseWriteFailure(const QSaveFile& file, std::int64_t bytesStillToWrite) {
    if (file.error() == QFileDevice::ResourceError ||
        !DiskHasRoomFor(file.fileName(), std::max<std::int64_t>(bytesStillToWrite, 1))) {
        return SaveOutcome::DiskFull;
    }
    return SaveOutcome::CannotWrite;
}

}  // namespace

SaveWriter::SaveWriter(std::vector<ResultStore::Run> runs, SaveKind kind, QByteArray domain)
    : runs_(std::move(runs)), kind_(kind), domain_(std::move(domain)) {}

SaveWriter SaveWriter::FromStore(const ResultStore& store, SaveKind kind) {
    return {store.Snapshot(), kind, store.Domain().toLatin1()};
}

std::int64_t SaveWriter::TotalBytes() const {
    return LineFormatter(runs_, kind_, domain_).TotalBytes();
}

SaveOutcome SaveWriter::Write(const QString& path, const std::atomic<bool>& cancel) const {
    QSaveFile file(path);
    if (const SaveOutcome refusal = CheckTarget(file.fileName()); refusal != SaveOutcome::Saved) {
        return refusal;
    }
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        return DiagnoseOpenFailure(file.fileName());
    }
    const SaveOutcome outcome = WriteBlocks(file, cancel);
    if (outcome != SaveOutcome::Saved) {
        // Without a commit the temporary file is removed and the target stays as it was.
        file.cancelWriting();
        return outcome;
    }
    return FinishFile(file);
}

SaveOutcome SaveWriter::WriteBlocks(QSaveFile& file, const std::atomic<bool>& cancel) const {
    LineFormatter formatter(runs_, kind_, domain_);
    const std::int64_t total = formatter.TotalBytes();
    BlockPipeline blocks(std::move(formatter), blockBytes_);
    WriteBack writeBack(file.handle());
    std::int64_t done = 0;
    for (std::span<const char> block = blocks.NextBlock(); !block.empty();
         block = blocks.NextBlock()) {
        if (cancel.load(std::memory_order_relaxed)) {
            return SaveOutcome::Cancelled;
        }
        const auto bytes = static_cast<qint64>(block.size());
        if (file.write(block.data(), bytes) != bytes) {
            return DiagnoseWriteFailure(file, total - done);
        }
        done += bytes;
        writeBack.Written(done);
        if (progress_) {
            progress_(done, total);
        }
    }
    return SaveOutcome::Saved;
}

SaveOutcome SaveWriter::FinishFile(QSaveFile& file) const {
    // commit() can report success although its own last flush failed
    // (QTBUG-75077), so the buffered bytes are flushed and checked first.
    if (!file.flush() || file.error() != QFileDevice::NoError) {
        const SaveOutcome failure = DiagnoseWriteFailure(file, 1);
        file.cancelWriting();
        return failure;
    }
    if (!file.commit()) {
        return DiagnoseWriteFailure(file, 0);
    }
    return SaveOutcome::Saved;
}
