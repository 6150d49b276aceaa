#include "cli/ProgressLine.h"
#include "export/LineFormatter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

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
        EXPECT_EQ(ProgressLine(c.done, c.total, c.elapsed, 200), QStringView(c.text)) << c.done;
    }
}

// The full line "42%  420,000 / 1,000,000 行  420,000 行/秒  剩余 0:02" takes 53
// columns: each Chinese character two.
TEST(ProgressLine, DropsFieldsFromTheEndToFitTheColumns) {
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

// Each line of the text is counted once its last byte is in: checked against
// the formatter's own text at every length, across digit carries and spans.
TEST(LineFormatterLinesWithin, CountsTheLineEndsInEveryPrefixOfTheText) {
    const std::vector<ResultStore::Span> spans = {
        {0, 5, 3}, {0, 99998, 4}, {0, 999999999998, 2}, {0, 99, 1}};
    for (const SaveKind kind : {SaveKind::AccountNumbers, SaveKind::MailboxAddresses}) {
        for (const LineEnding ending : {LineEnding::CrLf, LineEnding::Lf}) {
            LineFormatter formatter(spans, kind, "qq.com", ending);
            std::string text(4096, '\0');
            text.resize(formatter.Fill(text));
            ASSERT_EQ(static_cast<std::int64_t>(text.size()), formatter.TotalBytes());
            std::int64_t lineEnds = 0;
            for (std::size_t bytes = 0; bytes <= text.size(); ++bytes) {
                EXPECT_EQ(formatter.LinesWithin(static_cast<std::int64_t>(bytes)), lineEnds)
                    << text.substr(0, bytes);
                lineEnds += bytes < text.size() && text[bytes] == '\n' ? 1 : 0;
            }
        }
    }
}

TEST(LineFormatterLinesWithin, CountsLargeRangesWithoutWalkingThem) {
    const struct {
        std::int64_t first;
        std::int64_t count;
        std::int64_t bytes;
        std::int64_t lines;
    } cases[] = {
        {100000000, 900000000, 1800000000, 100000000},               // 18-byte lines
        {100000000, 899999999900, 899999999900 * 21, 899999999900},  // the largest range
        {999999999999, 1, 21 + 1000, 1},                             // bytes past the end
    };
    for (const auto& c : cases) {
        const LineFormatter formatter({{0, c.first, c.count}}, SaveKind::MailboxAddresses,
                                      "qq.com");
        EXPECT_EQ(formatter.LinesWithin(c.bytes), c.lines) << c.first << " " << c.bytes;
    }
}

}  // namespace
