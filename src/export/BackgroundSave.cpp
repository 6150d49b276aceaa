#include "export/BackgroundSave.h"

#include <utility>

BackgroundSave::BackgroundSave(SaveWriter writer, QString path)
    : writer_(std::move(writer)),
      path_(std::move(path)),
      totalBytes_(writer_.TotalBytes()),
      thread_(&BackgroundSave::Run, this) {}

BackgroundSave::~BackgroundSave() {
    Cancel();
    if (thread_.joinable()) {
        thread_.join();
    }
}

void BackgroundSave::Run() {
    writer_.SetProgress([this](std::int64_t done, std::int64_t /*total*/) {
        bytesDone_.store(done, std::memory_order_relaxed);
    });
    outcome_ = writer_.Write(path_, cancel_);
    finished_.store(true, std::memory_order_release);
}

int BackgroundSave::PercentDone() const {
    if (totalBytes_ <= 0) {
        return 100;
    }
    return static_cast<int>(bytesDone_.load(std::memory_order_relaxed) * 100 / totalBytes_);
}

SaveOutcome BackgroundSave::Finish() {
    if (thread_.joinable()) {
        thread_.join();
    }
    return outcome_;
}
