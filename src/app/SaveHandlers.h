#pragma once

#include "export/SaveKind.h"
#include "export/SaveOutcome.h"
#include "export/SavePath.h"
#include "export/SaveResult.h"
#include "export/SaveWriter.h"
#include "ui/UserPrompts.h"

#include <QFutureWatcher>
#include <QObject>
#include <QPointer>
#include <QString>

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>

class QProgressDialog;
class QWidget;
class ResultStore;
class RunController;
class SaveDialogComponent;

// Handlers of the two save buttons. A save asks for a file in the save dialog
// and writes the rows present at the click. A short list is written at once,
// on the window's thread; a long one is written on a pool thread behind a
// progress dialog with a cancel button, while the window stays responsive.
class SaveHandlers final : public QObject {
    Q_OBJECT
public:
    struct Options {
        // Lists of more bytes than this are written on a pool thread behind a
        // progress dialog. The program keeps the default: such a list may take
        // half a second on a slow disk (2 MB/s, a USB stick).
        std::int64_t backgroundSaveBytes = std::int64_t{1} << 20;
    };

    SaveHandlers(QWidget& window, SaveDialogComponent& dialog, const ResultStore& store,
                 const RunController& run, UserPrompts& prompts, Options options);
    // Cancels a save still running and waits for it: the earlier file stays as
    // it was.
    ~SaveHandlers() override;
    SaveHandlers(const SaveHandlers&) = delete;
    SaveHandlers& operator=(const SaveHandlers&) = delete;

    void SaveMailboxAddresses();
    void SaveAccountNumbers();

    // True while a long save runs behind its progress dialog.
    bool IsSaving() const { return saving_; }

private:
    void Save(SaveKind kind);
    // The writer of the list's rows as they are now; nothing where there is
    // no memory for their copy.
    std::optional<SaveWriter> Snapshot(SaveKind kind) const;
    UserPrompts::SaveDialogSettings DialogSettings() const;
    void SaveInBackground(SaveWriter writer, const SavePath& path);
    void FinishBackgroundSave();
    void Report(const SaveResult& result);

    QWidget& window_;
    SaveDialogComponent& dialog_;
    const ResultStore& store_;
    const RunController& run_;
    UserPrompts& prompts_;
    QString lastFolder_;  // folder of the previous save; the dialog opens there
    const Options options_;
    bool saving_ = false;
    QFutureWatcher<SaveResult> background_;
    QPointer<QProgressDialog> progress_;  // a child of the window while a long save runs
    // Set by the progress dialog's cancel button; the save heeds it until its
    // new file takes the target's place.
    std::shared_ptr<std::atomic<bool>> cancel_ = std::make_shared<std::atomic<bool>>(false);
};
