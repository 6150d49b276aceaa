#pragma once

#include "export/LineFormatter.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>

// Writes the lines of a formatter to a standard stream, block by block: the next block is formatted
// on another thread while the current one is written.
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
    End WriteBlock(const char* data, std::size_t size, const std::atomic<bool>& cancel);

    const int fileHandle_;
    LineFormatter formatter_;
    const std::size_t blockBytes_;
    Progress progress_;
    int error_ = 0;
};
