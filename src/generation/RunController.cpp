#include "generation/RunController.h"

#include "generation/NumberRules.h"
#include "generation/ResultStore.h"
#include "generation/SystemTick.h"

#include <system_error>
#include <utility>

RunController::RunController(ResultStore& store, QObject* parent)
    : RunController(store, TickSource(), RunWorker::ThreadLauncher(), parent) {}

RunController::RunController(ResultStore& store, TickSource tick,
                             RunWorker::ThreadLauncher launcher, QObject* parent)
    : QObject(parent),
      store_(store),
      tick_(tick ? std::move(tick) : TickSource(SystemTickCount)),
      worker_(store, std::move(launcher)) {
    // Queued so that the slot runs on the controller's thread. Called directly from the worker it
    // would join the very thread it runs on.
    connect(this, &RunController::workerEnded, this, &RunController::OnWorkerEnded,
            Qt::QueuedConnection);
}

RunController::~RunController() {
    Shutdown();
}

RunController::StartResult RunController::StartRun(std::int64_t start, std::int64_t end) {
    if (shutDown_) {
        return StartResult::ShutDown;
    }
    if (state_ != RunState::Idle) {
        return StartResult::NotIdle;
    }
    if (start < 0 || end < start) {
        return StartResult::InvalidRange;
    }
    const std::int64_t size = AccountCount(start, end);
    if (size > store_.RemainingCapacity()) {
        return StartResult::NoRoom;
    }
    const std::uint64_t runId = ++runId_;
    // Started before the thread, so that even a run that ends at once has its end tick after the
    // span's start.
    clock_.Start(tick_());
    try {
        worker_.Start(start, end, [this, runId](bool completed) { ReportEnd(runId, completed); });
    } catch (const std::system_error&) {
        const std::uint32_t now = tick_();
        clock_.Finish(now, now);
        return StartResult::WorkerNotStarted;
    }
    firstAccount_ = start;
    runSize_ = size;
    stopRequested_ = false;
    // The worker may already be done here, but its queued report waits for the event loop, so
    // Running is set before the end is handled.
    SetState(RunState::Running);
    return StartResult::Started;
}

void RunController::PauseOrContinueRun() {
    if (stopRequested_) {
        return;
    }
    if (state_ == RunState::Running) {
        // The clock pauses after the worker has parked, so the row in progress still counts as
        // generating time. On continuing, the clock starts first for the same reason.
        worker_.RequestPause();
        clock_.Pause(tick_());
        SetState(RunState::Paused);
    } else if (state_ == RunState::Paused) {
        clock_.Continue(tick_());
        worker_.RequestContinue();
        SetState(RunState::Running);
    }
}

void RunController::StopRun() {
    if (state_ == RunState::Idle) {
        return;
    }
    stopRequested_ = true;
    worker_.RequestStop();
}

void RunController::Shutdown() {
    shutDown_ = true;
    worker_.RequestStop();
    worker_.Join();
    if (state_ != RunState::Idle) {
        const std::uint32_t now = tick_();
        clock_.Finish(now, now);
        // Set directly, not through SetState, so no signal goes out. An end report still in the
        // queue then finds Idle and is dropped.
        state_ = RunState::Idle;
    }
}

DashboardValues RunController::CurrentDashboardValues() const {
    DashboardValues values;
    values.rowsMade = worker_.RowsMade();
    values.lastAccount = values.rowsMade > 0 ? LastAccountOf(firstAccount_, values.rowsMade) : -1;
    values.totalRows = store_.ResultRowCount();
    values.runSize = runSize_;
    values.elapsedMs = ElapsedMs();
    return values;
}

void RunController::ReportEnd(std::uint64_t runId, bool completed) {
    {
        const std::lock_guard lock(endMutex_);
        // The tick is taken on the worker, so a delay in delivering the event does not lengthen
        // the run.
        endReport_ = EndReport{runId, completed, tick_()};
    }
    Q_EMIT workerEnded(QPrivateSignal());
}

void RunController::OnWorkerEnded() {
    std::optional<EndReport> report;
    {
        const std::lock_guard lock(endMutex_);
        report.swap(endReport_);
    }
    if (!report || report->runId != runId_ || state_ == RunState::Idle) {
        return;  // a run that Shutdown has already closed
    }
    // The worker has done its last act (this report); joining only reclaims the thread.
    worker_.Join();
    clock_.Finish(report->endTick, tick_());
    stopRequested_ = false;
    SetState(RunState::Idle);
    Q_EMIT runEnded(RunOutcome{report->completed, worker_.RowsMade()});
}

void RunController::SetState(RunState state) {
    if (state_ != state) {
        state_ = state;
        Q_EMIT stateChanged(state);
    }
}
