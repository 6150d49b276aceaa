#include "cli/InterruptSignals.h"

#include <windows.h>

namespace {

std::atomic<bool> interrupted{false};
static_assert(std::atomic<bool>::is_always_lock_free);

// Runs on a thread of its own that the console starts. The first Ctrl+C or
// Ctrl+Break only sets the flag; a second one is left to the system, which
// ends the process.
BOOL WINAPI OnConsoleControl(DWORD event) {
    if (event != CTRL_C_EVENT && event != CTRL_BREAK_EVENT) {
        return FALSE;
    }
    return interrupted.exchange(true, std::memory_order_relaxed) ? FALSE : TRUE;
}

}  // namespace

void InterruptSignals::Install() {
    SetConsoleCtrlHandler(OnConsoleControl, TRUE);
}

const std::atomic<bool>& InterruptSignals::Flag() {
    return interrupted;
}

// Console events come on a thread of their own, never to the writing thread.
struct InterruptSignals::KeptFromNewThreads::SavedMask {};

InterruptSignals::KeptFromNewThreads::KeptFromNewThreads() = default;

InterruptSignals::KeptFromNewThreads::~KeptFromNewThreads() = default;
