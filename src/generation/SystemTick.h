#pragma once

#include <cstdint>

// The system's tick, the run's TickSource unless a test gives another: a
// 32-bit millisecond counter, GetTickCount on Windows, elsewhere a steady
// clock in milliseconds cut to 32 bits. Safe to call from any thread.
std::uint32_t SystemTickCount();
