/*
 * Turns the user's actions into calls on the run controller and the store, and brings the controls
 * back in line with the run's state. StartRun checks the input, starts the worker and then the
 * timer, whose ticks copy the growing row count and the counters to the screen. The end of a run
 * arrives as the controller's runEnded signal, whether it completed or was stopped, and OnRunEnded
 * does the closing work. Button states are derived afresh from RunController::State() each time,
 * so UpdateButtons must follow every change of that state.
 */
#include "ui/GenerationPanel.h"

#include "generation/NumberKeyFilter.h"
#include "generation/NumberRules.h"
#include "generation/ResultStore.h"
#include "generation/RunController.h"
#include "generation/RunRequest.h"
#include "media/MediaAssets.h"
#include "media/SoundOutput.h"
#include "ui/ControlLookup.h"
#include "ui/ResultListModel.h"
#include "ui/TransparentLabel.h"
#include "ui/UserPrompts.h"

#include <QAbstractItemView>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>

namespace {

const QString kPauseCaption = QStringLiteral("暂停生成");
const QString kContinueCaption = QStringLiteral("继续生成");

QString WorkerFailedMessage() {
    return QStringLiteral("对不起，系统无法启动生成线程，请稍后再试！");
}

}  // namespace

// The controls are looked up once, here, so the window must already hold them and the result list
// must already have its model. Only runEnded is connected here; the other handlers are public for
// their callers.
GenerationPanel::GenerationPanel(QWidget& window, ResultStore& store, RunController& run,
                                 UserPrompts& prompts, SoundOutput& sound)
    : window_(window),
      store_(store),
      run_(run),
      prompts_(prompts),
      sound_(sound),
      dashboard_(window),
      model_(qobject_cast<ResultListModel*>(
          FindControl<QAbstractItemView>(window, QStringLiteral("超级列表框1"))->model())),
      startBox_(FindControl<QLineEdit>(window, QStringLiteral("编辑框1"))),
      endBox_(FindControl<QLineEdit>(window, QStringLiteral("编辑框2"))),
      startMonitor_(FindControl<TransparentLabel>(window, QStringLiteral("透明标签_起始号码监控"))),
      endMonitor_(FindControl<TransparentLabel>(window, QStringLiteral("透明标签_结束号码监控"))),
      startButton_(FindControl<QPushButton>(window, QStringLiteral("按钮_开始生成"))),
      pauseButton_(FindControl<QPushButton>(window, QStringLiteral("按钮_暂停生成"))),
      stopButton_(FindControl<QPushButton>(window, QStringLiteral("按钮_停止生成"))),
      clearButton_(FindControl<QPushButton>(window, QStringLiteral("按钮_清空列表"))),
      saveAddressesButton_(FindControl<QPushButton>(window, QStringLiteral("按钮_保存邮箱"))),
      saveNumbersButton_(FindControl<QPushButton>(window, QStringLiteral("按钮_保存QQ号"))),
      statusBar_(FindControl<QStatusBar>(window, QStringLiteral("状态条1"))),
      timer_(FindControl<QTimer>(window, QStringLiteral("时钟1"))) {
    Q_ASSERT(model_ != nullptr);
    connect(&run_, &RunController::runEnded, this, &GenerationPanel::OnRunEnded);
}

void GenerationPanel::StartRun() {
    if (run_.State() != RunState::Idle) {
        return;
    }
    const RunRequest request =
        RunRequest::Check(startBox_->text(), endBox_->text(), store_.RemainingCapacity());
    if (!request.Passed()) {
        // The box at fault gets the focus back after the message. A fault that belongs to neither
        // box gives null, which leaves the focus alone.
        QLineEdit* box = request.FaultyBox() == RunRequest::Box::End     ? endBox_
                         : request.FaultyBox() == RunRequest::Box::Start ? startBox_
                                                                         : nullptr;
        ShowMessageAndReturnTo(request.Message(), box);
        return;
    }
    // Reset before the worker starts, so that the new run's first figures are not wiped.
    dashboard_.ResetDashboard();
    const RunController::StartResult result = run_.StartRun(request.Start(), request.End());
    if (result != RunController::StartResult::Started) {
        // The controller can still refuse a request that passed the check. For lack of room, the
        // message reads the remaining capacity again instead of reusing the earlier figure.
        const QString message = result == RunController::StartResult::NoRoom
                                    ? NoRoomMessage(request.Start(), store_.RemainingCapacity())
                                    : WorkerFailedMessage();
        ShowMessageAndReturnTo(message, nullptr);
        return;
    }
    // Set before UpdateButtons, which reads it, and never cleared again: from now on the clear and
    // save buttons depend on the run's state alone.
    runStartedOnce_ = true;
    timer_->start(kRefreshPeriodMs);
    pauseButton_->setText(kPauseCaption);
    UpdateButtons();
    ShowStatus(QStringLiteral("正在生成……"));
}

void GenerationPanel::PauseOrContinueRun() {
    if (run_.State() == RunState::Idle) {
        return;
    }
    run_.PauseOrContinueRun();
    // The same call pauses or continues, so the state is read again afterwards to learn which of
    // the two happened.
    const bool paused = run_.State() == RunState::Paused;
    pauseButton_->setText(paused ? kContinueCaption : kPauseCaption);
    UpdateButtons();
    Refresh();
    ShowStatus(paused ? QStringLiteral("已暂停") : QStringLiteral("正在生成……"));
}

// Only passes the request on. The timer, the buttons and the final count are left to OnRunEnded.
void GenerationPanel::StopRun() {
    if (run_.State() == RunState::Idle) {
        return;
    }
    run_.StopRun();
    ShowStatus(QStringLiteral("正在停止……"));
}

void GenerationPanel::OnRunEnded(RunOutcome outcome) {
    timer_->stop();
    // One last refresh after the timer has stopped shows the rows added since its last tick, which
    // would otherwise stay missing from the list.
    Refresh();
    pauseButton_->setText(kPauseCaption);
    // Reads the controller's state, which must be Idle by the time runEnded is handled; otherwise
    // the start button would stay disabled.
    UpdateButtons();
    const QString rows = QString::number(outcome.rowsMade);
    if (outcome.completed) {
        ShowStatus(QStringLiteral("生成完毕，共生成 ") + rows + QStringLiteral(" 个邮箱地址"));
        sound_.Play(MediaAssets::VoicePrompt2());
    } else {
        ShowStatus(QStringLiteral("已停止，本次生成 ") + rows + QStringLiteral(" 个邮箱地址"));
    }
}

void GenerationPanel::ClearList() {
    // Tested before the run's state, so an empty list gives its message even during a run.
    if (store_.ResultRowCount() == 0) {
        prompts_.ShowMessage(&window_, QStringLiteral("对不起，当前列表已是空的！"));
        return;
    }
    if (run_.State() != RunState::Idle) {
        return;  // the worker may still append; the button is disabled then
    }
    store_.ClearResultRows();
    // Follows the clearing of the store: called earlier, it would sync the list to rows that are
    // about to go.
    model_->SyncRowCount();
    dashboard_.ResetDashboard();
    ShowStatus(QStringLiteral("列表已清空"));
}

void GenerationPanel::OnTimerTick() {
    Refresh();
}

void GenerationPanel::Refresh() {
    model_->SyncRowCount();
    // Until a first run has started there are no figures to show, and the dashboard keeps what it
    // was built with.
    if (runStartedOnce_) {
        dashboard_.Show(FormatDashboard(run_.CurrentDashboardValues()));
    }
}

void GenerationPanel::OnStartNumberChanged() {
    startMonitor_->setText(DigitCountText(static_cast<int>(startBox_->text().size())));
}

void GenerationPanel::OnEndNumberChanged() {
    endMonitor_->setText(DigitCountText(static_cast<int>(endBox_->text().size())));
}

bool GenerationPanel::OnStartNumberKey(int keyCode, int modifiers) {
    return FilterKey(*startBox_, keyCode, modifiers);
}

bool GenerationPanel::OnEndNumberKey(int keyCode, int modifiers) {
    return FilterKey(*endBox_, keyCode, modifiers);
}

// Returns true when the key may reach the box. The selection's length is passed along with the
// text's, because a typed digit replaces the selected ones and so need not make the number longer.
bool GenerationPanel::FilterKey(QLineEdit& box, int keyCode, int modifiers) {
    const auto decision =
        NumberKeyFilter::Decide(keyCode, modifiers, static_cast<int>(box.text().size()),
                                static_cast<int>(box.selectedText().size()));
    if (decision == NumberKeyFilter::Decision::SwallowTooManyDigits) {
        ShowMessageAndReturnTo(kTooManyDigitsMessage.toString(), &box);
    }
    return decision == NumberKeyFilter::Decision::Pass;
}

void GenerationPanel::ShowMessageAndReturnTo(const QString& message, QLineEdit* box) {
    prompts_.ShowMessage(&window_, message);
    if (box != nullptr) {
        box->setFocus(Qt::OtherFocusReason);
        // With everything selected, the next digit typed replaces the rejected number.
        box->selectAll();
    }
}

// After a first run, Idle enables start, clear and both saves; Running enables only pause and
// stop; Paused adds the saves to those two, while clear still waits for the end of the run.
void GenerationPanel::UpdateButtons() {
    const RunState state = run_.State();
    const bool idle = state == RunState::Idle;
    startButton_->setEnabled(idle);
    pauseButton_->setEnabled(!idle);
    stopButton_->setEnabled(!idle);
    // Once a run has been started, clear and save stay available so that their
    // messages about an empty list can be seen; not while rows are being added.
    clearButton_->setEnabled(runStartedOnce_ && idle);
    saveAddressesButton_->setEnabled(runStartedOnce_ && state != RunState::Running);
    saveNumbersButton_->setEnabled(runStartedOnce_ && state != RunState::Running);
}

void GenerationPanel::ShowStatus(const QString& text) {
    statusBar_->showMessage(text);
}
