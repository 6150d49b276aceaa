#include "export/SaveWriter.h"

#include "export/AlignedBuffer.h"
#include "export/LineFormatter.h"
#include "export/ReplacementFile.h"
#include "export/SaveTarget.h"

#include <algorithm>
#include <utility>

SaveWriter::SaveWriter(std::vector<ResultStore::Run> runs, SaveKind kind, QByteArray domain,
                       LineEnding ending)
    : runs_(std::move(runs)), kind_(kind), domain_(std::move(domain)), ending_(ending) {}

SaveWriter SaveWriter::FromStore(const ResultStore& store, SaveKind kind) {
    return {store.Snapshot(), kind, store.Domain().toLatin1()};
}

std::int64_t SaveWriter::TotalBytes() const {
    return LineFormatter(runs_, kind_, domain_, ending_).TotalBytes();
}

SaveOutcome SaveWriter::Write(const QString& path, const std::atomic<bool>& cancel) const {
    return Write(path, [&cancel] { return cancel.load(std::memory_order_relaxed); });
}

SaveOutcome SaveWriter::Write(const QString& path, const CancelCheck& cancelled) const {
    const SaveTarget target = SaveTarget::Inspect(path);
    if (target.Refusal() != SaveOutcome::Saved) {
        return target.Refusal();
    }
    const ReplacementFile::Opened opened = ReplacementFile::Open(target, /*bypassCache=*/true);
    if (opened.outcome != SaveOutcome::Saved) {
        return opened.outcome;
    }
    const SaveOutcome outcome = WriteBlocks(*opened.file, cancelled);
    // Uncommitted, the new file goes away with `opened` and the target stays as it was.
    return outcome == SaveOutcome::Saved ? opened.file->Commit() : outcome;
}

SaveOutcome SaveWriter::WriteBlocks(ReplacementFile& file, const CancelCheck& cancelled) const {
    LineFormatter formatter(runs_, kind_, domain_, ending_);
    const std::int64_t total = formatter.TotalBytes();
    const auto blockBytes = static_cast<std::size_t>(
        std::clamp<std::int64_t>(total, 1, static_cast<std::int64_t>(blockBytes_)));
    const AlignedBuffer buffer(blockBytes);
    const std::span<char> block = buffer.Bytes().first(blockBytes);
    std::int64_t done = 0;
    // Every block but the last is whole, as writes around the cache need.
    for (std::size_t bytes = formatter.FillExactly(block); bytes != 0;
         bytes = formatter.FillExactly(block)) {
        if (cancelled && cancelled()) {
            return SaveOutcome::Cancelled;
        }
        if (const SaveOutcome outcome = file.Write(block.first(bytes));
            outcome != SaveOutcome::Saved) {
            return outcome;
        }
        done += static_cast<std::int64_t>(bytes);
        if (progress_) {
            progress_(done, total);
        }
    }
    return SaveOutcome::Saved;
}
