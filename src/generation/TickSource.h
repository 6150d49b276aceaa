#pragma once

#include <cstdint>
#include <functional>

// A 32-bit millisecond tick counter that wraps to 0 after about 49.7 days.
// The run reads it from the window's thread and from its worker, so a source
// must be safe to call from any thread.
using TickSource = std::function<std::uint32_t()>;
