#include "app/GenerationHandlers.h"

#include "app/NumberKeyFilter.h"
#include "app/StartRefusal.h"
#include "generation/NumberRules.h"
#include "generation/ResultStore.h"
#include "generation/RunController.h"
#include "generation/RunRequest.h"
#include "media/MediaAssets.h"
#include "media/SoundOutput.h"
#include "program/CoreMessages.h"
#include "ui/AnnouncementPacer.h"
#include "ui/ResultListModel.h"
#include "ui/TransparentLabel.h"
#include "ui/UserPrompts.h"
#include "ui/WindowTexts.h"

#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>

#include <chrono>
#include <utility>

// Window, store, controller, prompts and controls are held by reference, so they must outlive this
// object.
GenerationHandlers::GenerationHandlers(QWidget& window, const MainWindowControls& ui,
                                       ResultStore& store, RunController& run, UserPrompts& prompts,
                                       Prompts voice)
    : window_(window),
      store_(store),
      run_(run),
      prompts_(prompts),
      voice_(std::move(voice)),
      ui_(ui),
      dashboard_(ui) {
    connect(&run_, &RunController::runEnded, this, &GenerationHandlers::OnRunEnded);
}

void GenerationHandlers::StartRun() {
    if (run_.State() != RunState::Idle) {
        return;
    }
    const RunRequest request =
        RunRequest::Check(ui_.startBox->text(), ui_.endBox->text(), store_.RemainingCapacity());
    if (!request.Passed()) {
        ShowMessageAndReturnTo(request.Message(), BoxOf(request.FaultyNumber()));
        return;
    }
    // A listener hears the dashboard about once a second during the run,
    // its reset to zero first.
    dashboard_.PaceAnnouncements(AnnouncementPacer::kRunInterval);
    dashboard_.ResetDashboard();
    const RunController::StartResult result = run_.StartRun(request.Start(), request.End());
    if (result != RunController::StartResult::Started) {
        dashboard_.PaceAnnouncements(std::chrono::milliseconds{0});
        const StartRefusal refusal = StartRefusal::Of(result, request, store_.RemainingCapacity());
        ShowMessageAndReturnTo(refusal.message, BoxOf(refusal.number));
        return;
    }
    runStartedOnce_ = true;
    ui_.refreshTimer->start(kRefreshPeriodMs);
    ui_.pauseButton->setText(WindowTexts::kPauseButton.toString());
    UpdateButtons();
    ShowStatus(WindowTexts::kRunningStatus.toString());
}

QLineEdit* GenerationHandlers::BoxOf(RunRequest::Number number) const {
    switch (number) {
        case RunRequest::Number::Start:
            return ui_.startBox;
        case RunRequest::Number::End:
            return ui_.endBox;
        case RunRequest::Number::None:
            break;
    }
    return nullptr;
}

void GenerationHandlers::PauseOrContinueRun() {
    if (run_.State() == RunState::Idle) {
        return;
    }
    run_.PauseOrContinueRun();
    // The state is read again after the call, so label and status follow what the controller did,
    // not what was asked.
    const bool paused = run_.State() == RunState::Paused;
    ui_.pauseButton->setText(
        (paused ? WindowTexts::kContinueButton : WindowTexts::kPauseButton).toString());
    UpdateButtons();
    Refresh();
    ShowStatus((paused ? WindowTexts::kPausedStatus : WindowTexts::kRunningStatus).toString());
}

// Only asks for the end: timer, buttons and final status are left to OnRunEnded.
void GenerationHandlers::StopRun() {
    if (run_.State() == RunState::Idle) {
        return;
    }
    run_.StopRun();
    ShowStatus(WindowTexts::kStoppingStatus.toString());
}

void GenerationHandlers::OnRunEnded(RunOutcome outcome) {
    ui_.refreshTimer->stop();
    // One more refresh after the timer has stopped picks up rows added since the last tick, up to
    // 30 ms' worth.
    Refresh();
    // The run's last values are told at once.
    dashboard_.PaceAnnouncements(std::chrono::milliseconds{0});
    // A run stopped while paused leaves the continue label on the button.
    ui_.pauseButton->setText(WindowTexts::kPauseButton.toString());
    UpdateButtons();
    if (outcome.completed) {
        ShowStatus(WindowTexts::RunCompletedStatus(outcome.rowsMade));
        if (!voice_.assistiveTechnologyActive()) {
            voice_.sound.Play(MediaAssets::VoicePrompt2());
        }
    } else {
        ShowStatus(WindowTexts::RunStoppedStatus(outcome.rowsMade));
    }
}

void GenerationHandlers::ClearList() {
    // The empty test comes before the state test, so an empty list gets its message whatever the
    // run is doing.
    if (store_.ResultRowCount() == 0) {
        prompts_.ShowMessage(&window_, WindowTexts::kListAlreadyEmptyMessage.toString());
        return;
    }
    if (run_.State() != RunState::Idle) {
        return;  // the worker may still append; the button is disabled then
    }
    store_.ClearResultRows();
    ui_.ResultModel().SyncRowCount();
    dashboard_.ResetDashboard();
    ShowStatus(WindowTexts::kListClearedStatus.toString());
}

void GenerationHandlers::OnTimerTick() {
    Refresh();
}

void GenerationHandlers::Refresh() {
    ui_.ResultModel().SyncRowCount();
    // Until a first run has started the dashboard is left untouched.
    if (runStartedOnce_) {
        dashboard_.Show(run_.CurrentDashboardValues());
    }
}

// Counts characters as they stand in the box, without checking them: "12345" gives 5.
void GenerationHandlers::OnStartNumberChanged() {
    ui_.startMonitor->SetText(DigitCountText(static_cast<int>(ui_.startBox->text().size())));
}

void GenerationHandlers::OnEndNumberChanged() {
    ui_.endMonitor->SetText(DigitCountText(static_cast<int>(ui_.endBox->text().size())));
}

bool GenerationHandlers::OnStartNumberKey(int keyCode, int modifiers, const QString& text) {
    return FilterKey(*ui_.startBox, keyCode, modifiers, text);
}

bool GenerationHandlers::OnEndNumberKey(int keyCode, int modifiers, const QString& text) {
    return FilterKey(*ui_.endBox, keyCode, modifiers, text);
}

// The selection's length goes along because typing replaces the selection: with 10 characters and
// 3 selected, one more key leaves 8.
bool GenerationHandlers::FilterKey(QLineEdit& box, int keyCode, int modifiers,
                                   const QString& text) {
    const auto decision =
        NumberKeyFilter::Decide(keyCode, modifiers, text, static_cast<int>(box.text().size()),
                                static_cast<int>(box.selectedText().size()));
    // Other swallowed keys are dropped without a message. After this one the whole box is
    // selected, so the next digit replaces its content.
    if (decision == NumberKeyFilter::Decision::SwallowTooManyDigits) {
        ShowMessageAndReturnTo(kTooManyDigitsMessage.toString(), &box);
    }
    return decision == NumberKeyFilter::Decision::Pass;
}

void GenerationHandlers::ShowMessageAndReturnTo(const QString& message, QLineEdit* box) {
    prompts_.ShowMessage(&window_, message);
    if (box != nullptr) {
        box->setFocus(Qt::OtherFocusReason);
        box->selectAll();
    }
}

// Brings the six buttons in line with the run state. While paused, for example, pause, stop and
// both save buttons are on, start and clear are off.
void GenerationHandlers::UpdateButtons() {
    const RunState state = run_.State();
    const bool idle = state == RunState::Idle;
    // Once a run has been started, clear and save stay available so that their
    // messages about an empty list can be seen; not while rows are being added.
    const std::pair<QPushButton*, bool> buttons[] = {
        {ui_.startButton, idle},
        {ui_.pauseButton, !idle},
        {ui_.stopButton, !idle},
        {ui_.clearButton, runStartedOnce_ && idle},
        {ui_.saveAddressesButton, runStartedOnce_ && state != RunState::Running},
        {ui_.saveNumbersButton, runStartedOnce_ && state != RunState::Running}};
    // The buttons that come on first, then the focus off a button that goes
    // grey, so that Qt does not pass it on to the next focus stop (the list):
    // to the pause button when a run starts, to the start button when it ends.
    for (const auto& [button, enabled] : buttons) {
        if (enabled) {
            button->setEnabled(true);
        }
    }
    // Read once, before the focus moves, so that the loop compares against the button that had it
    // at first.
    QWidget* const focused = window_.focusWidget();
    // The heir is always a button enabled by the pass above; a disabled widget would not take the
    // focus. When start is clicked, pause comes on, receives the focus, and only then does start
    // go grey.
    QPushButton* const heir = idle ? ui_.startButton.operator->() : ui_.pauseButton.operator->();
    for (const auto& [button, enabled] : buttons) {
        if (!enabled && button == focused) {
            heir->setFocus(Qt::OtherFocusReason);
        }
    }
    for (const auto& [button, enabled] : buttons) {
        if (!enabled) {
            button->setEnabled(false);
        }
    }
}

void GenerationHandlers::ShowStatus(const QString& text) {
    ui_.statusBar->showMessage(text);
}
