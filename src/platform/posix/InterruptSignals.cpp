#include "cli/InterruptSignals.h"

#include <csignal>

#include <pthread.h>

namespace {

std::atomic<bool> interrupted{false};
static_assert(std::atomic<bool>::is_always_lock_free);

extern "C" void OnInterrupt(int /*signal*/) {
    interrupted.store(true, std::memory_order_relaxed);
}

sigset_t InterruptSet() {
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGINT);
    sigaddset(&set, SIGTERM);
    return set;
}

void Catch(int signal) {
    struct sigaction action = {};
    action.sa_handler = OnInterrupt;
    sigemptyset(&action.sa_mask);
    // No SA_RESTART: a write blocked on a full pipe returns with EINTR, and the
    // writer sees the flag. SA_RESETHAND: a second signal is not caught.
    action.sa_flags = SA_RESETHAND;
    sigaction(signal, &action, nullptr);
}

}  // namespace

void InterruptSignals::Install() {
    std::signal(SIGPIPE, SIG_IGN);
    Catch(SIGINT);
    Catch(SIGTERM);
}

const std::atomic<bool>& InterruptSignals::Flag() {
    return interrupted;
}

struct InterruptSignals::KeptFromNewThreads::SavedMask {
    sigset_t signals;
};

InterruptSignals::KeptFromNewThreads::KeptFromNewThreads()
    : previous_(std::make_unique<SavedMask>()) {
    const sigset_t set = InterruptSet();
    pthread_sigmask(SIG_BLOCK, &set, &previous_->signals);
}

InterruptSignals::KeptFromNewThreads::~KeptFromNewThreads() {
    pthread_sigmask(SIG_SETMASK, &previous_->signals, nullptr);
}
