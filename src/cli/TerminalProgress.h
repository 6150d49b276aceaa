#pragma once

#include <QByteArray>

#include <chrono>
#include <cstdint>

// The progress line on a terminal: redrawn in place a few times a second, the
// first time only once the output has taken a moment (short runs show
// nothing), and erased when the object goes. It is fitted to the terminal's
// width at each drawing, so it never wraps, and a resize is followed.
class TerminalProgress {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr std::chrono::milliseconds kRefresh{250};

    // `fileHandle` is a terminal.
    TerminalProgress(int fileHandle, std::int64_t rowsTotal);
    ~TerminalProgress();
    TerminalProgress(const TerminalProgress&) = delete;
    TerminalProgress& operator=(const TerminalProgress&) = delete;

    void Show(std::int64_t rowsDone);
    // Erases the line if one is drawn.
    void Clear();

private:
    // The bytes that take the cursor back to where the line begins, with the
    // line erased, on a terminal `columns` wide now.
    QByteArray Erasure(int columns) const;
    void Put(const QByteArray& bytes) const;

    const int fileHandle_;
    const std::int64_t rowsTotal_;
    const Clock::time_point start_ = Clock::now();
    Clock::time_point nextDraw_ = start_ + kRefresh;
    bool drawn_ = false;
    int drawnColumns_ = 0;
};
