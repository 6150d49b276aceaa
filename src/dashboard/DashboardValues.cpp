/*
 * Formats all the dashboard's values in one step; a reset takes the same path with default values.
 */
#include "dashboard/DashboardValues.h"

#include <algorithm>

DashboardTexts FormatDashboard(const DashboardValues& values) {
    DashboardTexts texts;
    // Before the first row lastAccount is -1, which shows as zeros.
    texts.digits = DigitIndices(std::max<std::int64_t>(values.lastAccount, 0));
    texts.total = TwelveDigitText(values.totalRows);
    texts.elapsed = ElapsedText(values.elapsedMs);
    texts.progressPosition = ProgressPosition(values.rowsMade, values.runSize);
    texts.percent = PercentText(values.rowsMade, values.runSize);
    return texts;
}

DashboardTexts ResetDashboardTexts() {
    // The default run size of 0 gives "0%".
    return FormatDashboard(DashboardValues{});
}
