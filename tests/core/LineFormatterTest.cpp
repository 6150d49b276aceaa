/*
 * Checks the text of saved account lists byte for byte, and the counts of bytes and lines worked
 * out for it. Spans of consecutive accounts go into a LineFormatter, FormatAll drains it through a
 * buffer of a given size, and the joined pieces are compared with literal text or with
 * ReferenceText. Draining uses a formatter up, so each run builds its own. LinesWithin is checked
 * on formatters that are not drained.
 */
#include "export/LineFormatter.h"
#include "generation/ResultStore.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Reference text built by converting every account on its own.
std::string ReferenceText(const std::vector<ResultStore::Span>& spans, const std::string& suffix) {
    std::string text;
    for (const ResultStore::Span& span : spans) {
        // The order of the spans and their accounts alone decide the text; the row index at the
        // head of a span is not used here.
        for (std::int64_t i = 0; i < span.count; ++i) {
            text += std::to_string(span.firstAccount + i) + suffix;
        }
    }
    return text;
}

// Fill leaves whole lines in each buffer; FillExactly fills every buffer up to
// the last one, splitting lines.
std::string FormatAll(LineFormatter& formatter, std::size_t bufferBytes, bool exactly) {
    std::string text;
    std::string buffer(bufferBytes, '\0');
    const auto fill = [&] {
        return exactly ? formatter.FillExactly(buffer) : formatter.Fill(buffer);
    };
    // The flag is checked before it is set, so a short block passes itself and fails the block
    // after it. A text that fills its last buffer to the end has no short block at all.
    bool shortBlockSeen = false;
    for (std::size_t n = fill(); n != 0; n = fill()) {
        EXPECT_LE(n, bufferBytes);
        if (exactly) {
            EXPECT_FALSE(shortBlockSeen) << "a short block before the last";
            shortBlockSeen = n < bufferBytes;
        }
        // The buffer keeps its full size throughout, so just its first n bytes belong to this
        // block; the rest may be left from an earlier fill.
        text.append(buffer, 0, n);
    }
    EXPECT_EQ(fill(), 0u) << "the end stays the end";
    return text;
}

TEST(LineFormatter, ExactBytesOfAListsRows) {
    const struct {
        const char* name;
        std::vector<std::int64_t> accounts;
        SaveKind kind;
        const char* domain;
        std::string expected;
    } cases[] = {
        {"one row, numbers", {12345}, SaveKind::AccountNumbers, "qq.com", "12345\r\n"},
        {"one row, addresses", {12345}, SaveKind::MailboxAddresses, "qq.com", "12345@qq.com\r\n"},
        {"three rows in list order, numbers",
         {10000, 10001, 10002},
         SaveKind::AccountNumbers,
         "qq.com",
         "10000\r\n10001\r\n10002\r\n"},
        {"three rows in list order, addresses",
         {10000, 10001, 10002},
         SaveKind::MailboxAddresses,
         "qq.com",
         "10000@qq.com\r\n10001@qq.com\r\n10002@qq.com\r\n"},
        {"two spans, the second below the first",
         {55555, 55556, 12345, 12346},
         SaveKind::AccountNumbers,
         "qq.com",
         "55555\r\n55556\r\n12345\r\n12346\r\n"},
        {"two spans, addresses",
         {20009, 20010, 77777},
         SaveKind::MailboxAddresses,
         "qq.com",
         "20009@qq.com\r\n20010@qq.com\r\n77777@qq.com\r\n"},
        {"a span growing a digit",
         {99998, 99999, 100000, 100001},
         SaveKind::AccountNumbers,
         "qq.com",
         "99998\r\n99999\r\n100000\r\n100001\r\n"},
        {"another domain",
         {888888888888, 31415},
         SaveKind::MailboxAddresses,
         "example.org",
         "888888888888@example.org\r\n31415@example.org\r\n"},
        {"empty list", {}, SaveKind::MailboxAddresses, "qq.com", ""},
    };
    for (const auto& c : cases) {
        ResultStore store(QString::fromLatin1(c.domain));
        // Rows go in one at a time, so the spans come from the store's own snapshot: 55555, 55556,
        // 12345, 12346 must come out in that order, not sorted.
        for (const std::int64_t account : c.accounts) {
            store.AppendResultRow(account);
        }
        LineFormatter formatter(store.Snapshot(), c.kind, c.domain);
        EXPECT_EQ(formatter.TotalBytes(), static_cast<std::int64_t>(c.expected.size())) << c.name;
        // One longest line is the tightest buffer for Fill. For 99998 to 100001 as numbers that is
        // 8 bytes, so a 7-byte line leaves one byte unused and the next line waits for the next
        // call.
        EXPECT_EQ(FormatAll(formatter, formatter.MaxLineBytes(), false), c.expected) << c.name;
    }
}

TEST(LineFormatter, CarriesDigitsAcrossDecadesLengthsAndBufferEdges) {
    // The first number of each span is the count of rows before it: 48 is 25 + 23, and 3412 is 79
    // + 3333.
    const std::vector<ResultStore::Span> spans = {
        {0, 99990, 25},            // 99999 -> 100000 inside the span
        {25, 0, 23},               // one- and two-digit numbers
        {48, 1093, 20},            // a carry through two digits mid-span
        {68, 999999999990, 10},    // ends on 999999999999
        {78, 999999999999, 1},     // a span of that one account
        {79, 123456789012, 3333},  // long span, many decades
        {3412, 7, 200},            // one digit, two digits, then three
    };
    const struct {
        SaveKind kind;
        LineEnding ending;
        std::string suffix;
    } kinds[] = {
        {SaveKind::AccountNumbers, LineEnding::CrLf, "\r\n"},
        {SaveKind::MailboxAddresses, LineEnding::CrLf, "@qq.com\r\n"},
        {SaveKind::AccountNumbers, LineEnding::Lf, "\n"},
        {SaveKind::MailboxAddresses, LineEnding::Lf, "@qq.com\n"},
    };
    for (const auto& k : kinds) {
        const std::string expected = ReferenceText(spans, k.suffix);
        // Buffer sizes: exactly one longest line, odd sizes, and a large one;
        // FillExactly also with buffers shorter than a line.
        for (const bool exactly : {false, true}) {
            for (const std::size_t bufferBytes :
                 {std::size_t{0}, std::size_t{1}, std::size_t{7}, std::size_t{97},
                  std::size_t{4096}, std::size_t{1} << 20}) {
                LineFormatter formatter(spans, k.kind, "qq.com", k.ending);
                // The size 0 must get past this check, because it stands for the longest line,
                // which depends on the kind and the ending: 13 bytes for numbers with LF, 21 for
                // addresses with CR LF. The sizes 1 and 7 are below both, so they run with
                // FillExactly alone.
                if (!exactly && bufferBytes != 0 && bufferBytes < formatter.MaxLineBytes()) {
                    continue;  // Fill needs room for a longest line
                }
                const std::size_t size = bufferBytes == 0 ? formatter.MaxLineBytes() : bufferBytes;
                EXPECT_EQ(formatter.TotalBytes(), static_cast<std::int64_t>(expected.size()));
                EXPECT_EQ(FormatAll(formatter, size, exactly), expected)
                    << k.suffix << " buffer " << size << (exactly ? " exactly" : "");
            }
        }
    }
}

// Each line is counted once its last byte is in: checked against the
// reference text at every length, across digit carries and spans.
TEST(LineFormatter, LinesWithinCountsTheLineEndsInEveryPrefixOfTheText) {
    const std::vector<ResultStore::Span> spans = {
        {0, 5, 3}, {0, 99998, 4}, {0, 999999999998, 2}, {0, 99, 1}};
    for (const SaveKind kind : {SaveKind::AccountNumbers, SaveKind::MailboxAddresses}) {
        for (const LineEnding ending : {LineEnding::CrLf, LineEnding::Lf}) {
            // LinesWithin does not advance the formatter, which is const here, so one formatter
            // serves every length.
            const LineFormatter formatter(spans, kind, "qq.com", ending);
            const std::string text =
                ReferenceText(spans, (kind == SaveKind::MailboxAddresses ? "@qq.com" : "") +
                                         std::string(ending == LineEnding::CrLf ? "\r\n" : "\n"));
            std::int64_t lineEnds = 0;
            for (std::size_t bytes = 0; bytes <= text.size(); ++bytes) {
                EXPECT_EQ(formatter.LinesWithin(static_cast<std::int64_t>(bytes)), lineEnds)
                    << text.substr(0, bytes);
                // text[bytes] is the byte that the next prefix adds, so it is counted after the
                // check. In "5\r\n" the lengths 0 to 2 hold no complete line and length 3 holds
                // one.
                lineEnds += bytes < text.size() && text[bytes] == '\n' ? 1 : 0;
            }
        }
    }
}

TEST(LineFormatter, LinesWithinLargeRangesWithoutWalkingThem) {
    // In the first case the accounts 100000000 to 999999999 all have nine digits, so a line is 9 +
    // 7 + 2 = 18 bytes and 1,800,000,000 bytes hold 100,000,000 lines. In the second the lines
    // grow from 18 to 21 bytes, so 21 bytes for each row is more than the whole text, and the
    // answer stops at the number of rows. Visiting them one by one would take 899,999,999,900
    // steps.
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
