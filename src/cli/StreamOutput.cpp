#include "cli/StreamOutput.h"

#include "cli/InterruptSignals.h"
#include "cli/StandardStreams.h"
#include "export/BlockPipeline.h"

#include <memory>
#include <span>
#include <utility>

StreamOutput::StreamOutput(int fileHandle, LineFormatter formatter, std::size_t blockBytes)
    : fileHandle_(fileHandle), formatter_(std::move(formatter)), blockBytes_(blockBytes) {}

StreamOutput::End StreamOutput::Write(const std::atomic<bool>& cancel) {
    std::unique_ptr<BlockPipeline> blocks;
    {
        // The formatting thread must not take the signal meant to break a write.
        const InterruptSignals::KeptFromNewThreads keptAway;
        blocks = std::make_unique<BlockPipeline>(std::move(formatter_), blockBytes_);
    }
    std::int64_t done = 0;
    for (std::span<const char> block = blocks->NextBlock(); !block.empty();
         block = blocks->NextBlock()) {
        if (const End end = WriteBlock(block.data(), block.size(), cancel); end != End::Done) {
            return end;
        }
        done += static_cast<std::int64_t>(block.size());
        if (progress_) {
            progress_(done);
        }
    }
    return End::Done;
}

StreamOutput::End StreamOutput::WriteBlock(const char* data, std::size_t size,
                                           const std::atomic<bool>& cancel) {
    while (size > 0) {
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
