#pragma once

#include "export/SaveOutcome.h"
#include "export/SavePath.h"
#include "export/SaveResult.h"
#include "export/SaveWriter.h"

#include <QFuture>

#include <atomic>
#include <memory>

// Runs a save on a thread of Qt's global thread pool, so that the window's
// thread stays free while a long list is written. The future reports progress
// from 0 to kBackgroundSaveProgressMaximum and always ends with the save's
// result as its one result.
//
// The save is cancelled through `cancel`, never through the future: a
// cancelled future drops its result, and a cancel that comes after the new
// file has taken the target's place must still be told as Saved. Until that
// moment a cancel stops the save and the earlier file stays as it was.
inline constexpr int kBackgroundSaveProgressMaximum = 100;

QFuture<SaveResult> StartBackgroundSave(SaveWriter writer, SavePath path,
                                        std::shared_ptr<const std::atomic<bool>> cancel);

// The result of a finished background save.
SaveResult BackgroundSaveResult(const QFuture<SaveResult>& future);
