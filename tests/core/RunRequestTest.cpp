#include "generation/RunRequest.h"

#include "generation/NumberRules.h"
#include "generation/ResultStore.h"
#include "program/CoreMessages.h"

#include <gtest/gtest.h>

namespace {

using Number = RunRequest::Number;

// The room of an empty list, used where lack of room should not be the fault under test.
constexpr std::int64_t kRoomForAll = ResultStore::kMaxRows;

TEST(RunRequest, FaultsAreFoundInClickOrder) {
    const struct {
        const char16_t* start;
        const char16_t* end;
        Number number;
        QStringView message;
    } cases[] = {
        // A text over twelve characters wins over every other fault, the start number's first.
        {u"1234567890123", u"", Number::Start, kTooManyDigitsMessage},
        {u"", u"1234567890123", Number::End, kTooManyDigitsMessage},
        {u"abcdefghijklm", u"12", Number::Start, kTooManyDigitsMessage},
        // Then the number rule, start number before end number.
        {u"", u"12346", Number::Start, kNumberRuleMessage},
        {u"", u"", Number::Start, kNumberRuleMessage},
        {u"12345", u"1234", Number::End, kNumberRuleMessage},
        {u"12a45", u"12346", Number::Start, kNumberRuleMessage},
        {u"12 45", u"12346", Number::Start, kNumberRuleMessage},
        // Then the range rule.
        {u"12345", u"12345", Number::End, kRangeRuleMessage},
        {u"100000", u"99999", Number::End, kRangeRuleMessage},
    };
    for (const auto& c : cases) {
        const RunRequest request = RunRequest::Check(c.start, c.end, kRoomForAll);
        const std::string where = QStringView(c.start).toString().toStdString() + " / " +
                                  QStringView(c.end).toString().toStdString();
        EXPECT_FALSE(request.Passed()) << where;
        EXPECT_EQ(request.FaultyNumber(), c.number) << where;
        EXPECT_EQ(request.Message(), c.message) << where;
    }
}

TEST(RunRequest, PassingRangesAreParsedAfterTrimming) {
    const struct {
        const char16_t* start;
        const char16_t* end;
        std::int64_t first;
        std::int64_t last;
    } cases[] = {
        {u"12345", u"12346", 12345, 12346},
        {u"99999", u"100000", 99999, 100000},
        {u"  12345 ", u"\t12347  ", 12345, 12347},
        // Twelve digits with spaces around are more than twelve characters only untrimmed.
        {u" 999999999998 ", u" 999999999999 ", 999999999998, 999999999999},
    };
    for (const auto& c : cases) {
        const RunRequest request = RunRequest::Check(c.start, c.end, kRoomForAll);
        // Stops here on a refused request, so that the numbers below are read only from one that
        // passed.
        ASSERT_TRUE(request.Passed()) << QStringView(c.start).toString().toStdString();
        EXPECT_TRUE(request.Message().isEmpty());
        EXPECT_EQ(request.Start(), c.first);
        EXPECT_EQ(request.End(), c.last);
        // Both ends are included, hence the plus one: 12345 to 12347 is three rows.
        EXPECT_EQ(request.RowCount(), c.last - c.first + 1);
    }
}

TEST(RunRequest, RangeCheckWithoutAListHasNoRowCap) {
    const RunRequest range = RunRequest::CheckRange(u" 10000", u"999999999999 ");
    ASSERT_TRUE(range.Passed());
    // 999999999999 - 10000 + 1, far more than a list can hold; the same two numbers are refused
    // below once the room is given.
    EXPECT_EQ(range.RowCount(), 999999990000);
    EXPECT_EQ(RunRequest::Check(u"10000", u"999999999999", kRoomForAll).Message(),
              NoRoomMessage(10000, kRoomForAll));
    // Leaving out the room does not relax the other rules: equal numbers are still no range.
    EXPECT_EQ(RunRequest::CheckRange(u"12345", u"12345").Message(), kRangeRuleMessage);
}

TEST(RunRequest, RangeLargerThanTheRoomLeftIsRefused) {
    // 10000 ... 10009 needs ten rows.
    const RunRequest fits = RunRequest::Check(u"10000", u"10009", 10);
    EXPECT_TRUE(fits.Passed());

    const RunRequest refused = RunRequest::Check(u"10000", u"10009", 9);
    EXPECT_FALSE(refused.Passed());
    EXPECT_EQ(refused.FaultyNumber(), Number::End);
    EXPECT_EQ(refused.Message(),
              QStringView(u"对不起，列表最多还能添加9行，结束号码最大为10008，请返回修改！"));

    // The widest range of all against an empty list.
    const RunRequest widest = RunRequest::Check(u"10000", u"999999999999", kRoomForAll);
    EXPECT_FALSE(widest.Passed());
    EXPECT_TRUE(widest.Message().startsWith(u"对不起，"));
    EXPECT_TRUE(widest.Message().contains(u"2147483647"));
    EXPECT_TRUE(widest.Message().contains(u"2147493646")) << widest.Message().toStdString();

    // The number and range rules are judged before the room.
    EXPECT_EQ(RunRequest::Check(u"12346", u"12345", 0).Message(), kRangeRuleMessage);
}

TEST(RunRequest, FullListIsReportedAsFull) {
    const RunRequest request = RunRequest::Check(u"10000", u"10001", 0);
    EXPECT_FALSE(request.Passed());
    EXPECT_EQ(request.FaultyNumber(), Number::None);
    EXPECT_TRUE(request.Message().startsWith(u"\u5BF9\u4E0D\u8D77\uFF0C"));
    EXPECT_EQ(request.Message(), NoRoomMessage(10000, 0));
    EXPECT_NE(request.Message(), NoRoomMessage(10000, 1));
}

}  // namespace
