#pragma once

#include <atomic>
#include <csignal>

// Ctrl+C (SIGINT) and a termination request (SIGTERM) only set a flag that the
// writing loops read between blocks, so that an unfinished file is discarded
// and the earlier one stays; a second signal ends the process at once. A closed
// pipe (SIGPIPE) is ignored: the write then fails with EPIPE, which the writer
// takes as a quiet end.
class InterruptSignals {
public:
    InterruptSignals() = delete;

    static void Install();
    // Set from the signal handler; a lock-free atomic, safe to touch there.
    static const std::atomic<bool>& Flag();

    // Keeps the two signals away from the threads started while it lives, so
    // that they reach the thread that writes and break a blocked write.
    class KeptFromNewThreads {
    public:
        KeptFromNewThreads();
        ~KeptFromNewThreads();
        KeptFromNewThreads(const KeptFromNewThreads&) = delete;
        KeptFromNewThreads& operator=(const KeptFromNewThreads&) = delete;

    private:
        sigset_t previous_;
    };
};
