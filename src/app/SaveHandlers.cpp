#include "app/SaveHandlers.h"

#include "export/BackgroundSave.h"
#include "export/SaveWriter.h"
#include "generation/ResultStore.h"
#include "generation/RunController.h"
#include "ui/SaveDialogComponent.h"
#include "ui/WindowTexts.h"

#include <QFileInfo>
#include <QProgressDialog>
#include <QWidget>

#include <new>
#include <optional>
#include <utility>

SaveHandlers::SaveHandlers(QWidget& window, SaveDialogComponent& dialog, const ResultStore& store,
                           const RunController& run, UserPrompts& prompts, Options options)
    : window_(window),
      dialog_(dialog),
      store_(store),
      run_(run),
      prompts_(prompts),
      options_(options) {
    connect(&background_, &QFutureWatcherBase::finished, this, &SaveHandlers::FinishBackgroundSave);
}

SaveHandlers::~SaveHandlers() {
    background_.disconnect(this);
    // The uncommitted new file goes away; the target stays as it was.
    cancel_->store(true);
    background_.waitForFinished();
    delete progress_.data();
}

void SaveHandlers::SaveMailboxAddresses() {
    Save(SaveKind::MailboxAddresses);
}

void SaveHandlers::SaveAccountNumbers() {
    Save(SaveKind::AccountNumbers);
}

UserPrompts::SaveDialogSettings SaveHandlers::DialogSettings() const {
    UserPrompts::SaveDialogSettings settings{WindowTexts::kTextFileType.toString(),
                                             QStringLiteral("*.txt"), QStringLiteral("txt"),
                                             lastFolder_};
    // The window's file-dialog component holds the settings of the dialog it shows.
    dialog_.SetSettings(settings);
    return dialog_.Settings();
}

void SaveHandlers::Save(SaveKind kind) {
    // The buttons are disabled while a run goes; a long save blocks the window.
    if (IsSaving() || run_.State() == RunState::Running) {
        return;
    }
    if (store_.ResultRowCount() == 0) {
        prompts_.ShowMessage(&window_, WindowTexts::kNothingToSaveMessage.toString());
        return;
    }
    std::optional<SaveWriter> writer = Snapshot(kind);
    if (!writer) {
        Report(SaveOutcome::OutOfMemory);
        return;
    }
    const QString chosen = prompts_.AskSavePath(&window_, DialogSettings());
    if (chosen.isEmpty()) {
        return;
    }
    lastFolder_ = QFileInfo(chosen).absolutePath();
    const std::optional<SavePath> path = SavePath::FromText(chosen);
    if (!path) {
        Report(SaveOutcome::NameNotUsable);
        return;
    }
    if (writer->TotalBytes() > options_.backgroundSaveBytes) {
        SaveInBackground(std::move(*writer), *path);
        return;
    }
    Report(writer->Write(*path, SaveWriter::CancelCheck{}));
}

std::optional<SaveWriter> SaveHandlers::Snapshot(SaveKind kind) const {
    try {
        return SaveWriter::FromStore(store_, kind);
    } catch (const std::bad_alloc&) {
        // The list stays as it is; only its copy for the save could not be had.
        return std::nullopt;
    }
}

void SaveHandlers::SaveInBackground(SaveWriter writer, const SavePath& path) {
    saving_ = true;
    cancel_ = std::make_shared<std::atomic<bool>>(false);
    progress_ = new QProgressDialog(WindowTexts::kSavingProgress.toString(),
                                    WindowTexts::kCancelButton.toString(), 0,
                                    kBackgroundSaveProgressMaximum, &window_);
    progress_->setObjectName(WindowTexts::kSaveProgressName.toString());
    progress_->setWindowTitle(WindowTexts::kMessageTitle.toString());
    progress_->setWindowModality(Qt::WindowModal);
    progress_->setAutoClose(false);
    progress_->setAutoReset(false);
    progress_->setMinimumDuration(0);
    progress_->setValue(0);
    connect(&background_, &QFutureWatcherBase::progressValueChanged, progress_.data(),
            &QProgressDialog::setValue);
    connect(progress_.data(), &QProgressDialog::canceled, this,
            [cancel = cancel_] { cancel->store(true); });
    background_.setFuture(StartBackgroundSave(std::move(writer), path, cancel_));
    progress_->show();
}

void SaveHandlers::FinishBackgroundSave() {
    saving_ = false;
    if (progress_) {
        // The end can arrive while the dialog's own setValue hands out events;
        // deleted there, the dialog would be used after its end. It goes once
        // control is back in the event loop.
        background_.disconnect(progress_.data());
        progress_->disconnect(this);
        progress_->hide();
        progress_->deleteLater();
        progress_.clear();
    }
    // After a late cancel the file may have been saved all the same: the
    // outcome says which.
    Report(BackgroundSaveResult(background_.future()));
}

void SaveHandlers::Report(const SaveResult& result) {
    if (result.Outcome() == SaveOutcome::Saved) {
        prompts_.ShowMessage(&window_, WindowTexts::kSavedMessage.toString());
    } else if (result.Outcome() != SaveOutcome::Cancelled) {
        prompts_.ShowMessage(&window_, result.Message());
    }
}
