#pragma once

#include "export/SaveKind.h"
#include "export/SaveOutcome.h"
#include "generation/ResultStore.h"

#include <QByteArray>
#include <QString>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

class QSaveFile;

// Writes the lines of a set of rows to a file without ever putting an earlier
// file at risk: the text goes into a temporary file beside the target, which
// replaces the target only once every byte is written and flushed. A failure or
// a cancel discards the temporary file and leaves the target as it was. The
// temporary file has a name of its own, so no other program opens the new
// file before it is complete.
class SaveWriter {
public:
    // Reported from the writing thread after each block: bytes written, bytes in all.
    using Progress = std::function<void(std::int64_t done, std::int64_t total)>;
    static constexpr std::size_t kDefaultBlockBytes = std::size_t{1} << 20;

    SaveWriter(std::vector<ResultStore::Run> runs, SaveKind kind, QByteArray domain);
    // The rows of `store` at the call.
    static SaveWriter FromStore(const ResultStore& store, SaveKind kind);

    std::int64_t TotalBytes() const;
    // Size of the blocks handed to the file; at least one longest line.
    void SetBlockBytes(std::size_t bytes) { blockBytes_ = bytes; }
    void SetProgress(Progress progress) { progress_ = std::move(progress); }

    // Writes the text to `path`. `cancel` is read between blocks; once it is
    // set the write stops with Cancelled.
    SaveOutcome Write(const QString& path, const std::atomic<bool>& cancel) const;

private:
    SaveOutcome WriteBlocks(QSaveFile& file, const std::atomic<bool>& cancel) const;
    SaveOutcome FinishFile(QSaveFile& file) const;

    std::vector<ResultStore::Run> runs_;
    SaveKind kind_;
    QByteArray domain_;
    std::size_t blockBytes_ = kDefaultBlockBytes;
    Progress progress_;
};
