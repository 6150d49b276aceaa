#include "app/StartRefusal.h"

#include "generation/CoreMessages.h"
#include "ui/WindowTexts.h"

StartRefusal StartRefusal::Of(RunController::StartResult result, const RunRequest& request,
                              std::int64_t remainingRows) {
    using Result = RunController::StartResult;
    switch (result) {
        case Result::NotIdle:
            return {WindowTexts::kRunNotEndedMessage.toString(), RunRequest::Box::None};
        case Result::InvalidRange:
            return {kRangeRuleMessage.toString(), RunRequest::Box::End};
        case Result::NoRoom: {
            const RunRequest noRoom = RunRequest::NoRoomFor(request.Start(), remainingRows);
            return {noRoom.Message(), noRoom.FaultyBox()};
        }
        case Result::WorkerNotStarted:
            return {WindowTexts::kWorkerFailedMessage.toString(), RunRequest::Box::None};
        case Result::ShutDown:
            return {WindowTexts::kClosingMessage.toString(), RunRequest::Box::None};
        case Result::Started:
            break;
    }
    return {};
}
