#pragma once

#include <QString>
#include <QStringView>

#include <cstdint>

// The check made when a run is asked for, in this order: a text longer than
// twelve characters, the number rule for the start number, then for the end
// number, the range rule, and last whether the list has room for every row of
// the range.
class RunRequest {
public:
    // The number of the range that the user goes back to; None when the fault
    // is not one number's.
    enum class Number { None, Start, End };

    // Spaces around each text are removed first. `remainingRows` is how many
    // more rows the result list can take.
    static RunRequest Check(QStringView startText, QStringView endText, std::int64_t remainingRows);
    // Every check but the list's room, for output that holds no list.
    static RunRequest CheckRange(QStringView startText, QStringView endText);
    // The refusal of a range from `start` when the list can take only
    // `remainingRows` more rows.
    static RunRequest NoRoomFor(std::int64_t start, std::int64_t remainingRows);

    // Every fault has its own message, so a request without one has passed.
    bool Passed() const { return message_.isEmpty(); }
    Number FaultyNumber() const { return faultyNumber_; }
    // The text to show; empty when the check passed.
    const QString& Message() const { return message_; }
    // The parsed range; valid when the check passed.
    std::int64_t Start() const { return start_; }
    std::int64_t End() const { return end_; }
    std::int64_t RowCount() const;

private:
    RunRequest(Number faultyNumber, QString message);
    RunRequest(std::int64_t start, std::int64_t end);

    Number faultyNumber_ = Number::None;
    QString message_;
    std::int64_t start_ = 0;
    std::int64_t end_ = -1;
};

// The refusal of a range that needs more rows than the list has room for.
QString NoRoomMessage(std::int64_t start, std::int64_t remainingRows);
