/*
 * Checks the dashboard's number, time and progress formats against tables of exact results. The
 * inputs sit on both sides of carries and roundings, and reach past the 32-bit range up to twelve
 * digits.
 */
#include "dashboard/DashboardFormats.h"

#include <gtest/gtest.h>

namespace {

TEST(DashboardFormats, TwelveDigitTexts) {
    const struct {
        std::int64_t value;
        const char* text;
    } cases[] = {
        {0, "000000000000"},
        {50, "000000000050"},
        {10000, "000000010000"},
        {10001, "000000010001"},
        {12347, "000000012347"},
        {2147483647, "002147483647"},
        {999999999999, "999999999999"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TwelveDigitText(c.value), QLatin1String(c.text)) << c.value;
    }
}

TEST(DashboardFormats, DigitRowCells) {
    using Row = std::array<int, kDigitCells>;
    // The first cell holds the highest digit, and unused leading cells hold 0. The parentheses
    // around each Row keep the commas inside its braces from splitting the macro's arguments.
    EXPECT_EQ(DigitIndices(0), (Row{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(DigitIndices(10001), (Row{0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 1}));
    EXPECT_EQ(DigitIndices(10000), (Row{0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0}));
    EXPECT_EQ(DigitIndices(999999999999), (Row{9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9}));
    EXPECT_EQ(DigitIndices(123456789012), (Row{1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 1, 2}));
}

TEST(DashboardFormats, ElapsedTexts) {
    // Hours are neither padded nor limited, while the other fields keep a fixed width. 4294967295
    // ms is 1193 hours with 167,295 ms left over, which is 2 minutes and 47.295 seconds.
    const struct {
        std::uint64_t ms;
        const char* text;
    } cases[] = {
        {0, "0:00:00.000"},
        {7, "0:00:00.007"},
        {1234, "0:00:01.234"},
        {59999, "0:00:59.999"},
        {60000, "0:01:00.000"},
        {3599999, "0:59:59.999"},
        {3600000, "1:00:00.000"},
        {36000000, "10:00:00.000"},
        {4294967295u, "1193:02:47.295"},  // the longest span one 32-bit tick difference gives
        {360000000000u, "100000:00:00.000"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ElapsedText(c.ms), QLatin1String(c.text)) << c.ms;
    }
}

TEST(DashboardFormats, ProgressRoundsDownAndIsFullOnlyWhenComplete) {
    // The position counts thousandths and the text whole percents, both rounded down: 1999 of 2000
    // is 999.5 and 99.95, shown as 999 and 99%. A size of 0 gives 0 for both, although done equals
    // size there.
    const struct {
        std::int64_t done;
        std::int64_t size;
        int position;
        const char* percent;
    } cases[] = {
        {0, 3, 0, "0%"},
        {1, 3, 333, "33%"},
        {2, 3, 666, "66%"},
        {3, 3, 1000, "100%"},
        {999, 1000, 999, "99%"},
        {1999, 2000, 999, "99%"},
        {2147483646, 2147483647, 999, "99%"},
        {2147483647, 2147483647, 1000, "100%"},
        {999999989999, 999999990000, 999, "99%"},
        {1, 1, 1000, "100%"},
        {0, 0, 0, "0%"},  // no run yet
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ProgressPosition(c.done, c.size), c.position) << c.done << "/" << c.size;
        EXPECT_EQ(PercentText(c.done, c.size), QLatin1String(c.percent)) << c.done << "/" << c.size;
    }
}

}  // namespace
