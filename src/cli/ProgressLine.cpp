/*
 * Composes the progress line as text and measures its width, without touching a terminal.
 * ProgressLine takes the fields in order of importance and adds them while DisplayColumns says
 * that they still fit.
 */
#include "cli/ProgressLine.h"

#include "cli/CliTexts.h"

#include <QStringList>

#include <cmath>

namespace {

// 1234567 -> "1,234,567".
QString Grouped(std::int64_t value) {
    QString digits = QString::number(value);
    // Goes from right to left, so an inserted comma does not shift the places still to come:
    // 1234567 gets one at 4, then at 1. Stopping at 0 keeps 123456 from starting with a comma.
    for (qsizetype at = digits.size() - 3; at > 0; at -= 3) {
        digits.insert(at, u',');
    }
    return digits;
}

// 75 -> "1:15", 3725 -> "1:02:05".
QString Duration(std::int64_t seconds) {
    const qlonglong hours = seconds / 3600;
    // Minutes take two digits only after an hour: 3725 gives 1, 02 and 05, while 75 gives 1 and
    // 15.
    const QString minutesAndSeconds =
        QStringLiteral("%1:%2")
            .arg(static_cast<qlonglong>(seconds / 60 % 60), hours > 0 ? 2 : 1, 10, QChar(u'0'))
            .arg(static_cast<qlonglong>(seconds % 60), 2, 10, QChar(u'0'));
    return hours > 0 ? QString::number(hours) + u':' + minutesAndSeconds : minutesAndSeconds;
}

// The fields of the progress line, most important first.
QStringList ProgressFields(std::int64_t rowsDone, std::int64_t rowsTotal,
                           std::chrono::milliseconds elapsed) {
    // Rounded down, so 100% appears only when all rows are done; an empty run counts as complete
    // and avoids a division by zero.
    const std::int64_t percent = rowsTotal > 0 ? rowsDone * 100 / rowsTotal : 100;
    QStringList fields = {QString::number(percent) + u'%',
                          Grouped(rowsDone) + u" / " + Grouped(rowsTotal) + CliTexts::kRows};
    const std::int64_t milliseconds = elapsed.count();
    // Both the rate and the time left divide by these values, so they are left out until there is
    // something to measure.
    if (rowsDone <= 0 || milliseconds <= 0) {
        return fields;
    }
    // 420,000 of 1,000,000 rows in 120 ms give 3,500,000 rows per second; the other 580,000 need
    // about 0.17 s, shown as 0:01.
    const std::int64_t rowsPerSecond = rowsDone * 1000 / milliseconds;
    // Rounded up, so that the line never reads 0:00 while rows remain.
    const double secondsLeft =
        std::ceil(static_cast<double>(rowsTotal - rowsDone) * static_cast<double>(milliseconds) /
                  (static_cast<double>(rowsDone) * 1000.0));
    fields.append(Grouped(rowsPerSecond) + CliTexts::kRowsPerSecond);
    fields.append(CliTexts::kTimeLeft + Duration(static_cast<std::int64_t>(secondsLeft)));
    return fields;
}

// East Asian wide and full-width characters, as terminals draw them: the
// blocks of Hangul, CJK and Yi, the compatibility and full-width forms.
bool IsWide(char32_t character) {
    constexpr struct {
        char32_t first;
        char32_t last;
    } kWide[] = {{0x1100, 0x115F}, {0x2E80, 0x303E}, {0x3041, 0x33FF}, {0x3400, 0x4DBF},
                 {0x4E00, 0x9FFF}, {0xA000, 0xA4CF}, {0xAC00, 0xD7A3}, {0xF900, 0xFAFF},
                 {0xFE30, 0xFE4F}, {0xFF00, 0xFF60}, {0xFFE0, 0xFFE6}, {0x20000, 0x3FFFD}};
    for (const auto& range : kWide) {
        if (character >= range.first && character <= range.last) {
            return true;
        }
    }
    return false;
}

}  // namespace

QString ProgressLine(std::int64_t rowsDone, std::int64_t rowsTotal,
                     std::chrono::milliseconds elapsed, int columns) {
    QString line;
    for (const QString& field : ProgressFields(rowsDone, rowsTotal, elapsed)) {
        const QString longer = line.isEmpty() ? field : line + u"  " + field;
        // Stops at the first field that does not fit, even if a later one is shorter; if the share
        // itself is too wide, the line stays empty.
        if (DisplayColumns(longer) > columns) {
            break;
        }
        line = longer;
    }
    return line;
}

int DisplayColumns(QStringView text) {
    int columns = 0;
    // Whole code points are counted, so a surrogate pair is one character and can match the range
    // from 0x20000.
    for (const char32_t character : text.toUcs4()) {
        columns += IsWide(character) ? 2 : 1;
    }
    return columns;
}
