#pragma once

#include <cstdint>

// The state of the run: no run, a run making rows, a run held by a pause.
enum class RunState { Idle, Running, Paused };

// How a run ended and how many rows it made.
struct RunOutcome {
    bool completed = false;  // true when the range was used up, false after a stop
    std::int64_t rowsMade = 0;
};
