#include "export/SaveWriter.h"

#include "export/AlignedBuffer.h"
#include "export/BlockPipeline.h"
#include "export/LineFormatter.h"
#include "export/ReplacementFile.h"
#include "export/SaveTarget.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace {

bool Asked(const SaveWriter::CancelCheck& cancelled) {
    return cancelled && cancelled();
}

SaveWriter::CancelCheck CheckOf(const std::atomic<bool>& cancel) {
    return [&cancel] { return cancel.load(std::memory_order_relaxed); };
}

}  // namespace

SaveWriter::SaveWriter(std::vector<ResultStore::Span> spans, SaveKind kind, QByteArray domain,
                       LineEnding ending)
    : spans_(std::move(spans)), kind_(kind), domain_(std::move(domain)), ending_(ending) {}

SaveWriter SaveWriter::FromStore(const ResultStore& store, SaveKind kind) {
    return {store.Snapshot(), kind, store.Domain().toLatin1()};
}

std::int64_t SaveWriter::TotalBytes() const {
    return LineFormatter(spans_, kind_, domain_, ending_).TotalBytes();
}

SaveOutcome SaveWriter::Write(const QString& path, const std::atomic<bool>& cancel) const {
    return Write(path, CheckOf(cancel));
}

SaveOutcome SaveWriter::Write(const SavePath& path, const std::atomic<bool>& cancel) const {
    return Write(path, CheckOf(cancel));
}

SaveOutcome SaveWriter::Write(const QString& path, const CancelCheck& cancelled) const {
    const std::optional<SavePath> name = SavePath::FromText(path);
    return name ? Write(*name, cancelled) : SaveOutcome::NameNotUsable;
}

SaveOutcome SaveWriter::Write(const SavePath& path, const CancelCheck& cancelled) const {
    const SaveTarget target = SaveTarget::Inspect(path);
    if (target.Refusal() != SaveOutcome::Saved) {
        return target.Refusal();
    }
    if (Asked(cancelled)) {
        return SaveOutcome::Cancelled;
    }
    const ReplacementFile::Opened opened =
        ReplacementFile::Open(target, /*bypassCache=*/true, checked_);
    if (opened.outcome != SaveOutcome::Saved) {
        return opened.outcome;
    }
    // Uncommitted, the new file goes away with `opened` and the target stays as it was.
    if (const SaveOutcome outcome = WriteBlocks(*opened.file, cancelled);
        outcome != SaveOutcome::Saved) {
        return outcome;
    }
    if (Asked(cancelled)) {
        return SaveOutcome::Cancelled;
    }
    if (const SaveOutcome outcome = opened.file->Sync(); outcome != SaveOutcome::Saved) {
        return outcome;
    }
    // The last moment a cancel keeps the earlier file: the sync of a long text
    // can take seconds.
    if (Asked(cancelled)) {
        return SaveOutcome::Cancelled;
    }
    return opened.file->Commit();
}

void SaveWriter::ReportProgress(std::int64_t done, std::int64_t total) const {
    if (progress_) {
        progress_(done, total);
    }
}

SaveOutcome SaveWriter::WriteBlocks(ReplacementFile& file, const CancelCheck& cancelled) const {
    LineFormatter formatter(spans_, kind_, domain_, ending_);
    const std::int64_t total = formatter.TotalBytes();
    const auto blockBytes = static_cast<std::size_t>(
        std::clamp<std::int64_t>(total, 1, static_cast<std::int64_t>(blockBytes_)));
    const auto writeBlock = [&](std::span<const char> block, std::int64_t& done) {
        if (Asked(cancelled)) {
            return SaveOutcome::Cancelled;
        }
        if (const SaveOutcome outcome = file.Write(block); outcome != SaveOutcome::Saved) {
            return outcome;
        }
        done += static_cast<std::int64_t>(block.size());
        ReportProgress(done, total);
        return SaveOutcome::Saved;
    };
    std::int64_t done = 0;
    // Every block but the last is whole, as writes around the cache need.
    if (total <= static_cast<std::int64_t>(blockBytes)) {
        const AlignedBuffer buffer(blockBytes);
        const std::span<char> block = buffer.Bytes().first(blockBytes);
        const std::size_t bytes = formatter.FillExactly(block);
        return bytes == 0 ? SaveOutcome::Saved : writeBlock(block.first(bytes), done);
    }
    BlockPipeline blocks(std::move(formatter), blockBytes);
    for (std::span<const char> block = blocks.NextBlock(); !block.empty();
         block = blocks.NextBlock()) {
        if (const SaveOutcome outcome = writeBlock(block, done); outcome != SaveOutcome::Saved) {
            return outcome;
        }
    }
    return SaveOutcome::Saved;
}
