/*
 * Checks account numbers and ranges. The range check parses both texts, and parsing runs the digit
 * check first, so a value exists only for a text that passed it.
 */
#include "generation/NumberRules.h"

#include <algorithm>

namespace {

bool IsArabicDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

}  // namespace

bool CheckAccountNumber(QStringView text) {
    if (text.isEmpty() || text.front() == u'0') {
        return false;
    }
    if (!std::all_of(text.begin(), text.end(), IsArabicDigit)) {
        return false;
    }
    return text.size() >= kMinAccountDigits && text.size() <= kMaxAccountDigits;
}

std::optional<std::int64_t> ParseAccountNumber(QStringView text) {
    if (!CheckAccountNumber(text)) {
        return std::nullopt;
    }
    std::int64_t value = 0;
    for (const QChar c : text) {
        // At most 12 digits reach this loop, so the value stays at or below 999999999999 and
        // cannot overflow.
        value = value * 10 + (c.unicode() - u'0');
    }
    return value;
}

bool CheckNumberRange(QStringView start, QStringView end) {
    const auto startValue = ParseAccountNumber(start);
    const auto endValue = ParseAccountNumber(end);
    return startValue && endValue && *endValue > *startValue;
}
