#include "export/SaveResult.h"

#include "program/CoreMessages.h"

QString SaveResult::Message() const {
    QString message = SaveFailureMessage(outcome_);
    if (!leftBehind_.isEmpty() && !message.isEmpty()) {
        message += LeftBehindNote(leftBehind_);
    }
    return message;
}
