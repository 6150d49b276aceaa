/*
 * Makes a range's rows on a separate thread that other threads pause, continue or stop through two
 * flags. MakeRows polls the flags before each row without taking the mutex, which keeps the loop
 * cheap. Requests change them under the mutex, and wake_ rouses a parked worker. In the other
 * direction, parkedChanged_ tells RequestPause that the worker has parked or left its loop.
 */
#include "generation/RunWorker.h"

#include "generation/NumberRules.h"
#include "generation/ResultStore.h"

#include <utility>

namespace {

std::thread LaunchStdThread(std::function<void()> body) {
    return std::thread(std::move(body));
}

}  // namespace

RunWorker::RunWorker(ResultStore& store, ThreadLauncher launcher)
    : store_(store), launch_(launcher ? std::move(launcher) : ThreadLauncher(LaunchStdThread)) {}

RunWorker::~RunWorker() {
    RequestStop();
    Join();
}

void RunWorker::Start(std::int64_t first, std::int64_t last, EndHandler onEnd) {
    {
        const std::lock_guard lock(mutex_);
        // Cleared before the thread exists; a stop flag left from the last run would end the new
        // one before its first row.
        pauseRequested_.store(false);
        stopRequested_.store(false);
        parked_ = false;
        loopLeft_ = false;
    }
    rowsMade_.store(0, std::memory_order_relaxed);
    thread_ = launch_([this, first, last, onEnd = std::move(onEnd)] {
        const bool completed = MakeRows(first, last);
        {
            const std::lock_guard lock(mutex_);
            // Lets a RequestPause that came too late to park the worker return instead of waiting
            // forever.
            loopLeft_ = true;
        }
        parkedChanged_.notify_all();
        onEnd(completed);
    });
}

void RunWorker::RequestPause() {
    std::unique_lock lock(mutex_);
    pauseRequested_.store(true);
    parkedChanged_.wait(lock, [this] { return parked_ || loopLeft_; });
}

void RunWorker::RequestContinue() {
    {
        const std::lock_guard lock(mutex_);
        pauseRequested_.store(false);
    }
    wake_.notify_all();
}

void RunWorker::RequestStop() {
    {
        const std::lock_guard lock(mutex_);
        // Set under the mutex so that the change cannot fall between the worker's test of the
        // flags and its sleep, where the notification would be lost.
        stopRequested_.store(true);
    }
    wake_.notify_all();
}

void RunWorker::Join() {
    if (thread_.joinable()) {
        thread_.join();
    }
}

bool RunWorker::MakeRows(std::int64_t first, std::int64_t last) {
    // The hot loop: two relaxed loads, the append and a relaxed store per row.
    for (std::int64_t account = first; account <= last; ++account) {
        if (stopRequested_.load(std::memory_order_relaxed)) {
            return false;
        }
        if (pauseRequested_.load(std::memory_order_relaxed) && !WaitWhilePaused()) {
            return false;
        }
        store_.AppendResultRow(account);
        rowsMade_.store(AccountCount(first, account), std::memory_order_relaxed);
    }
    return true;
}

bool RunWorker::WaitWhilePaused() {
    std::unique_lock lock(mutex_);
    parked_ = true;
    parkedChanged_.notify_all();
    wake_.wait(lock, [this] { return !pauseRequested_.load() || stopRequested_.load(); });
    parked_ = false;
    // A stop wins over a continue: if both were requested before the worker woke, the run still
    // ends.
    return !stopRequested_.load();
}
