#include "export/BackgroundSave.h"

#include <QPromise>
#include <QThreadPool>

#include <utility>

namespace {

void RunSave(QPromise<SaveOutcome>& promise, SaveWriter& writer, const SavePath& path,
             const std::atomic<bool>& cancel) {
    promise.setProgressRange(0, kBackgroundSaveProgressMaximum);
    writer.SetProgress([&promise](std::int64_t done, std::int64_t total) {
        // The future passes on a few changes a second, not every block.
        promise.setProgressValue(
            total > 0 ? static_cast<int>(done * kBackgroundSaveProgressMaximum / total) : 0);
    });
    promise.addResult(writer.Write(path, cancel));
}

}  // namespace

QFuture<SaveOutcome> StartBackgroundSave(SaveWriter writer, SavePath path,
                                         std::shared_ptr<const std::atomic<bool>> cancel) {
    // The pool takes copyable tasks; QPromise only moves, so the task shares it.
    auto promise = std::make_shared<QPromise<SaveOutcome>>();
    QFuture<SaveOutcome> future = promise->future();
    promise->start();
    QThreadPool::globalInstance()->start([promise, writer = std::move(writer),
                                          path = std::move(path),
                                          cancel = std::move(cancel)]() mutable {
        RunSave(*promise, writer, path, *cancel);
        promise->finish();
    });
    return future;
}

SaveOutcome BackgroundSaveOutcome(const QFuture<SaveOutcome>& future) {
    return future.resultCount() > 0 ? future.resultAt(0) : SaveOutcome::CannotWrite;
}
