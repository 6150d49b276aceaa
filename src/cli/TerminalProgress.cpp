#include "cli/TerminalProgress.h"

#include "cli/ConsoleText.h"
#include "cli/ProgressLine.h"
#include "cli/StandardStreams.h"

#include <chrono>

namespace {

// Back to the start of the row, and the row erased from there on.
constexpr char kEraseRow[] = "\r\x1b[K";
// Up a row, and that row erased from the cursor's column on.
constexpr char kEraseRowAbove[] = "\x1b[A\x1b[K";
// The width assumed when the terminal does not tell its own.
constexpr int kUsualColumns = 80;
// Columns kept free at the end of the row: one where the cursor waits, so that
// the line never reaches the last column and wraps, and two for the "^C" that
// the terminal echoes when Ctrl+C is pressed.
constexpr int kFreeColumns = 3;

int ColumnsOf(int fileHandle) {
    const int columns = TerminalColumns(fileHandle);
    return columns > 0 ? columns : kUsualColumns;
}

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
    const int columns = ColumnsOf(fileHandle_);
    const QString line = ProgressLine(rowsDone, rowsTotal_, elapsed, columns - kFreeColumns);
    Put(Erasure(columns) + StreamText(fileHandle_, line));
    drawn_ = true;
    drawnColumns_ = DisplayColumns(line);
}

void TerminalProgress::Clear() {
    if (drawn_) {
        Put(Erasure(ColumnsOf(fileHandle_)));
        drawn_ = false;
        drawnColumns_ = 0;
    }
}

QByteArray TerminalProgress::Erasure(int columns) const {
    QByteArray bytes = kEraseRow;
    // A terminal made narrower than the line since it was drawn wraps the
    // line again onto as many rows as it now needs, the cursor on the last, as
    // tmux and the desktops' terminals do: the rows above go too. (One that
    // cuts the line instead, as xterm does, loses the row above with them.)
    const int rows =
        drawn_ && drawnColumns_ > columns ? (drawnColumns_ + columns - 1) / columns : 1;
    for (int row = 1; row < rows; ++row) {
        bytes += kEraseRowAbove;
    }
    return bytes;
}

void TerminalProgress::Put(const QByteArray& bytes) const {
    WriteAll(fileHandle_, bytes);
}
