#pragma once

#include "dashboard/DashboardValues.h"
#include "generation/RunClock.h"
#include "generation/RunState.h"
#include "generation/RunWorker.h"
#include "generation/TickSource.h"

#include <QObject>

#include <cstdint>
#include <mutex>
#include <optional>

class ResultStore;

// The one run controller of the program. It lives on the window's thread:
// every call and every signal happens there. The worker appends rows to the
// store itself; the window's thread reads the progress whenever it likes (on
// its timer) and hears of the run's end through a queued call.
class RunController final : public QObject {
    Q_OBJECT
public:
    enum class StartResult {
        Started,
        NotIdle,           // a run is still going (or its end is not yet reported)
        InvalidRange,      // a negative start, or end below start
        NoRoom,            // more rows than the list has room for
        WorkerNotStarted,  // the system refused a thread; the state stays Idle
        ShutDown,          // Shutdown has been called
    };

    explicit RunController(ResultStore& store, QObject* parent = nullptr);
    // `tick` times the run; `launcher` starts the worker's thread. Empty
    // arguments take the system's tick and std::thread.
    RunController(ResultStore& store, TickSource tick, RunWorker::ThreadLauncher launcher,
                  QObject* parent = nullptr);
    // Stops a run that still goes, as Shutdown does.
    ~RunController() override;
    RunController(const RunController&) = delete;
    RunController& operator=(const RunController&) = delete;

    // In Idle: starts a run that appends the rows for start ... end (both
    // included) to the store; the state becomes Running.
    StartResult StartRun(std::int64_t start, std::int64_t end);
    // Running: to Paused. Paused: back to Running. Idle, or once stopped: nothing.
    void PauseOrContinueRun();
    // Running or Paused: asks the worker to stop. The state turns Idle when the
    // worker's end is reported (runEnded). Idle: nothing.
    void StopRun();
    // For closing the program: stops the worker and waits for it, which takes
    // at most the row being made. No row is added after it returns, no signal
    // is emitted, and no run can start afterwards.
    void Shutdown();

    RunState State() const { return state_; }
    // The run's generating time in milliseconds, pauses left out.
    std::uint64_t ElapsedMs() const { return clock_.ElapsedMs(tick_()); }
    // Everything the dashboard shows, read at one moment.
    DashboardValues CurrentDashboardValues() const;

Q_SIGNALS:
    void stateChanged(RunState state);
    // Emitted after the state has turned Idle at the end of a run.
    void runEnded(RunOutcome outcome);
    // Internal: emitted on the worker's thread as its last act; delivered to
    // the window's thread through a queued connection.
    void workerEnded(QPrivateSignal);

private:
    struct EndReport {
        std::uint64_t runId;
        bool completed;
        std::uint32_t endTick;
    };

    // Runs on the worker's thread as its last act.
    void ReportEnd(std::uint64_t runId, bool completed);
    // Runs on the window's thread.
    void OnWorkerEnded();
    void SetState(RunState state);

    ResultStore& store_;
    TickSource tick_;
    RunWorker worker_;
    RunClock clock_;
    RunState state_ = RunState::Idle;
    bool stopRequested_ = false;
    bool shutDown_ = false;
    std::uint64_t runId_ = 0;  // tells a late end report of an old run apart
    std::int64_t firstAccount_ = 0;
    std::int64_t runSize_ = 0;
    // The worker's end report, handed over under a mutex. The queued
    // connection only wakes the window's thread: its slot object is made there
    // at construction, so nothing the worker writes travels inside the event.
    std::mutex endMutex_;
    std::optional<EndReport> endReport_;
};
