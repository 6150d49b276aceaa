#include "cli/ProgressLine.h"

#include "cli/CliTexts.h"

#include <cmath>

namespace {

// 1234567 -> "1,234,567".
QString Grouped(std::int64_t value) {
    QString digits = QString::number(value);
    for (qsizetype at = digits.size() - 3; at > 0; at -= 3) {
        digits.insert(at, u',');
    }
    return digits;
}

// 75 -> "1:15", 3725 -> "1:02:05".
QString Duration(std::int64_t seconds) {
    const qlonglong hours = seconds / 3600;
    const QString minutesAndSeconds =
        QStringLiteral("%1:%2")
            .arg(static_cast<qlonglong>(seconds / 60 % 60), hours > 0 ? 2 : 1, 10, QChar(u'0'))
            .arg(static_cast<qlonglong>(seconds % 60), 2, 10, QChar(u'0'));
    return hours > 0 ? QString::number(hours) + u':' + minutesAndSeconds : minutesAndSeconds;
}

}  // namespace

QString ProgressLine(std::int64_t rowsDone, std::int64_t rowsTotal,
                     std::chrono::milliseconds elapsed) {
    const std::int64_t percent = rowsTotal > 0 ? rowsDone * 100 / rowsTotal : 100;
    QString line = QString::number(percent) + u"%  " + Grouped(rowsDone) + u" / " +
                   Grouped(rowsTotal) + CliTexts::kRows;
    const std::int64_t milliseconds = elapsed.count();
    if (rowsDone <= 0 || milliseconds <= 0) {
        return line;
    }
    const std::int64_t rowsPerSecond = rowsDone * 1000 / milliseconds;
    // Rounded up, so that the line never reads 0:00 while rows remain.
    const double secondsLeft =
        std::ceil(static_cast<double>(rowsTotal - rowsDone) * static_cast<double>(milliseconds) /
                  (static_cast<double>(rowsDone) * 1000.0));
    return line + u"  " + Grouped(rowsPerSecond) + CliTexts::kRowsPerSecond + u"  " +
           CliTexts::kTimeLeft + Duration(static_cast<std::int64_t>(secondsLeft));
}
