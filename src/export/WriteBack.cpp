/*
 * On Linux, keeps a worker thread that asks the kernel to start writing out new parts of the file.
 * Written publishes the latest end offset under the mutex, and Run wakes to hand over what was
 * added since its last call. The destructor sets the stop flag, wakes the worker and joins it.
 */
#include "export/WriteBack.h"

#include <QtGlobal>

#ifdef Q_OS_LINUX
#include <fcntl.h>
#endif

WriteBack::WriteBack(int fileHandle) : fileHandle_(fileHandle) {
#ifdef Q_OS_LINUX
    if (fileHandle_ >= 0) {
        thread_ = std::thread(&WriteBack::Run, this);
    }
#endif
}

WriteBack::~WriteBack() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    if (thread_.joinable()) {
        thread_.join();
    }
}

void WriteBack::Written(std::int64_t endOffset) {
    {
        const std::lock_guard lock(mutex_);
        written_ = endOffset;
    }
    changed_.notify_all();
}

void WriteBack::Run() {
    std::int64_t handedOver = 0;
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [&] { return stopping_ || written_ > handedOver; });
        if (stopping_) {
            return;
        }
        const std::int64_t end = written_;
        // Unlocked during the system call so that Written need not wait for it; several ends
        // published meanwhile become one range in the next round.
        lock.unlock();
#ifdef Q_OS_LINUX
        // A failure changes nothing about the result: the sync still follows.
        static_cast<void>(
            ::sync_file_range(fileHandle_, handedOver, end - handedOver, SYNC_FILE_RANGE_WRITE));
#endif
        handedOver = end;
        lock.lock();
    }
}
