/*
 * Checks the text of a progress line and its width in columns. The first two tests compare whole
 * lines, first with room for all the fields and then with fewer and fewer columns. The last one
 * checks DisplayColumns, the measure that the second also applies to each line it gets.
 */
#include "cli/ProgressLine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

using std::chrono::milliseconds;

TEST(ProgressLine, ShowsShareRowsRateAndTimeLeft) {
    // The time left is the remaining rows at the rate so far, rounded up: 580,000 rows at 420,000
    // a second take 1.38 s and show as 0:02. With no time elapsed there is no rate, so both fields
    // are missing.
    const struct {
        std::int64_t done;
        std::int64_t total;
        milliseconds elapsed;
        const char16_t* text;
    } cases[] = {
        {0, 1000000, milliseconds(0), u"0%  0 / 1,000,000 行"},
        {420000, 1000000, milliseconds(1000),
         u"42%  420,000 / 1,000,000 行  420,000 行/秒  剩余 0:02"},
        {999, 1000, milliseconds(999), u"99%  999 / 1,000 行  1,000 行/秒  剩余 0:01"},
        {1000, 1000, milliseconds(500), u"100%  1,000 / 1,000 行  2,000 行/秒  剩余 0:00"},
        // Hours appear once the time left reaches them; the largest range does not overflow.
        {1000000, 900000000000, milliseconds(10),
         u"0%  1,000,000 / 900,000,000,000 行  100,000,000 行/秒  剩余 2:30:00"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ProgressLine(c.done, c.total, c.elapsed, 200), QStringView(c.text)) << c.done;
    }
}

// The full line "42%  420,000 / 1,000,000 行  420,000 行/秒  剩余 0:02" takes 53
// columns: each Chinese character two.
TEST(ProgressLine, DropsFieldsFromTheEndToFitTheColumns) {
    // A field is dropped whole: 41 columns are one short of the rate's end at 42, so the line
    // falls back to 27.
    const struct {
        int columns;
        const char16_t* text;
    } cases[] = {
        {53, u"42%  420,000 / 1,000,000 行  420,000 行/秒  剩余 0:02"},
        {52, u"42%  420,000 / 1,000,000 行  420,000 行/秒"},
        {42, u"42%  420,000 / 1,000,000 行  420,000 行/秒"},
        {41, u"42%  420,000 / 1,000,000 行"},
        {27, u"42%  420,000 / 1,000,000 行"},
        {26, u"42%"},
        {3, u"42%"},
        {2, u""},
        {-3, u""},
    };
    for (const auto& c : cases) {
        const QString line = ProgressLine(420000, 1000000, milliseconds(1000), c.columns);
        EXPECT_EQ(line, QStringView(c.text)) << c.columns;
        // A negative width gives an empty line of 0 columns, so the limit is raised to 0 for the
        // -3 case.
        EXPECT_LE(DisplayColumns(line), std::max(c.columns, 0));
    }
}

TEST(ProgressLine, DisplayColumnsCountWideCharactersTwice) {
    EXPECT_EQ(DisplayColumns(u""), 0);
    EXPECT_EQ(DisplayColumns(u"0:02 / 1,000"), 12);
    EXPECT_EQ(DisplayColumns(u"剩余 0:02"), 9);
    EXPECT_EQ(DisplayColumns(u"行/秒"), 5);
    EXPECT_EQ(DisplayColumns(u"１２ab"), 6);       // full-width digits
    EXPECT_EQ(DisplayColumns(u"\U00020000x"), 3);  // beyond the basic plane, one code point
}

}  // namespace
