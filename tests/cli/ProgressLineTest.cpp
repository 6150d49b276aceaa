#include "cli/ProgressLine.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using std::chrono::milliseconds;

TEST(ProgressLine, ShowsShareRowsRateAndTimeLeft) {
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
        EXPECT_EQ(ProgressLine(c.done, c.total, c.elapsed), QStringView(c.text)) << c.done;
    }
}

TEST(LinesWithin, CountsWholeLinesAcrossDigitCarries) {
    const struct {
        std::int64_t first;
        std::int64_t bytes;
        std::int64_t suffix;
        std::int64_t lines;
    } cases[] = {
        {12345, 0, 2, 0},         {12345, 6, 2, 0},  // part of the first line
        {12345, 7, 2, 1},                            // "12345\r\n"
        {99999, 7 + 8, 2, 2},                        // 99999 and 100000 differ in length
        {99999, 7 + 7, 2, 1},     {99998, 14 + 8 * 3, 9, 2},
        {999999999999, 21, 9, 1}, {100000000, 1800000000, 9, 100000000},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LinesWithin(c.first, c.bytes, c.suffix), c.lines)
            << c.first << " " << c.bytes << " " << c.suffix;
    }
}

}  // namespace
