#pragma once

#include "export/SaveOutcome.h"
#include "export/SaveWriter.h"

#include <QFuture>
#include <QString>

// Runs a save on a thread of Qt's global thread pool, so that the window's
// thread stays free while a long list is written. The future reports progress
// from 0 to kBackgroundSaveProgressMaximum and gives the save's outcome as its
// one result. Cancelling the future stops the save between two blocks; the
// earlier file then stays as it was (a cancelled future may hold no result:
// read it with BackgroundSaveOutcome).
inline constexpr int kBackgroundSaveProgressMaximum = 100;

QFuture<SaveOutcome> StartBackgroundSave(SaveWriter writer, QString path);

// The outcome of a finished background save: its result, or Cancelled where
// the future was cancelled before the save gave one.
SaveOutcome BackgroundSaveOutcome(const QFuture<SaveOutcome>& future);
