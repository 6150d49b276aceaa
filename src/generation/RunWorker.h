#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>

class ResultStore;

// The thread that makes a run's rows. Before every row it reads the stop and
// pause requests; a paused worker sleeps on a condition variable until it is
// continued or stopped. A pause request returns only once the worker sleeps
// (or has left its range), so the rows present then are the rows of the pause. It appends each row
// to the result store itself and never touches anything of the window.
class RunWorker {
public:
    // Starts a thread running `body`; throws std::system_error when it cannot.
    using ThreadLauncher = std::function<std::thread(std::function<void()> body)>;
    // Called on the worker's thread as its last act; true when the range was used up.
    using EndHandler = std::function<void(bool completed)>;

    explicit RunWorker(ResultStore& store, ThreadLauncher launcher = {});
    // Stops and joins a worker that is still there.
    ~RunWorker();
    RunWorker(const RunWorker&) = delete;
    RunWorker& operator=(const RunWorker&) = delete;

    // Makes the rows for first ... last on a new thread. The previous thread
    // must have been joined. Throws std::system_error when no thread can be started.
    void Start(std::int64_t first, std::int64_t last, EndHandler onEnd);
    // Returns once the worker sleeps on the pause or has left its loop; the
    // wait lasts at most the row being made. Only while a thread was started.
    void RequestPause();
    void RequestContinue();
    void RequestStop();
    // Waits for the thread to end. After a stop request the thread ends within
    // one row; after its EndHandler has run it only returns.
    void Join();

    // Rows made by the current (or last) run; readable from any thread.
    std::int64_t RowsMade() const { return rowsMade_.load(std::memory_order_relaxed); }

private:
    // Returns true when the range was used up, false after a stop.
    bool MakeRows(std::int64_t first, std::int64_t last);
    // Sleeps while paused; returns false when a stop was requested.
    bool WaitWhilePaused();

    ResultStore& store_;
    ThreadLauncher launch_;
    std::mutex mutex_;  // orders request changes with the worker's sleep
    std::condition_variable wake_;
    std::condition_variable parkedChanged_;
    bool parked_ = false;    // the worker sleeps on a pause; under mutex_
    bool loopLeft_ = false;  // the worker makes no more rows; under mutex_
    std::atomic<bool> pauseRequested_{false};
    std::atomic<bool> stopRequested_{false};
    std::atomic<std::int64_t> rowsMade_{0};
    std::thread thread_;
};
