#pragma once

#include <atomic>
#include <memory>

// Ctrl+C (SIGINT, or the console's Ctrl+C and Ctrl+Break on Windows) and a
// termination request (SIGTERM) only set a flag that the writing loops read
// between blocks, so that an unfinished file is discarded and the earlier one
// stays; a second signal ends the process at once. A closed pipe (SIGPIPE) is
// ignored: the write then fails, which the writer takes as a quiet end.
class InterruptSignals {
public:
    InterruptSignals() = delete;

    static void Install();
    // Set from the signal handler; a lock-free atomic, safe to touch there.
    static const std::atomic<bool>& Flag();

    // Keeps the signals away from the threads started while it lives, so that
    // they reach the thread that writes and break a blocked write. Where
    // signals do not go to threads (Windows), it does nothing.
    class KeptFromNewThreads {
    public:
        KeptFromNewThreads();
        ~KeptFromNewThreads();
        KeptFromNewThreads(const KeptFromNewThreads&) = delete;
        KeptFromNewThreads& operator=(const KeptFromNewThreads&) = delete;

    private:
        struct SavedMask;
        std::unique_ptr<SavedMask> previous_;
    };
};
