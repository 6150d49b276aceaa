/*
 * Turns the dashboard's numbers into fixed-width digits, times and shares. Values outside the
 * range are held at its ends rather than refused, and shares are rounded down, so a bar or
 * percentage is full only at the end.
 */
#include "dashboard/DashboardFormats.h"

#include <algorithm>

namespace {

constexpr std::uint64_t kMsPerSecond = 1000;
constexpr std::uint64_t kMsPerMinute = 60 * kMsPerSecond;
constexpr std::uint64_t kMsPerHour = 60 * kMsPerMinute;

std::int64_t HeldInDisplayRange(std::int64_t value) {
    return std::clamp<std::int64_t>(value, 0, kLargestShownNumber);
}

// done / size scaled to `full` and rounded down, held within 0 ... full.
// done is at most 999,999,999,999 in practice, so done * full fits 64 bits.
std::int64_t ScaledShare(std::int64_t done, std::int64_t size, std::int64_t full) {
    if (size < 1) {
        return 0;
    }
    // Holding done within the size keeps the result within 0 ... full: 999 of 1000 gives 99 on a
    // scale of 100, and 1200 of 1000 gives 100.
    const std::int64_t held = std::clamp<std::int64_t>(done, 0, size);
    return held * full / size;
}

QString Padded(std::uint64_t value, int width) {
    return QStringLiteral("%1").arg(value, width, 10, QLatin1Char('0'));
}

}  // namespace

QString TwelveDigitText(std::int64_t value) {
    // The value is held at 0 or above first, so the cast to unsigned cannot turn a negative number
    // into a huge one.
    return Padded(static_cast<std::uint64_t>(HeldInDisplayRange(value)), kDigitCells);
}

std::array<int, kDigitCells> DigitIndices(std::int64_t value) {
    std::array<int, kDigitCells> digits{};
    std::int64_t rest = HeldInDisplayRange(value);
    // Filled from the last cell backwards, as the remainder yields the lowest digit first; cells
    // left over become 0.
    for (auto cell = digits.rbegin(); cell != digits.rend(); ++cell) {
        *cell = static_cast<int>(rest % 10);
        rest /= 10;
    }
    return digits;
}

QString ElapsedText(std::uint64_t milliseconds) {
    // For example, 3,725,042 ms give 1 hour, 2 minutes, 5 seconds and 42 ms: "1:02:05.042".
    const std::uint64_t hours = milliseconds / kMsPerHour;
    const std::uint64_t minutes = milliseconds % kMsPerHour / kMsPerMinute;
    const std::uint64_t seconds = milliseconds % kMsPerMinute / kMsPerSecond;
    const std::uint64_t millis = milliseconds % kMsPerSecond;
    return QString::number(hours) + u':' + Padded(minutes, 2) + u':' + Padded(seconds, 2) + u'.' +
           Padded(millis, 3);
}

int ProgressPosition(std::int64_t done, std::int64_t size) {
    return static_cast<int>(ScaledShare(done, size, kProgressFull));
}

QString PercentText(std::int64_t done, std::int64_t size) {
    return QString::number(ScaledShare(done, size, 100)) + u'%';
}
