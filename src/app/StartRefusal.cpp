#include "app/StartRefusal.h"

#include "program/CoreMessages.h"
#include "ui/WindowTexts.h"

StartRefusal StartRefusal::Of(RunController::StartResult result, const RunRequest& request,
                              std::int64_t remainingRows) {
    using Result = RunController::StartResult;
    switch (result) {
        case Result::NotIdle:
            return {WindowTexts::kRunNotEndedMessage.toString(), RunRequest::Number::None};
        case Result::InvalidRange:
            return {kRangeRuleMessage.toString(), RunRequest::Number::End};
        case Result::NoRoom: {
            const RunRequest noRoom = RunRequest::NoRoomFor(request.Start(), remainingRows);
            return {noRoom.Message(), noRoom.FaultyNumber()};
        }
        case Result::WorkerNotStarted:
            return {WindowTexts::kWorkerFailedMessage.toString(), RunRequest::Number::None};
        case Result::ShutDown:
            return {WindowTexts::kClosingMessage.toString(), RunRequest::Number::None};
        case Result::Started:
            break;
    }
    return {};
}
