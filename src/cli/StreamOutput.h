#pragma once

#include "export/LineFormatter.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>

// Writes the lines of a formatter to a standard stream, block by block: the next block is formatted
// on another thread while the current one is written. Short of memory or of a
// thread, it formats small blocks on the calling thread instead; where not
// even those can be had, it fails with ENOMEM.
class StreamOutput {
public:
    enum class End {
        Done,         // every line is out
        Closed,       // the reader went away (a closed pipe)
        Interrupted,  // the cancel flag was set
        Failed,       // any other write error; see Error()
    };
    // Bytes written so far; called after each block.
    using Progress = std::function<void(std::int64_t bytesDone)>;

    StreamOutput(int fileHandle, LineFormatter formatter, std::size_t blockBytes);
    void SetProgress(Progress progress) { progress_ = std::move(progress); }

    End Write(const std::atomic<bool>& cancel);
    // The system's error code of a failed write.
    int Error() const { return error_; }

private:
    // The block size when memory is short.
    static constexpr std::size_t kSmallBlockBytes = std::size_t{64} << 10;

    End WriteOnThisThread(const std::atomic<bool>& cancel);
    End OutOfMemory();
    // Writes one block and reports the bytes written so far.
    End WriteCounted(std::span<const char> block, const std::atomic<bool>& cancel);
    End WriteBlock(const char* data, std::size_t size, const std::atomic<bool>& cancel);

    const int fileHandle_;
    LineFormatter formatter_;
    const std::size_t blockBytes_;
    Progress progress_;
    std::int64_t done_ = 0;
    int error_ = 0;
};
