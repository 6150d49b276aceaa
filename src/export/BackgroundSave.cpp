#include "export/BackgroundSave.h"

#include <QPromise>
#include <QThreadPool>

#include <new>
#include <utility>

namespace {

SaveResult Save(QPromise<SaveResult>& promise, SaveWriter& writer, const SavePath& path,
                const std::atomic<bool>& cancel) {
    try {
        writer.SetProgress([&promise](std::int64_t done, std::int64_t total) {
            // The future passes on a few changes a second, not every block.
            promise.setProgressValue(
                total > 0 ? static_cast<int>(done * kBackgroundSaveProgressMaximum / total) : 0);
        });
        return writer.Write(path, cancel);
    } catch (const std::bad_alloc&) {
        // The save has its blocks in hand before it writes; what fails here
        // fails before the file is replaced, which stays as it was.
        return SaveOutcome::OutOfMemory;
    }
}

void RunSave(QPromise<SaveResult>& promise, SaveWriter& writer, const SavePath& path,
             const std::atomic<bool>& cancel) {
    promise.setProgressRange(0, kBackgroundSaveProgressMaximum);
    promise.addResult(Save(promise, writer, path, cancel));
}

}  // namespace

QFuture<SaveResult> StartBackgroundSave(SaveWriter writer, SavePath path,
                                        std::shared_ptr<const std::atomic<bool>> cancel) {
    // The pool takes copyable tasks; QPromise only moves, so the task shares it.
    auto promise = std::make_shared<QPromise<SaveResult>>();
    QFuture<SaveResult> future = promise->future();
    promise->start();
    QThreadPool::globalInstance()->start([promise, writer = std::move(writer),
                                          path = std::move(path),
                                          cancel = std::move(cancel)]() mutable {
        RunSave(*promise, writer, path, *cancel);
        promise->finish();
    });
    return future;
}

SaveResult BackgroundSaveResult(const QFuture<SaveResult>& future) {
    return future.resultCount() > 0 ? future.resultAt(0) : SaveResult(SaveOutcome::CannotWrite);
}
