#include "cli/StreamOutput.h"

#include "cli/InterruptSignals.h"
#include "export/BlockPipeline.h"

#include <cerrno>
#include <memory>
#include <span>
#include <utility>

#include <unistd.h>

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
        const ssize_t written = ::write(fileHandle_, data, size);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            error_ = errno;
            return errno == EPIPE ? End::Closed : End::Failed;
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return End::Done;
}
