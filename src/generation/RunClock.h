#pragma once

#include <cstdint>

// The generating time of one run, pauses left out. Every span between two
// ticks is taken as an unsigned 32-bit difference, so a wrap of the tick
// counter inside a span still gives the right length.
class RunClock {
public:
    void Start(std::uint32_t tick);
    void Pause(std::uint32_t tick);
    void Continue(std::uint32_t tick);
    // Freezes the clock at `endTick`, or at `now` when a span began after
    // `endTick` (the run ended before a late pause and continue were seen).
    // A paused clock stays as it is.
    void Finish(std::uint32_t endTick, std::uint32_t now);
    std::uint64_t ElapsedMs(std::uint32_t now) const;

private:
    void CloseSpan(std::uint32_t spanMs);

    std::uint64_t closedSpansMs_ = 0;
    std::uint32_t spanStart_ = 0;
    bool counting_ = false;
};
