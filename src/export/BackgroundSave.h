#pragma once

#include "export/SaveOutcome.h"
#include "export/SaveWriter.h"

#include <QString>

#include <atomic>
#include <cstdint>
#include <thread>

// One save running on a thread of its own, so that the window's thread stays
// free while a long list is written. The owner polls it; destroying it cancels
// the save and waits for the thread, which leaves every file as it was unless
// the new one was already complete.
class BackgroundSave {
public:
    BackgroundSave(SaveWriter writer, QString path);
    ~BackgroundSave();
    BackgroundSave(const BackgroundSave&) = delete;
    BackgroundSave& operator=(const BackgroundSave&) = delete;

    void Cancel() { cancel_.store(true, std::memory_order_relaxed); }
    bool IsFinished() const { return finished_.load(std::memory_order_acquire); }
    // 0 to 100.
    int PercentDone() const;
    // Waits for the thread and returns how the save ended.
    SaveOutcome Finish();

private:
    void Run();

    SaveWriter writer_;
    const QString path_;
    const std::int64_t totalBytes_;
    std::atomic<bool> cancel_{false};
    std::atomic<bool> finished_{false};
    std::atomic<std::int64_t> bytesDone_{0};
    SaveOutcome outcome_ = SaveOutcome::Cancelled;  // set by the thread before finished_
    std::thread thread_;                            // last: starts once the rest is in place
};
