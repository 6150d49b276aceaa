#pragma once

#include "dashboard/DashboardFormats.h"

#include <QString>

#include <array>
#include <cstdint>

// What the dashboard shows at one moment, as numbers.
struct DashboardValues {
    std::int64_t lastAccount = -1;  // last account number made; -1 before the first row
    std::int64_t totalRows = 0;     // rows in the result list
    std::int64_t rowsMade = 0;      // rows the current (or last) run has made
    std::int64_t runSize = 0;       // rows the current (or last) run makes in all
    std::uint64_t elapsedMs = 0;    // generating time of the run, pauses left out
};

// The same moment as the displays show it.
struct DashboardTexts {
    std::array<int, kDigitCells> digits{};  // digit picture index per cell
    QString total;                          // "合计"
    QString elapsed;                        // "耗时"
    int progressPosition = 0;               // bar position, 0 ... 1000
    QString percent;                        // label over the bar

    bool operator==(const DashboardTexts&) const = default;
};

// Turns values into display texts. Before the first row the digit row shows 0.
DashboardTexts FormatDashboard(const DashboardValues& values);
// The texts of a reset dashboard: zeros everywhere, the 0 picture in every cell.
DashboardTexts ResetDashboardTexts();
