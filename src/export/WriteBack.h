#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>

// Starts putting the bytes written to a file on the disk while the writer goes
// on, on a thread of its own: the sync before the file replaces its target
// then waits only for the tail, and the writer never waits for the disk.
// Only a hint to the system; where it has no such call, nothing happens.
class WriteBack {
public:
    explicit WriteBack(int fileHandle);
    // Stops at once; what was not yet handed to the disk is left to the sync.
    ~WriteBack();
    WriteBack(const WriteBack&) = delete;
    WriteBack& operator=(const WriteBack&) = delete;

    // The file now holds `endOffset` bytes written in order from its start.
    void Written(std::int64_t endOffset);

private:
    void Run();

    const int fileHandle_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::int64_t written_ = 0;
    bool stopping_ = false;
    std::thread thread_;
};
