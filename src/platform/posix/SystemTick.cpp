/*
 * Milliseconds of the steady clock, which setting the system time does not move.
 */
#include "generation/SystemTick.h"

#include <chrono>

std::uint32_t SystemTickCount() {
    const auto sinceEpoch = std::chrono::steady_clock::now().time_since_epoch();
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count();
    // Keeps the low 32 bits: 4294967296 ms, about 49.7 days, reads as 0.
    return static_cast<std::uint32_t>(static_cast<std::uint64_t>(ms));
}
