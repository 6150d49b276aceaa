#pragma once

#include <QString>
#include <QStringView>

#include <cstdint>
#include <optional>

// The rules an account number and a range of them must meet, and the texts
// that report a broken rule.

// Shown when a text is not an account number.
inline constexpr QStringView kNumberRuleMessage =
    u"对不起，QQ号码不能为空，不能以0开头\r\n且必须是大于等于5位，小于等于12位的阿拉伯数字！";
// Shown when the end number is not greater than the start number.
inline constexpr QStringView kRangeRuleMessage = u"对不起，结束号码必须大于起始号码！";
// Shown when a box holds more than twelve characters.
inline constexpr QStringView kTooManyDigitsMessage = u"对不起，最长支持12位QQ号，请返回修改！";

inline constexpr int kMinAccountDigits = 5;
inline constexpr int kMaxAccountDigits = 12;

// True when the text is 5 to 12 Arabic digits whose first digit is not 0.
bool CheckAccountNumber(QStringView text);
// The value of an account number; nothing when the text is not one.
std::optional<std::int64_t> ParseAccountNumber(QStringView text);
// True when both texts are account numbers and the end's value is greater
// than the start's value (numeric comparison, never textual).
bool CheckNumberRange(QStringView start, QStringView end);
// How many account numbers first ... last hold, both included.
constexpr std::int64_t AccountCount(std::int64_t first, std::int64_t last) {
    return last - first + 1;
}
// The last of `count` consecutive account numbers from `first`.
constexpr std::int64_t LastAccountOf(std::int64_t first, std::int64_t count) {
    return first + count - 1;
}
// The digit monitor's text for a box holding `count` characters.
QString DigitCountText(int count);
