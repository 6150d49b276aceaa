#pragma once

#include "generation/RunController.h"
#include "generation/RunRequest.h"

#include <QString>

#include <cstdint>

// What the user is told when the run controller refuses a range that passed
// the checks, and the number whose box gets the focus back (Number::None: neither).
struct StartRefusal {
    QString message;
    RunRequest::Number number = RunRequest::Number::None;

    // `request` is the checked range; `remainingRows` the room left in the
    // list when the controller refused.
    static StartRefusal Of(RunController::StartResult result, const RunRequest& request,
                           std::int64_t remainingRows);
};
