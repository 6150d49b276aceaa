#pragma once

#include <QString>

#include <array>
#include <cstdint>

// The fixed display formats of the dashboard. Pure functions of their values.

inline constexpr int kDigitCells = 12;
inline constexpr std::int64_t kLargestShownNumber = 999'999'999'999;
inline constexpr int kProgressFull = 1000;

// The value in decimal with leading zeros to exactly twelve characters; values
// outside 0 ... 999,999,999,999 are held at the nearer end.
QString TwelveDigitText(std::int64_t value);
// The digit picture index for each of the twelve cells, most significant
// first; values are held in range as for TwelveDigitText.
std::array<int, kDigitCells> DigitIndices(std::int64_t value);
// "h:mm:ss.mmm"; the hours take as many digits as they need.
QString ElapsedText(std::uint64_t milliseconds);
// The bar position 0 ... kProgressFull for `done` of `size`, rounded down; full only
// when done reaches size. A size below 1 gives 0.
int ProgressPosition(std::int64_t done, std::int64_t size);
// "N%" for `done` of `size`, rounded down, so "100%" only when complete.
QString PercentText(std::int64_t done, std::int64_t size);
