/*
 * Sends formatted lines to a stream in blocks and reports how it ended. Write takes blocks from a
 * BlockPipeline, or formats them itself in WriteOnThisThread when the pipeline cannot be set up.
 * Both paths pass each block through WriteCounted, which adds up the bytes and calls the progress
 * function, and WriteBlock, which repeats partial writes and watches the cancel flag. The first
 * result other than Done ends the run.
 */
#include "cli/StreamOutput.h"

#include "cli/InterruptSignals.h"
#include "cli/StandardStreams.h"
#include "export/AlignedBuffer.h"
#include "export/BlockPipeline.h"

#include <algorithm>
#include <cerrno>
#include <memory>
#include <new>
#include <span>
#include <system_error>
#include <utility>

StreamOutput::StreamOutput(int fileHandle, LineFormatter formatter, std::size_t blockBytes)
    : fileHandle_(fileHandle), formatter_(std::move(formatter)), blockBytes_(blockBytes) {}

StreamOutput::End StreamOutput::Write(const std::atomic<bool>& cancel) {
    std::unique_ptr<BlockPipeline> blocks;
    try {
        // The formatting thread must not take the signal meant to break a write.
        const InterruptSignals::KeptFromNewThreads keptAway;
        blocks = std::make_unique<BlockPipeline>(formatter_, blockBytes_, SystemBlockAllocator());
    } catch (const std::bad_alloc&) {
        // Falling back is possible only here, while no block has been written; once the pipeline
        // delivers, a lack of memory ends the run, since starting over would repeat lines.
        return WriteOnThisThread(cancel);
    } catch (const std::system_error&) {  // no thread to format on
        return WriteOnThisThread(cancel);
    }
    try {
        // An empty block marks the end of the lines.
        for (std::span<const char> block = blocks->NextBlock(); !block.empty();
             block = blocks->NextBlock()) {
            if (const End end = WriteCounted(block, cancel); end != End::Done) {
                return end;
            }
        }
    } catch (const std::bad_alloc&) {
        return OutOfMemory();
    }
    return End::Done;
}

StreamOutput::End StreamOutput::WriteOnThisThread(const std::atomic<bool>& cancel) {
    try {
        const std::size_t blockBytes = std::min(blockBytes_, kSmallBlockBytes);
        const AlignedBuffer buffer(blockBytes);
        // The buffer's size is rounded up to a multiple of 4096, so it is cut back to the size
        // asked for: 5000 bytes would get a buffer of 8192.
        const std::span<char> block = buffer.Bytes().first(blockBytes);
        for (std::size_t bytes = formatter_.FillExactly(block); bytes > 0;
             bytes = formatter_.FillExactly(block)) {
            if (const End end = WriteCounted(block.first(bytes), cancel); end != End::Done) {
                return end;
            }
        }
    } catch (const std::bad_alloc&) {
        return OutOfMemory();
    }
    return End::Done;
}

StreamOutput::End StreamOutput::OutOfMemory() {
    // Set by hand, so that Error() holds a system code just as after a failed write.
    error_ = ENOMEM;
    return End::Failed;
}

StreamOutput::End StreamOutput::WriteCounted(std::span<const char> block,
                                             const std::atomic<bool>& cancel) {
    if (const End end = WriteBlock(block.data(), block.size(), cancel); end != End::Done) {
        return end;
    }
    // Counted only once the whole block is out; a block broken off midway is not reported.
    done_ += static_cast<std::int64_t>(block.size());
    if (progress_) {
        progress_(done_);
    }
    return End::Done;
}

StreamOutput::End StreamOutput::WriteBlock(const char* data, std::size_t size,
                                           const std::atomic<bool>& cancel) {
    while (size > 0) {
        // Read before every write, also between the parts of one block. Relaxed order is enough,
        // as no other data depends on the flag.
        if (cancel.load(std::memory_order_relaxed)) {
            return End::Interrupted;
        }
        const StreamWrite step = WriteToStream(fileHandle_, data, size);
        switch (step.status) {
            case StreamWrite::Status::Written:
                data += step.bytes;
                size -= step.bytes;
                break;
            case StreamWrite::Status::Interrupted:
                // Nothing was taken, so data and size stay; the loop first looks at the flag,
                // which the signal may have set, and otherwise tries again.
                break;
            case StreamWrite::Status::Closed:
                error_ = step.error;
                return End::Closed;
            case StreamWrite::Status::Failed:
                error_ = step.error;
                return End::Failed;
        }
    }
    return End::Done;
}
