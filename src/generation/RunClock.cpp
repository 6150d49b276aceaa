#include "generation/RunClock.h"

#include <algorithm>

namespace {

std::uint32_t SpanMs(std::uint32_t from, std::uint32_t to) {
    return static_cast<std::uint32_t>(to - from);  // modulo 2^32: right across one wrap
}

}  // namespace

void RunClock::Start(std::uint32_t tick) {
    closedSpansMs_ = 0;
    spanStart_ = tick;
    counting_ = true;
}

void RunClock::Pause(std::uint32_t tick) {
    CloseSpan(SpanMs(spanStart_, tick));
}

void RunClock::Continue(std::uint32_t tick) {
    if (!counting_) {
        spanStart_ = tick;
        counting_ = true;
    }
}

void RunClock::Finish(std::uint32_t endTick, std::uint32_t now) {
    // An end tick from before the span start wraps to a huge span; `now` caps it.
    CloseSpan(std::min(SpanMs(spanStart_, endTick), SpanMs(spanStart_, now)));
}

std::uint64_t RunClock::ElapsedMs(std::uint32_t now) const {
    return closedSpansMs_ + (counting_ ? SpanMs(spanStart_, now) : 0);
}

void RunClock::CloseSpan(std::uint32_t spanMs) {
    if (counting_) {
        closedSpansMs_ += spanMs;
        counting_ = false;
    }
}
