#pragma once

#include <QString>
#include <QStringView>

#include <cstdint>

// The check made when a run is asked for, in this order: a box longer than
// twelve characters, the number rule for the start box, then for the end box,
// the range rule, and last whether the list has room for every row of the range.
class RunRequest {
public:
    // The box the user goes back to; None when the fault is not one box's.
    enum class Box { None, Start, End };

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
    Box FaultyBox() const { return box_; }
    // The text to show; empty when the check passed.
    const QString& Message() const { return message_; }
    // The parsed range; valid when the check passed.
    std::int64_t Start() const { return start_; }
    std::int64_t End() const { return end_; }
    std::int64_t RowCount() const;

private:
    RunRequest(Box box, QString message);
    RunRequest(std::int64_t start, std::int64_t end);

    Box box_ = Box::None;
    QString message_;
    std::int64_t start_ = 0;
    std::int64_t end_ = -1;
};

// The refusal of a range that needs more rows than the list has room for.
QString NoRoomMessage(std::int64_t start, std::int64_t remainingRows);
