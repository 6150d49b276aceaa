#pragma once

#include "export/AlignedBuffer.h"
#include "export/LineFormatter.h"

#include <array>
#include <condition_variable>
#include <cstddef>
#include <exception>
#include <mutex>
#include <span>
#include <thread>

// Formats the lines of a save into blocks on a thread of its own, a few blocks
// ahead of the caller, so that formatting the next block overlaps with writing
// the current one. Every block but the last holds exactly the block size (a
// line may run on into the next block) and starts on an aligned address, as
// writes that bypass the system's cache need.
//
// Every buffer is had before the thread starts: where one cannot be had the
// constructor throws std::bad_alloc, and where no thread can be started,
// std::system_error; either way before a line is formatted.
class BlockPipeline {
public:
    BlockPipeline(LineFormatter formatter, std::size_t blockBytes, const BlockAllocator& allocate);
    ~BlockPipeline();
    BlockPipeline(const BlockPipeline&) = delete;
    BlockPipeline& operator=(const BlockPipeline&) = delete;

    // The next block of text, valid until the next call; empty once every line
    // is out. Throws what the formatting thread could not get past (no memory).
    std::span<const char> NextBlock();

private:
    static constexpr std::size_t kBuffers = 3;

    static std::array<AlignedBuffer, kBuffers> MakeBuffers(const BlockAllocator& allocate,
                                                           std::size_t blockBytes);
    void Produce();
    bool WaitForFreeBuffer();

    LineFormatter formatter_;  // used by the formatting thread only
    const std::size_t blockBytes_;
    std::array<AlignedBuffer, kBuffers> buffers_;
    std::array<std::size_t, kBuffers> filled_{};  // bytes in each buffer

    std::mutex mutex_;  // guards the counters and flags below
    std::condition_variable changed_;
    std::size_t produced_ = 0;  // blocks filled so far
    std::size_t consumed_ = 0;  // blocks the caller has finished with
    bool holding_ = false;      // the caller holds block consumed_
    bool stopping_ = false;
    std::exception_ptr failure_;  // the formatting stopped on it
    std::thread thread_;          // last: starts once the rest is in place
};
