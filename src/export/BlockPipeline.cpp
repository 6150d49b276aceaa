#include "export/BlockPipeline.h"

#include <algorithm>
#include <utility>

BlockPipeline::BlockPipeline(LineFormatter formatter, std::size_t blockBytes)
    : formatter_(std::move(formatter)),
      blockBytes_(std::max<std::size_t>(blockBytes, 1)),
      thread_(&BlockPipeline::Produce, this) {}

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
    for (auto& buffer : buffers_) {
        buffer.emplace(blockBytes_);
    }
    std::size_t bytes = 1;
    while (bytes != 0 && WaitForFreeBuffer()) {
        // The buffer is free: the caller neither holds it nor will read it
        // before produced_ moves past it.
        const std::size_t slot = produced_ % kBuffers;
        bytes = formatter_.FillExactly(buffers_[slot]->Bytes().first(blockBytes_));
        filled_[slot] = bytes;
        {
            const std::lock_guard lock(mutex_);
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
        return {};
    }
    holding_ = true;
    return buffers_[slot]->Bytes().first(filled_[slot]);
}
