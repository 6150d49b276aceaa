#pragma once

#include "generation/RunState.h"
#include "ui/DashboardDisplay.h"

#include <QObject>

class QLineEdit;
class QPushButton;
class QStatusBar;
class QTimer;
class QWidget;
class ResultListModel;
class ResultStore;
class RunController;
class SoundOutput;
class TransparentLabel;
class UserPrompts;

// Handlers of the number inputs, the run buttons, the clear button and the
// main window's timer. Controls are looked up by their object names.
//
// The worker appends rows to the store on its own thread; while a run goes,
// the timer brings the list's row count and the dashboard up to date from the
// store and the run's counters.
class GenerationPanel final : public QObject {
    Q_OBJECT
public:
    // Period of the refresh timer while a run goes.
    static constexpr int kRefreshPeriodMs = 30;

    GenerationPanel(QWidget& window, ResultStore& store, RunController& run, UserPrompts& prompts,
                    SoundOutput& sound);

    void StartRun();
    void PauseOrContinueRun();
    void StopRun();
    void ClearList();
    void OnTimerTick();
    void OnStartNumberChanged();
    void OnEndNumberChanged();
    bool OnStartNumberKey(int keyCode, int modifiers);
    bool OnEndNumberKey(int keyCode, int modifiers);

private:
    void OnRunEnded(RunOutcome outcome);
    void Refresh();
    void UpdateButtons();
    bool FilterKey(QLineEdit& box, int keyCode, int modifiers);
    void ShowMessageAndReturnTo(const QString& message, QLineEdit* box);
    void ShowStatus(const QString& text);

    QWidget& window_;
    ResultStore& store_;
    RunController& run_;
    UserPrompts& prompts_;
    SoundOutput& sound_;
    DashboardDisplay dashboard_;
    ResultListModel* model_;
    QLineEdit* startBox_;
    QLineEdit* endBox_;
    TransparentLabel* startMonitor_;
    TransparentLabel* endMonitor_;
    QPushButton* startButton_;
    QPushButton* pauseButton_;
    QPushButton* stopButton_;
    QPushButton* clearButton_;
    QPushButton* saveAddressesButton_;
    QPushButton* saveNumbersButton_;
    QStatusBar* statusBar_;
    QTimer* timer_;
    bool runStartedOnce_ = false;
};
