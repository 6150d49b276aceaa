/*
 * Drives a run controller through whole runs over a real result store and checks states, outcomes,
 * rows and elapsed time. The rows are made by a worker thread, while its end report reaches the
 * controller through the Qt event queue, so a test sees a run end only after it has pumped that
 * queue. The fixture records the state and end signals in two vectors that the tests compare with
 * what they clicked. Later fixtures swap in a hand-moved tick or a thread launcher that throws, to
 * reach timing and start failures without waiting for them.
 */
#include "dashboard/DashboardFormats.h"
#include "generation/RunController.h"

#include "generation/ResultStore.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <functional>
#include <random>
#include <system_error>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;
using StartResult = RunController::StartResult;

// Held in 64 bits because the end derived from it, 10000 + 2147483647 - 1 = 2147493646, no longer
// fits an int.
constexpr std::int64_t kFirstAccount = 10000;
// A range that fills an empty list; every test that starts it stops it early.
constexpr std::int64_t kFillingEnd = kFirstAccount + ResultStore::kMaxRows - 1;

// Pumps the event queue until the condition holds; false after a generous timeout.
bool WaitFor(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + 120s;
    // The condition is tested before the deadline, so one that already holds returns true without
    // pumping any event.
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        // Reports queued by the worker are delivered here, on the test's own thread. Without this
        // call a wait for the end of a run would last until the deadline.
        QCoreApplication::processEvents();
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

// A controller over its own store that records every signal.
class RunControllerTest : public testing::Test {
protected:
    // Both arguments have defaults, so plain tests can use the fixture as it is, while derived
    // fixtures pass their own tick or launcher.
    explicit RunControllerTest(TickSource tick = {}, RunWorker::ThreadLauncher launcher = {})
        : controller_(store_, std::move(tick), std::move(launcher)) {
        // The controller is also the context object, so the lambdas run in its thread and the
        // vectors need no lock.
        QObject::connect(&controller_, &RunController::stateChanged, &controller_,
                         [this](RunState state) { states_.push_back(state); });
        QObject::connect(&controller_, &RunController::runEnded, &controller_,
                         [this](RunOutcome outcome) { outcomes_.push_back(outcome); });
    }

    // Waits for the next runEnded and returns it.
    RunOutcome WaitForEnd() {
        // Only an end recorded after this point counts. If the event queue was pumped earlier and
        // the end has already arrived, the wait runs into its deadline, so callers that pump must
        // check for Idle first.
        const std::size_t before = outcomes_.size();
        EXPECT_TRUE(WaitFor([&] { return outcomes_.size() > before; }));
        EXPECT_EQ(controller_.State(), RunState::Idle);
        // After a timeout the vector may be empty, and back() on an empty vector is undefined; the
        // failed expectation above has already marked the test.
        return outcomes_.empty() ? RunOutcome{} : outcomes_.back();
    }

    // Pauses the run and returns the rows present just after the click. The
    // click returns once the worker sleeps, so the list keeps exactly this
    // many rows however long the pause lasts.
    int Pause() {
        // The same call pauses and continues, so the run must be Running here; on a paused run it
        // would wake the worker instead.
        controller_.PauseOrContinueRun();
        EXPECT_EQ(controller_.State(), RunState::Paused);
        return store_.ResultRowCount();
    }

    // Must stay declared above the controller: members are built in this order and destroyed in
    // reverse, so the store is there for as long as the controller works on it.
    ResultStore store_{QStringLiteral("qq.com")};
    RunController controller_;
    std::vector<RunState> states_;
    std::vector<RunOutcome> outcomes_;
};

TEST_F(RunControllerTest, SmallRangeRunsToCompletionInOrder) {
    ASSERT_EQ(controller_.StartRun(12345, 12347), StartResult::Started);
    // Holds even if the worker has already made its three rows, because its end is not reported
    // until events are processed.
    EXPECT_EQ(controller_.State(), RunState::Running);
    const RunOutcome outcome = WaitForEnd();
    EXPECT_TRUE(outcome.completed);
    EXPECT_EQ(outcome.rowsMade, 3);
    EXPECT_EQ(states_, (std::vector<RunState>{RunState::Running, RunState::Idle}));

    ASSERT_EQ(store_.ResultRowCount(), 3);
    EXPECT_EQ(store_.ResultCellText(0, 1), QStringLiteral("12345@qq.com"));
    EXPECT_EQ(store_.ResultCellText(1, 1), QStringLiteral("12346@qq.com"));
    EXPECT_EQ(store_.ResultCellText(2, 1), QStringLiteral("12347@qq.com"));

    const DashboardValues shown = controller_.CurrentDashboardValues();
    // The account is right-aligned in twelve cells: 12347 has five digits, so seven zeros come
    // first.
    EXPECT_EQ(DigitIndices(shown.lastAccount),
              (std::array<int, kDigitCells>{0, 0, 0, 0, 0, 0, 0, 1, 2, 3, 4, 7}));
    EXPECT_EQ(TwelveDigitText(shown.totalRows), QStringLiteral("000000000003"));
    EXPECT_EQ(PercentText(shown.rowsMade, shown.runSize), QStringLiteral("100%"));
    EXPECT_EQ(ProgressPosition(shown.rowsMade, shown.runSize), 1000);
}

// The first run makes 10000 to 10004, five rows, and the second makes two. The total is therefore
// 7, while rowsMade counts the second run alone, and row index 5 carries serial 6.
TEST_F(RunControllerTest, RunsAppendAndSerialsGoOn) {
    ASSERT_EQ(controller_.StartRun(10000, 10004), StartResult::Started);
    WaitForEnd();
    ASSERT_EQ(controller_.StartRun(20000, 20001), StartResult::Started);
    const RunOutcome second = WaitForEnd();
    EXPECT_EQ(second.rowsMade, 2);
    EXPECT_EQ(controller_.CurrentDashboardValues().totalRows, 7);
    EXPECT_EQ(controller_.CurrentDashboardValues().lastAccount, 20001);
    ASSERT_EQ(store_.ResultRowCount(), 7);
    EXPECT_EQ(store_.ResultCellText(5, 0), QStringLiteral("6"));
    EXPECT_EQ(store_.ResultCellText(5, 1), QStringLiteral("20000@qq.com"));
    EXPECT_EQ(store_.ResultCellText(6, 0), QStringLiteral("7"));
}

TEST_F(RunControllerTest, RefusesWhatItCannotStart) {
    EXPECT_EQ(controller_.StartRun(12346, 12345), StartResult::InvalidRange);
    EXPECT_EQ(controller_.StartRun(-5, 12345), StartResult::InvalidRange);

    ASSERT_EQ(controller_.StartRun(kFirstAccount, kFillingEnd), StartResult::Started);
    EXPECT_EQ(controller_.StartRun(50000, 50001), StartResult::NotIdle);
    // Only asks the worker to stop. The state changes when the end report is delivered, which
    // needs the event queue.
    controller_.StopRun();
    // Still not Idle until the worker's end has been reported.
    EXPECT_EQ(controller_.StartRun(50000, 50001), StartResult::NotIdle);
    const RunOutcome stopped = WaitForEnd();
    EXPECT_FALSE(stopped.completed);
    EXPECT_EQ(store_.ResultRowCount(), stopped.rowsMade);

    // Leave room for exactly five more rows.
    store_.AppendConsecutiveRows(90000000, store_.RemainingCapacity() - 5);
    // A refused start must not emit stateChanged, so the count is compared after the refusal.
    // 50000 to 50005 is six rows for five places; 50000 to 50004 fits exactly and fills the list.
    const std::size_t statesBefore = states_.size();
    EXPECT_EQ(controller_.StartRun(50000, 50005), StartResult::NoRoom);
    EXPECT_EQ(states_.size(), statesBefore);
    ASSERT_EQ(controller_.StartRun(50000, 50004), StartResult::Started);
    EXPECT_TRUE(WaitForEnd().completed);
    EXPECT_EQ(store_.RemainingCapacity(), 0);
    EXPECT_EQ(store_.AccountAt(ResultStore::kMaxRows - 1), 50004);
}

TEST_F(RunControllerTest, StopWhilePausedAddsNoRow) {
    ASSERT_EQ(controller_.StartRun(kFirstAccount, kFillingEnd), StartResult::Started);
    const int rowsAtPause = Pause();
    // Gives a worker that was not really asleep time to add rows and so fail the next check.
    std::this_thread::sleep_for(20ms);
    EXPECT_EQ(store_.ResultRowCount(), rowsAtPause);  // a paused worker adds nothing more

    controller_.StopRun();
    const RunOutcome outcome = WaitForEnd();
    EXPECT_FALSE(outcome.completed);
    EXPECT_EQ(outcome.rowsMade, rowsAtPause);
    EXPECT_EQ(store_.ResultRowCount(), outcome.rowsMade);
    EXPECT_EQ(states_.back(), RunState::Idle);
}

TEST_F(RunControllerTest, RandomPauseContinueStopKeepRowsConsecutive) {
    // The fixed seed repeats the same sizes, clicks and delays in each execution; only the thread
    // timing differs.
    std::mt19937 random(20240611);
    const std::int64_t sizes[] = {1, 3, 2000, 5'000'000};
    std::vector<ResultStore::Span> expected;
    std::int64_t rowsSoFar = 0;
    for (int run = 0; run < 40; ++run) {
        // Starts far apart, so that every run is a span of its own in the store.
        const std::int64_t start = kFirstAccount + run * 100'000'000LL;
        // Even 40 runs of the largest size make 200,000,000 rows, well below the list's limit, so
        // no start is refused for lack of room. Size 1 gives a start equal to the end, which
        // StartRun accepts.
        const std::int64_t size = sizes[random() % std::size(sizes)];
        ASSERT_EQ(controller_.StartRun(start, start + size - 1), StartResult::Started);
        const int clicks = static_cast<int>(random() % 7);
        // Processing events inside the loop may deliver the end of a short run, so the state is
        // tested before each click.
        for (int click = 0; click < clicks && controller_.State() != RunState::Idle; ++click) {
            std::this_thread::sleep_for(std::chrono::microseconds(random() % 2000));
            controller_.PauseOrContinueRun();
            if (controller_.State() == RunState::Paused) {
                // The click returned with the worker asleep: not one row more.
                const int rowsAtPause = store_.ResultRowCount();
                std::this_thread::sleep_for(std::chrono::microseconds(random() % 2000));
                EXPECT_EQ(store_.ResultRowCount(), rowsAtPause);
            }
            QCoreApplication::processEvents();
        }
        // Half of the runs get a stop, whatever their state, even if they have already ended; the
        // count of outcomes below shows that this adds no second end report.
        if (random() % 2 == 0) {
            controller_.StopRun();
        } else if (controller_.State() == RunState::Paused) {
            // A run left paused would never end, and the wait below would time out.
            controller_.PauseOrContinueRun();
        }
        // A run that is already Idle has had its runEnded recorded, and waiting for another would
        // last until the deadline.
        if (controller_.State() != RunState::Idle) {
            if (size > 2000) {
                controller_.StopRun();  // keep the test short
            }
            WaitForEnd();
        }
        const RunOutcome outcome = outcomes_.back();
        ASSERT_EQ(outcomes_.size(), static_cast<std::size_t>(run + 1));
        EXPECT_LE(outcome.rowsMade, size);
        // Completion is judged by the rows made: a stop that arrives after the last row still
        // gives a completed run.
        EXPECT_EQ(outcome.completed, outcome.rowsMade == size);
        rowsSoFar += outcome.rowsMade;
        ASSERT_EQ(store_.ResultRowCount(), rowsSoFar);
        // A run stopped before its first row leaves no span in the store, so none is expected.
        // Otherwise the first row is the total less this run's own rows: after a run of 3, a run
        // of 2000 starts at row 3.
        if (outcome.rowsMade > 0) {
            expected.push_back({rowsSoFar - outcome.rowsMade, start, outcome.rowsMade});
        }
        // No row after the end of the run.
        std::this_thread::sleep_for(1ms);
        QCoreApplication::processEvents();
        EXPECT_EQ(store_.ResultRowCount(), rowsSoFar);
    }
    // Each run's rows are one unbroken span of consecutive accounts from its start.
    const auto spans = store_.Snapshot();
    // Has to be an ASSERT, since the loop below indexes both lists by the size of one.
    ASSERT_EQ(spans.size(), expected.size());
    for (std::size_t i = 0; i < spans.size(); ++i) {
        EXPECT_EQ(spans[i].firstRow, expected[i].firstRow) << i;
        EXPECT_EQ(spans[i].firstAccount, expected[i].firstAccount) << i;
        EXPECT_EQ(spans[i].count, expected[i].count) << i;
    }
}

TEST_F(RunControllerTest, ShutdownStopsTheWorkerAndEndsTheRunQuietly) {
    ASSERT_EQ(controller_.StartRun(kFirstAccount, kFillingEnd), StartResult::Started);
    controller_.Shutdown();
    // Read without pumping events: Shutdown itself must have stopped the worker and set the state
    // to Idle by the time it returns.
    const int rowsAtShutdown = store_.ResultRowCount();
    EXPECT_LT(rowsAtShutdown, ResultStore::kMaxRows);
    EXPECT_EQ(controller_.State(), RunState::Idle);
    std::this_thread::sleep_for(10ms);
    QCoreApplication::processEvents();
    EXPECT_EQ(store_.ResultRowCount(), rowsAtShutdown);
    EXPECT_TRUE(outcomes_.empty());  // the late end report is dropped
    EXPECT_EQ(controller_.StartRun(50000, 50001), StartResult::ShutDown);
}

// Uses no fixture, because the controller has to be destroyed in the middle of the test while the
// store lives on to be counted.
TEST(RunControllerLifetime, DestroyingAPausedRunEndsItsWorker) {
    ResultStore store(QStringLiteral("qq.com"));
    {
        RunController controller(store);
        ASSERT_EQ(controller.StartRun(kFirstAccount, kFillingEnd), StartResult::Started);
        controller.PauseOrContinueRun();
        // Long enough for the worker to be asleep on the pause when the
        // controller goes.
        std::this_thread::sleep_for(20ms);
    }
    const int rows = store.ResultRowCount();
    std::this_thread::sleep_for(10ms);
    QCoreApplication::processEvents();
    EXPECT_EQ(store.ResultRowCount(), rows);
}

// A tick the test moves by hand; the worker reads it too, hence atomic.
class FakeTick {
public:
    explicit FakeTick(std::uint32_t start) : now_(start) {}
    // The returned function keeps a pointer to this object, so the object must outlive whatever
    // reads the tick.
    TickSource Source() {
        return [this] { return now_.load(); };
    }
    // Unsigned atomic addition wraps modulo 2^32, which is how the tests carry the tick past its
    // end.
    void Advance(std::uint32_t ms) { now_.fetch_add(ms); }

private:
    std::atomic<std::uint32_t> now_;
};

// Holds the fake tick as the first base, so it exists before the controller.
struct FakeTickHolder {
    FakeTick tick_{0xFFFFFF00u};  // 256 ms before the tick wraps
};

// Bases are built from left to right and destroyed in reverse. Swapping them would take the source
// from a tick not yet built and destroy the tick before the controller.
class RunControllerTimingTest : protected FakeTickHolder, public RunControllerTest {
protected:
    RunControllerTimingTest() : RunControllerTest(tick_.Source()) {}
};

// The tick starts at 0xFFFFFF00, and 400 ms later it reads 144; the unsigned difference is still
// 400. The 5000 ms spent paused are left out, the next 50 make 450, and the 7000 after the end add
// nothing.
TEST_F(RunControllerTimingTest, ElapsedLeavesPausesOutAcrossATickWrap) {
    ASSERT_EQ(controller_.StartRun(kFirstAccount, kFillingEnd), StartResult::Started);
    tick_.Advance(100);
    EXPECT_EQ(controller_.ElapsedMs(), 100u);
    tick_.Advance(300);  // the tick wraps here
    EXPECT_EQ(controller_.ElapsedMs(), 400u);
    controller_.PauseOrContinueRun();
    tick_.Advance(5000);
    EXPECT_EQ(controller_.ElapsedMs(), 400u);
    controller_.PauseOrContinueRun();
    tick_.Advance(50);
    EXPECT_EQ(controller_.CurrentDashboardValues().elapsedMs, 450u);
    controller_.StopRun();
    WaitForEnd();
    tick_.Advance(7000);
    EXPECT_EQ(controller_.ElapsedMs(), 450u);
}

class RunControllerNoThreadTest : public RunControllerTest {
protected:
    RunControllerNoThreadTest()
        : RunControllerTest({}, [](const std::function<void()>&) -> std::thread {
              // The kind of error std::thread itself throws when the system cannot start another
              // thread.
              throw std::system_error(EAGAIN, std::generic_category());
          }) {}
};

TEST_F(RunControllerNoThreadTest, WorkerThatCannotStartLeavesTheStateIdle) {
    EXPECT_EQ(controller_.StartRun(12345, 12347), StartResult::WorkerNotStarted);
    EXPECT_EQ(controller_.State(), RunState::Idle);
    // Not even a brief Running may be signalled for a worker that never started. Events are then
    // pumped so that a wrongly queued end report would show up.
    EXPECT_TRUE(states_.empty());
    QCoreApplication::processEvents();
    EXPECT_TRUE(outcomes_.empty());
    EXPECT_EQ(store_.ResultRowCount(), 0);
}

}  // namespace
