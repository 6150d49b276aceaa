#pragma once

#include "dashboard/DashboardFormats.h"
#include "dashboard/DashboardValues.h"
#include "ui/MainWindowControls.h"

#include <array>
#include <chrono>
#include <cstdint>

class DigitRowReadout;
class FlatProgressBar;
class PictureBox;
class TransparentLabel;

// The dashboard's displays of the main window: the twelve digit cells, the
// progress bar with its percentage, the total and the elapsed time. Each
// operation sets its display completely and reads nothing back, and writes
// what assistive technology reads along with what the window shows. The
// window shows every change at once; assistive technology can be told of
// them at a listener's pace (PaceAnnouncements).
class DashboardDisplay {
public:
    explicit DashboardDisplay(const MainWindowControls& ui);

    // A value below 0 (no row made yet) shows as 0.
    void ShowDigits(std::int64_t value);
    void ShowProgress(std::int64_t done, std::int64_t size);
    void ShowTotal(std::int64_t total);
    void ShowElapsed(std::uint64_t milliseconds);
    // Zeros everywhere, the 0 picture in every cell.
    void ResetDashboard();
    // Every display at once, from one reading of the run.
    void Show(const DashboardValues& values);
    // Each display tells assistive technology of its changes at most once
    // per `interval`; 0 tells each change at once, and a change still
    // waiting now.
    void PaceAnnouncements(std::chrono::milliseconds interval);

private:
    void ShowDigitIndices(const std::array<int, kDigitCells>& digits);

    std::array<PictureBox*, kDigitCells> cells_{};
    std::array<int, kDigitCells> shownDigits_{};  // -1: the cell shows no picture yet
    DigitRowReadout* digitRow_;
    FlatProgressBar* bar_;
    TransparentLabel* percent_;
    TransparentLabel* total_;
    TransparentLabel* elapsed_;
};
