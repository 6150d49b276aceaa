#pragma once

#include "export/SaveOutcome.h"

#include <QString>

#include <utility>

// How a save ended, with the one thing an outcome cannot carry: the name of a
// hidden file of the save's own that it could not remove (NotDurable only).
class SaveResult {
public:
    // Implicit: most ends are an outcome and nothing more.
    SaveResult(SaveOutcome outcome, QString leftBehind = {})  // NOLINT(google-explicit-constructor)
        : outcome_(outcome), leftBehind_(std::move(leftBehind)) {}

    SaveOutcome Outcome() const { return outcome_; }
    // A file name in the target's folder; empty where nothing stayed behind.
    const QString& LeftBehind() const { return leftBehind_; }
    // What the user is told where the save did not plainly succeed; empty for
    // Saved and Cancelled.
    QString Message() const;

    friend bool operator==(const SaveResult& result, SaveOutcome outcome) {
        return result.outcome_ == outcome;
    }

private:
    SaveOutcome outcome_;
    QString leftBehind_;
};
