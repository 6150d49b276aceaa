#include "export/BlockPipeline.h"

#include <algorithm>
#include <utility>

BlockPipeline::BlockPipeline(LineFormatter formatter, std::size_t blockBytes,
                             const BlockAllocator& allocate)
    : formatter_(std::move(formatter)),
      blockBytes_(std::max<std::size_t>(blockBytes, 1)),
      buffers_(MakeBuffers(allocate, blockBytes_)),
      thread_(&BlockPipeline::Produce, this) {}

std::array<AlignedBuffer, BlockPipeline::kBuffers> BlockPipeline::MakeBuffers(
    const BlockAllocator& allocate, std::size_t blockBytes) {
    static_assert(kBuffers == 3);
    // In order: where a later one cannot be had, the earlier ones go again.
    return {allocate(blockBytes), allocate(blockBytes), allocate(blockBytes)};
}

BlockPipeline::~BlockPipeline() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    thread_.join();
}

bool BlockPipeline::WaitForFreeBuffer() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return stopping_ || produced_ - consumed_ < kBuffers; });
    return !stopping_;
}

void BlockPipeline::Produce() {
    std::size_t bytes = 1;
    while (bytes != 0 && WaitForFreeBuffer()) {
        // The buffer is free: the caller neither holds it nor will read it
        // before produced_ moves past it.
        const std::size_t slot = produced_ % kBuffers;
        std::exception_ptr failure;
        try {
            bytes = formatter_.FillExactly(buffers_[slot].Bytes().first(blockBytes_));
        } catch (...) {  // no room for the formatter's own lines: the caller hears of it
            failure = std::current_exception();
            bytes = 0;
        }
        filled_[slot] = bytes;
        {
            const std::lock_guard lock(mutex_);
            failure_ = failure;
            ++produced_;
        }
        changed_.notify_all();
    }
}

std::span<const char> BlockPipeline::NextBlock() {
    std::unique_lock lock(mutex_);
    if (holding_) {
        ++consumed_;
        holding_ = false;
        changed_.notify_all();
    }
    changed_.wait(lock, [this] { return produced_ > consumed_; });
    const std::size_t slot = consumed_ % kBuffers;
    if (filled_[slot] == 0) {
        if (failure_) {
            std::rethrow_exception(failure_);
        }
        return {};
    }
    holding_ = true;
    return buffers_[slot].Bytes().first(filled_[slot]);
}
