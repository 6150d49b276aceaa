#include "generation/RunClock.h"

#include <gtest/gtest.h>

namespace {

constexpr std::uint32_t kJustBeforeWrap = 0xFFFFFF00u;  // 256 ms before the tick wraps

TEST(RunClock, PausesAreLeftOutAcrossATickWrap) {
    RunClock clock;
    clock.Start(kJustBeforeWrap);
    EXPECT_EQ(clock.ElapsedMs(kJustBeforeWrap), 0u);
    EXPECT_EQ(clock.ElapsedMs(kJustBeforeWrap + 100), 100u);
    EXPECT_EQ(clock.ElapsedMs(kJustBeforeWrap + 300), 300u);  // the tick has wrapped to 44
    clock.Pause(kJustBeforeWrap + 300);
    EXPECT_EQ(clock.ElapsedMs(kJustBeforeWrap + 90000), 300u);
    clock.Continue(kJustBeforeWrap + 90000);
    EXPECT_EQ(clock.ElapsedMs(kJustBeforeWrap + 90050), 350u);
    clock.Finish(kJustBeforeWrap + 90060, kJustBeforeWrap + 90070);
    EXPECT_EQ(clock.ElapsedMs(kJustBeforeWrap + 200000), 360u);
}

TEST(RunClock, RepeatedPausesAndARestart) {
    RunClock clock;
    clock.Start(1000);
    clock.Pause(1500);
    clock.Pause(1700);  // a second pause changes nothing
    clock.Continue(2000);
    clock.Continue(2100);  // nor does a second continue
    clock.Pause(2600);
    clock.Finish(9000, 9000);  // stopping while paused keeps the paused time
    EXPECT_EQ(clock.ElapsedMs(9999), 1100u);
    clock.Start(50);
    EXPECT_EQ(clock.ElapsedMs(80), 30u);
}

TEST(RunClock, EndBeforeALateContinueIsCappedAtNow) {
    // The worker ended at 1200, but the window saw a pause at 1300 and a
    // continue at 1400 before it heard of the end at 1410.
    RunClock clock;
    clock.Start(1000);
    clock.Pause(1300);
    clock.Continue(1400);
    clock.Finish(1200, 1410);
    EXPECT_EQ(clock.ElapsedMs(5000), 310u);
}

}  // namespace
