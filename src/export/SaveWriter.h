#pragma once

#include "export/AlignedBuffer.h"
#include "export/LineEnding.h"
#include "export/SaveKind.h"
#include "export/SaveOutcome.h"
#include "export/SavePath.h"
#include "export/SaveResult.h"
#include "generation/ResultStore.h"

#include <QByteArray>
#include <QString>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

class ReplacementFile;

// How a save goes about its work; the defaults serve every program.
struct SaveWriterOptions {
    static constexpr std::size_t kDefaultBlockBytes = std::size_t{8} << 20;

    // Size of the blocks handed to the file (at least 1) while memory lasts.
    std::size_t blockBytes = kDefaultBlockBytes;
    // Called once the target has been checked and before it is opened.
    std::function<void()> afterCheck;
    BlockAllocator allocate = SystemBlockAllocator();
};

// The safe save: writes the lines of a set of rows to a file without ever
// putting an earlier file at risk. Synchronous, and free of widgets and of any
// event loop, so that the window (on a thread of its own) and the command-line
// tool call the same code:
//
//     SaveWriter writer({{0, firstAccount, count}}, SaveKind::MailboxAddresses,
//                       "qq.com", LineEnding::Lf);
//     const SaveResult result = writer.Write(path, stopRequested);  // std::atomic<bool>
//     if (result.Outcome() != SaveOutcome::Saved) { ... result.Message() ... }
//
// The rows are spans of consecutive accounts (any count). The text goes into a
// new file that has no name (or a temporary one) until every byte is written
// and on the disk; only then does it replace the target. A failure, a cancel,
// or the process being killed leaves the earlier file byte for byte as it was
// and no temporary file behind (after a kill -9 only where the system has
// unnamed files, as Linux does). A failure's reason comes from the error the
// system returned. A target that is not a regular file is refused untouched;
// see SaveTarget and ReplacementFile.
//
// A cancel is heeded up to the moment the new file takes the target's place,
// and no later: a save that has replaced its target reports Saved even where
// a cancel came while it did so, since the file then holds the new text.
//
// The text is written around the system's file cache where the file system
// allows it, in large aligned blocks. A text of one block is formatted on the
// calling thread (no thread is started); a longer one is formatted a few
// blocks ahead on a thread of its own, so that the disk, which is the limit,
// never waits for the formatting.
//
// Memory is a means, not a precondition: where the blocks cannot be had the
// save tries again with smaller ones, formatted on the calling thread, and
// fails with OutOfMemory only where not even small ones can be had. Every
// block is had before the first byte is written.
class SaveWriter {
public:
    // Reported from the writing thread after each block: bytes written, bytes in all.
    using Progress = std::function<void(std::int64_t done, std::int64_t total)>;
    // Asked between blocks; once it answers true the write stops with Cancelled.
    // An std::atomic<bool> set from a signal handler serves (see the overload).
    using CancelCheck = std::function<bool()>;

    using Options = SaveWriterOptions;
    static constexpr std::size_t kDefaultBlockBytes = Options::kDefaultBlockBytes;
    // The smallest block a save falls back to when memory is short.
    static constexpr std::size_t kSmallestBlockBytes = AlignedBuffer::kAlignment;

    SaveWriter(std::vector<ResultStore::Span> spans, SaveKind kind, QByteArray domain,
               LineEnding ending = LineEnding::CrLf, Options options = {});
    // The rows of `store` at the call, with CR LF line ends. Throws
    // std::bad_alloc where the rows' copy cannot be had.
    static SaveWriter FromStore(const ResultStore& store, SaveKind kind, Options options = {});

    std::int64_t TotalBytes() const;
    void SetProgress(Progress progress) { progress_ = std::move(progress); }

    // Writes the text to `path` (links are followed). A name from the window
    // is refused with NameNotUsable where its text stands for no one name of
    // the system; the bytes of a SavePath are used as they are.
    SaveResult Write(const SavePath& path, const CancelCheck& cancelled) const;
    SaveResult Write(const SavePath& path, const std::atomic<bool>& cancel) const;
    SaveResult Write(const QString& path, const CancelCheck& cancelled) const;
    SaveResult Write(const QString& path, const std::atomic<bool>& cancel) const;

private:
    // Takes one block of the text to the file.
    using BlockSink = std::function<SaveOutcome(std::span<const char> block)>;

    static SaveResult Commit(ReplacementFile& file);
    // Every block, then the sync; Saved where the file is ready to commit.
    SaveOutcome WriteAndSync(ReplacementFile& file, const CancelCheck& cancelled) const;
    SaveOutcome WriteBlocks(ReplacementFile& file, const CancelCheck& cancelled) const;
    // Throws std::bad_alloc where the blocks cannot be had, and
    // std::system_error where `formatAhead` finds no thread to format on.
    SaveOutcome WriteInBlocksOf(std::size_t blockBytes, bool formatAhead,
                                const BlockSink& sink) const;
    void ReportProgress(std::int64_t done, std::int64_t total) const;

    std::vector<ResultStore::Span> spans_;
    SaveKind kind_;
    QByteArray domain_;
    LineEnding ending_;
    Options options_;
    Progress progress_;
};
