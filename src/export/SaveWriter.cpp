/*
 * Runs a save as a chain of steps, each of which can end it with its own outcome: inspect the
 * target, open the replacement, write the blocks, sync, commit. The Write overloads all narrow to
 * the one that takes a SavePath and a CancelCheck. Blocks reach the file through a sink that
 * WriteBlocks builds and WriteInBlocksOf calls, so cancelling, progress and write errors are
 * handled alike whether the blocks are formatted ahead or on the calling thread. Once the file is
 * open, a failure before Commit goes through Abandon.
 */
#include "export/SaveWriter.h"

#include "export/AlignedBuffer.h"
#include "export/BlockPipeline.h"
#include "export/LineFormatter.h"
#include "export/ReplacementFile.h"
#include "export/SaveTarget.h"

#include <algorithm>
#include <new>
#include <optional>
#include <system_error>
#include <utility>

namespace {

// An empty check means the save cannot be cancelled; calling an empty std::function would throw.
bool Asked(const SaveWriter::CancelCheck& cancelled) {
    return cancelled && cancelled();
}

// The check holds a reference, so `cancel` must outlive the write. Relaxed order is enough because
// only the flag's own value is read.
SaveWriter::CancelCheck CheckOf(const std::atomic<bool>& cancel) {
    return [&cancel] { return cancel.load(std::memory_order_relaxed); };
}

}  // namespace

SaveWriter::SaveWriter(std::vector<ResultStore::Span> spans, SaveKind kind, QByteArray domain,
                       LineEnding ending, Options options)
    : spans_(std::move(spans)),
      kind_(kind),
      domain_(std::move(domain)),
      ending_(ending),
      options_(std::move(options)) {
    // With a size of 0 the clamp in WriteBlocks would get a lower bound above its upper one, which
    // std::clamp does not allow.
    options_.blockBytes = std::max<std::size_t>(options_.blockBytes, 1);
}

SaveWriter SaveWriter::FromStore(const ResultStore& store, SaveKind kind, Options options) {
    return {store.Snapshot(), kind, store.Domain().toLatin1(), LineEnding::CrLf,
            std::move(options)};
}

std::int64_t SaveWriter::TotalBytes() const {
    return LineFormatter(spans_, kind_, domain_, ending_).TotalBytes();
}

SaveResult SaveWriter::Write(const QString& path, const std::atomic<bool>& cancel) const {
    return Write(path, CheckOf(cancel));
}

SaveResult SaveWriter::Write(const SavePath& path, const std::atomic<bool>& cancel) const {
    return Write(path, CheckOf(cancel));
}

SaveResult SaveWriter::Write(const QString& path, const CancelCheck& cancelled) const {
    const std::optional<SavePath> name = SavePath::FromText(path);
    return name ? Write(*name, cancelled) : SaveOutcome::NameNotUsable;
}

SaveResult SaveWriter::Write(const SavePath& path, const CancelCheck& cancelled) const {
    const SaveTarget target = SaveTarget::Inspect(path);
    if (target.Refusal() != SaveOutcome::Saved) {
        return target.Refusal();
    }
    // A cancel that came early ends the save before the target is opened.
    if (Asked(cancelled)) {
        return SaveOutcome::Cancelled;
    }
    const ReplacementFile::Opened opened =
        ReplacementFile::Open(target, /*bypassCache=*/true, options_.afterCheck);
    if (opened.outcome != SaveOutcome::Saved) {
        return opened.outcome;
    }
    // The outcome that stopped the write is reported only if Abandon succeeds; otherwise
    // PartlyWritten takes its place, since the state of the file then matters more than the first
    // reason.
    if (const SaveOutcome outcome = WriteAndSync(*opened.file, cancelled);
        outcome != SaveOutcome::Saved) {
        // Uncommitted, a new file goes away with `opened`; a file written in
        // place gets its earlier text back where it was kept.
        return opened.file->Abandon() == SaveOutcome::Saved ? outcome : SaveOutcome::PartlyWritten;
    }
    return Commit(*opened.file);
}

SaveOutcome SaveWriter::WriteAndSync(ReplacementFile& file, const CancelCheck& cancelled) const {
    if (const SaveOutcome outcome = WriteBlocks(file, cancelled); outcome != SaveOutcome::Saved) {
        return outcome;
    }
    // Asked before the sync too, so that a cancelled save does not wait for the disk.
    if (Asked(cancelled)) {
        return SaveOutcome::Cancelled;
    }
    if (const SaveOutcome outcome = file.Sync(); outcome != SaveOutcome::Saved) {
        return outcome;
    }
    // The last moment a cancel keeps the earlier file: the sync of a long text
    // can take seconds.
    return Asked(cancelled) ? SaveOutcome::Cancelled : SaveOutcome::Saved;
}

SaveResult SaveWriter::Commit(ReplacementFile& file) {
    const SaveOutcome outcome = file.Commit();
    if (outcome == SaveOutcome::NotDurable) {
        return {outcome, file.LeftBehind()};
    }
    return outcome;
}

void SaveWriter::ReportProgress(std::int64_t done, std::int64_t total) const {
    if (progress_) {
        progress_(done, total);
    }
}

SaveOutcome SaveWriter::WriteBlocks(ReplacementFile& file, const CancelCheck& cancelled) const {
    const std::int64_t total = TotalBytes();
    std::int64_t done = 0;
    // `done` grows only after a successful write, so progress leaves out a failed block and the
    // retry below can tell whether the file is still empty.
    const BlockSink sink = [&](std::span<const char> block) {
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
    // At full speed first: large blocks, a text longer than one formatted
    // ahead on a thread of its own.
    auto blockBytes = static_cast<std::size_t>(
        std::clamp<std::int64_t>(total, 1, static_cast<std::int64_t>(options_.blockBytes)));
    // With 8 MiB blocks, a 3 MiB text gets one 3 MiB block and no thread, while a 20 MiB text
    // keeps 8 MiB blocks and is formatted ahead. An empty text still asks for a block of 1 byte.
    bool formatAhead = total > static_cast<std::int64_t>(blockBytes);
    // Each retry shrinks the block, so the loop ends by a return at the latest when the smallest
    // size fails.
    for (;;) {
        try {
            return WriteInBlocksOf(blockBytes, formatAhead, sink);
        } catch (const std::bad_alloc&) {
        } catch (const std::system_error&) {  // no thread to format on
        }
        // Only an empty file can start over.
        if (done > 0 || blockBytes <= kSmallestBlockBytes) {
            return SaveOutcome::OutOfMemory;
        }
        // The retry needs one buffer and no thread, whichever of the two was lacking.
        formatAhead = false;
        // Halves the size and rounds it down to a multiple of the alignment, but not below the
        // smallest block. If the alignment is 4096, 20480 halves to 10240 and becomes 8192.
        blockBytes = std::max(kSmallestBlockBytes, blockBytes / 2 / AlignedBuffer::kAlignment *
                                                       AlignedBuffer::kAlignment);
    }
}

SaveOutcome SaveWriter::WriteInBlocksOf(std::size_t blockBytes, bool formatAhead,
                                        const BlockSink& sink) const {
    // A new formatter on each call makes a retry begin again at the first row.
    LineFormatter formatter(spans_, kind_, domain_, ending_);
    // Every block but the last is whole, as writes around the cache need.
    if (formatAhead) {
        // The pipeline takes the formatter over; an empty block from it marks the end of the text.
        BlockPipeline blocks(std::move(formatter), blockBytes, options_.allocate);
        for (std::span<const char> block = blocks.NextBlock(); !block.empty();
             block = blocks.NextBlock()) {
            if (const SaveOutcome outcome = sink(block); outcome != SaveOutcome::Saved) {
                return outcome;
            }
        }
        return SaveOutcome::Saved;
    }
    // One buffer serves every block, so the sink must be done with the bytes when it returns: the
    // next fill overwrites them.
    const AlignedBuffer buffer = options_.allocate(blockBytes);
    const std::span<char> block = buffer.Bytes().first(blockBytes);
    for (std::size_t bytes = formatter.FillExactly(block); bytes > 0;
         bytes = formatter.FillExactly(block)) {
        if (const SaveOutcome outcome = sink(block.first(bytes)); outcome != SaveOutcome::Saved) {
            return outcome;
        }
    }
    return SaveOutcome::Saved;
}
