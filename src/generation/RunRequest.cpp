#include "generation/RunRequest.h"

#include "generation/NumberRules.h"
#include "generation/ResultStore.h"
#include "program/CoreMessages.h"

#include <utility>

RunRequest::RunRequest(Number faultyNumber, QString message)
    : faultyNumber_(faultyNumber), message_(std::move(message)) {}

RunRequest::RunRequest(std::int64_t start, std::int64_t end) : start_(start), end_(end) {}

RunRequest RunRequest::Check(QStringView startText, QStringView endText,
                             std::int64_t remainingRows) {
    RunRequest request = CheckRange(startText, endText);
    if (request.Passed() && request.RowCount() > remainingRows) {
        return NoRoomFor(request.Start(), remainingRows);
    }
    return request;
}

RunRequest RunRequest::CheckRange(QStringView startText, QStringView endText) {
    const QStringView start = startText.trimmed();
    const QStringView end = endText.trimmed();
    if (start.size() > kMaxAccountDigits) {
        return {Number::Start, kTooManyDigitsMessage.toString()};
    }
    if (end.size() > kMaxAccountDigits) {
        return {Number::End, kTooManyDigitsMessage.toString()};
    }
    const auto startValue = ParseAccountNumber(start);
    if (!startValue) {
        return {Number::Start, kNumberRuleMessage.toString()};
    }
    const auto endValue = ParseAccountNumber(end);
    if (!endValue) {
        return {Number::End, kNumberRuleMessage.toString()};
    }
    if (!CheckNumberRange(start, end)) {
        return {Number::End, kRangeRuleMessage.toString()};
    }
    return {*startValue, *endValue};
}

std::int64_t RunRequest::RowCount() const {
    return AccountCount(start_, end_);
}

RunRequest RunRequest::NoRoomFor(std::int64_t start, std::int64_t remainingRows) {
    const Number faultyNumber = remainingRows > 0 ? Number::End : Number::None;
    return {faultyNumber, NoRoomMessage(start, remainingRows)};
}

QString NoRoomMessage(std::int64_t start, std::int64_t remainingRows) {
    if (remainingRows <= 0) {
        return ListFullMessage(ResultStore::kMaxRows);
    }
    // From 10000 with 5 rows left, the last account that fits is 10004.
    return ListRoomMessage(remainingRows, LastAccountOf(start, remainingRows));
}
