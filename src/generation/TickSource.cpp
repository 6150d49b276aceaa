/*
 * Supplies the tick that RunController falls back on when it is given an empty TickSource.
 */
#include "generation/TickSource.h"

#include <QtGlobal>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <chrono>
#endif

std::uint32_t SystemTickCount() {
#ifdef Q_OS_WIN
    return static_cast<std::uint32_t>(GetTickCount());
#else
    const auto sinceEpoch = std::chrono::steady_clock::now().time_since_epoch();
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count();
    // Keeps the low 32 bits: 4294967301 ms becomes 5.
    return static_cast<std::uint32_t>(static_cast<std::uint64_t>(ms));
#endif
}
