#include "cli/TerminalProgress.h"

#include "cli/ConsoleText.h"
#include "cli/ProgressLine.h"

#include <chrono>

namespace {

// Back to the start of the line, and the line erased from there on.
constexpr char kEraseLine[] = "\r\x1b[K";

}  // namespace

TerminalProgress::TerminalProgress(int fileHandle, std::int64_t rowsTotal)
    : fileHandle_(fileHandle), rowsTotal_(rowsTotal) {}

TerminalProgress::~TerminalProgress() {
    Clear();
}

void TerminalProgress::Show(std::int64_t rowsDone) {
    const Clock::time_point now = Clock::now();
    if (now < nextDraw_) {
        return;
    }
    nextDraw_ = now + kRefresh;
    const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(now - start_);
    Put(kEraseLine + ProgressLine(rowsDone, rowsTotal_, elapsed).toUtf8());
    drawn_ = true;
}

void TerminalProgress::Clear() {
    if (drawn_) {
        Put(kEraseLine);
        drawn_ = false;
    }
}

void TerminalProgress::Put(const QByteArray& bytes) const {
    WriteAll(fileHandle_, bytes);
}
