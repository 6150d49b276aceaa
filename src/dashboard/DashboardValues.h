#pragma once

#include <cstdint>

// What the dashboard shows at one moment, as numbers.
struct DashboardValues {
    std::int64_t lastAccount = -1;  // last account number made; -1 before the first row
    std::int64_t totalRows = 0;     // rows in the result list
    std::int64_t rowsMade = 0;      // rows the current (or last) run has made
    std::int64_t runSize = 0;       // rows the current (or last) run makes in all
    std::uint64_t elapsedMs = 0;    // generating time of the run, pauses left out
};
