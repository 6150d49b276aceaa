#pragma once

#include <QString>
#include <QStringView>

#include <cstdint>
#include <optional>

// The rules an account number and a range of them must meet; the texts that
// report a broken rule are in CoreMessages.h.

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
