#include "generation/NumberRules.h"

#include "program/CoreMessages.h"

#include <gtest/gtest.h>

namespace {

// A number passes with 5 to 12 ASCII digits and no leading zero: 1234 is one digit short,
// 1234567890123 one too long. Nothing is trimmed first, so " 12345" fails.
TEST(NumberRules, AccountNumberRuleTable) {
    const struct {
        const char16_t* text;
        bool passes;
    } cases[] = {
        {u"", false},
        {u"0", false},
        {u"01234", false},
        {u"1234", false},
        {u"12345", true},
        {u"10000", true},
        {u"999999999999", true},
        {u"1234567890123", false},
        {u"12a45", false},
        {u"12 45", false},
        {u" 12345", false},
        {u"-12345", false},
        {u"+12345", false},
        {u"12345.0", false},
        {u"１２３４５", false},  // full-width digits are not Arabic digits
        {u"0000000000000", false},
    };
    for (const auto& c : cases) {
        const QStringView text(c.text);
        EXPECT_EQ(CheckAccountNumber(text), c.passes) << text.toString().toStdString();
        EXPECT_EQ(ParseAccountNumber(text).has_value(), c.passes) << text.toString().toStdString();
    }
}

TEST(NumberRules, ParsedValuesAreNumeric) {
    EXPECT_EQ(ParseAccountNumber(u"12345"), 12345);
    // Twelve nines lie far beyond 32 bits, so the parsed value needs a 64-bit type.
    EXPECT_EQ(ParseAccountNumber(u"999999999999"), 999999999999);
    EXPECT_EQ(ParseAccountNumber(u"100000000001"), 100000000001);
}

// 99999 to 100000 passes although the texts sort the other way round. Equal ends fail, and so does
// an end that breaks the account rule: 01234 is below 12346 by value but starts with 0.
TEST(NumberRules, RangeRuleComparesValuesNotTexts) {
    const struct {
        const char16_t* start;
        const char16_t* end;
        bool passes;
    } cases[] = {
        {u"12345", u"12345", false}, {u"12345", u"12346", true},
        {u"99999", u"100000", true}, {u"100000", u"99999", false},
        {u"12346", u"12345", false}, {u"10000", u"999999999999", true},
        {u"", u"12346", false},      {u"12345", u"", false},
        {u"01234", u"12346", false}, {u"12345", u"12a46", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CheckNumberRange(c.start, c.end), c.passes)
            << QStringView(c.start).toString().toStdString() << " "
            << QStringView(c.end).toString().toStdString();
    }
}

TEST(NumberRules, DigitCountTexts) {
    // The escape takes exactly four hex digits, so the 0 after 5165 is the count itself.
    EXPECT_EQ(DigitCountText(0), QStringView(u"\u5DF2\u8F93\u51650\u4F4D"));
    EXPECT_EQ(DigitCountText(12), QStringView(u"\u5DF2\u8F93\u516512\u4F4D"));
    EXPECT_EQ(DigitCountText(13), QStringView(u"\u5DF2\u8F93\u516513\u4F4D"));
}

// The expected texts are spelled as code points so that a change of either
// spelling shows up.
TEST(NumberRules, MessagesAreExact) {
    EXPECT_EQ(kNumberRuleMessage,
              QStringView(u"\u5BF9\u4E0D\u8D77\uFF0CQQ\u53F7\u7801\u4E0D\u80FD\u4E3A\u7A7A\uFF0C"
                          u"\u4E0D\u80FD\u4EE50\u5F00\u5934\r\n\u4E14\u5FC5\u987B\u662F\u5927"
                          u"\u4E8E\u7B49\u4E8E5\u4F4D\uFF0C\u5C0F\u4E8E\u7B49\u4E8E12\u4F4D\u7684"
                          u"\u963F\u62C9\u4F2F\u6570\u5B57\uFF01"));
    EXPECT_EQ(kRangeRuleMessage,
              QStringView(u"\u5BF9\u4E0D\u8D77\uFF0C\u7ED3\u675F\u53F7\u7801\u5FC5\u987B\u5927"
                          u"\u4E8E\u8D77\u59CB\u53F7\u7801\uFF01"));
    EXPECT_EQ(kTooManyDigitsMessage,
              QStringView(u"\u5BF9\u4E0D\u8D77\uFF0C\u6700\u957F\u652F\u630112\u4F4DQQ\u53F7"
                          u"\uFF0C\u8BF7\u8FD4\u56DE\u4FEE\u6539\uFF01"));
}

}  // namespace
