/*
 * Carries a save from a button press to the closing message. Save refuses early when a save or run
 * is going or the store is empty, then asks for a path and writes the data either on the spot or,
 * above a size limit, through a BackgroundSave. In the second case a timer polls the pending save,
 * feeds its percentage to a progress dialog and collects the outcome. Both routes end in Report.
 */
#include "ui/SavePanel.h"

#include "export/BackgroundSave.h"
#include "export/SaveWriter.h"
#include "generation/ResultStore.h"
#include "generation/RunController.h"
#include "ui/SaveDialogComponent.h"

#include <QFileInfo>
#include <QProgressDialog>
#include <QWidget>

#include <utility>

namespace {

constexpr int kPollMs = 50;

}  // namespace

SavePanel::SavePanel(QWidget& window, SaveDialogComponent& dialog, const ResultStore& store,
                     const RunController& run, UserPrompts& prompts)
    : window_(window), dialog_(dialog), store_(store), run_(run), prompts_(prompts) {
    poll_.setInterval(kPollMs);
    connect(&poll_, &QTimer::timeout, this, &SavePanel::PollBackgroundSave);
}

SavePanel::~SavePanel() {
    poll_.stop();
    // Stopping the timer first means no tick can look at a save that is being torn down.
    pending_.reset();  // cancels and joins; an uncommitted temporary file is discarded
    delete progress_.data();
}

void SavePanel::SaveMailboxAddresses() {
    Save(SaveKind::MailboxAddresses);
}

void SavePanel::SaveAccountNumbers() {
    Save(SaveKind::AccountNumbers);
}

UserPrompts::SaveDialogSettings SavePanel::DialogSettings() const {
    UserPrompts::SaveDialogSettings settings{QStringLiteral("文本文件（*.TXT）"),
                                             QStringLiteral("*.txt"), QStringLiteral("txt"),
                                             lastFolder_};
    // The window's file-dialog component holds the settings of the dialog it shows.
    dialog_.SetSettings(settings);
    // The settings go through the component and are read back, so what it holds is what the dialog
    // is given.
    return dialog_.Settings();
}

void SavePanel::Save(SaveKind kind) {
    // The buttons are disabled while a run goes; a long save blocks the window.
    if (IsSaving() || run_.State() == RunState::Running) {
        return;
    }
    if (store_.ResultRowCount() == 0) {
        prompts_.ShowMessage(&window_, QStringLiteral("对不起，没有可供保存的内容！"));
        return;
    }
    SaveWriter writer = SaveWriter::FromStore(store_, kind);
    const QString path = prompts_.AskSavePath(&window_, DialogSettings());
    if (path.isEmpty()) {
        return;
    }
    // Remembered once a path is chosen, even if the write then fails; a cancelled dialog leaves
    // the old folder.
    lastFolder_ = QFileInfo(path).absolutePath();
    // A total equal to the limit is still written here, and the window waits for it.
    if (writer.TotalBytes() > backgroundSaveBytes_) {
        StartBackgroundSave(std::move(writer), path);
        return;
    }
    const std::atomic<bool> noCancel{false};
    Report(writer.Write(path, noCancel));
}

void SavePanel::StartBackgroundSave(SaveWriter writer, const QString& path) {
    pending_ = std::make_unique<BackgroundSave>(std::move(writer), path);
    progress_ = new QProgressDialog(QStringLiteral("正在保存，请稍候……"), QStringLiteral("取消"), 0,
                                    100, &window_);
    progress_->setObjectName(QStringLiteral("保存进度"));
    progress_->setWindowTitle(QStringLiteral("消息"));
    progress_->setWindowModality(Qt::WindowModal);
    // With auto-close or auto-reset on, reaching 100 would hide or reset the dialog before the
    // save reports that it has finished.
    progress_->setAutoClose(false);
    progress_->setAutoReset(false);
    progress_->setMinimumDuration(0);
    progress_->setValue(0);
    connect(progress_.data(), &QProgressDialog::canceled, this, [this] {
        if (pending_) {
            pending_->Cancel();
        }
    });
    progress_->show();
    poll_.start();
}

void SavePanel::PollBackgroundSave() {
    if (!pending_) {
        poll_.stop();
        return;
    }
    // Cancelling is only a request: polling goes on until the save has ended, and the percentage
    // is no longer updated meanwhile.
    if (!pending_->IsFinished()) {
        if (progress_ && progress_->wasCanceled()) {
            pending_->Cancel();
        } else if (progress_) {
            progress_->setValue(pending_->PercentDone());
        }
        return;
    }
    poll_.stop();
    const SaveOutcome outcome = pending_->Finish();
    // The outcome is taken before the save is destroyed, and the progress dialog goes before
    // Report puts up its message.
    pending_.reset();
    delete progress_.data();
    Report(outcome);
}

void SavePanel::Report(SaveOutcome outcome) {
    if (outcome == SaveOutcome::Saved) {
        prompts_.ShowMessage(&window_, QStringLiteral("恭喜，保存成功！"));
    } else if (outcome != SaveOutcome::Cancelled) {
        prompts_.ShowMessage(&window_, SaveFailureMessage(outcome));
    }
}
