#pragma once

#include "generation/RunController.h"
#include "generation/RunRequest.h"
#include "generation/RunState.h"
#include "ui/DashboardDisplay.h"
#include "ui/MainWindowControls.h"

#include <QObject>

#include <functional>

class QLineEdit;
class QWidget;
class ResultStore;
class SoundOutput;
class UserPrompts;

// Handlers of the number inputs, the run buttons, the clear button and the
// main window's timer.
//
// The worker appends rows to the store on its own thread; while a run goes,
// the timer brings the list's row count and the dashboard up to date from the
// store and the run's counters.
class GenerationHandlers final : public QObject {
    Q_OBJECT
public:
    // Period of the refresh timer while a run goes.
    static constexpr int kRefreshPeriodMs = 30;

    // The voice prompt at the end of a run: where it plays, and whether a
    // screen reader is listening, over which it keeps quiet.
    struct Prompts {
        SoundOutput& sound;
        std::function<bool()> assistiveTechnologyActive = [] { return false; };
    };

    GenerationHandlers(QWidget& window, const MainWindowControls& ui, ResultStore& store,
                       RunController& run, UserPrompts& prompts, Prompts voice);

    void StartRun();
    void PauseOrContinueRun();
    void StopRun();
    void ClearList();
    void OnTimerTick();
    void OnStartNumberChanged();
    void OnEndNumberChanged();
    bool OnStartNumberKey(int keyCode, int modifiers, const QString& text);
    bool OnEndNumberKey(int keyCode, int modifiers, const QString& text);

private:
    void OnRunEnded(RunOutcome outcome);
    void Refresh();
    void UpdateButtons();
    bool FilterKey(QLineEdit& box, int keyCode, int modifiers, const QString& text);
    void ShowMessageAndReturnTo(const QString& message, QLineEdit* box);
    QLineEdit* BoxOf(RunRequest::Number number) const;
    void ShowStatus(const QString& text);

    QWidget& window_;
    ResultStore& store_;
    RunController& run_;
    UserPrompts& prompts_;
    Prompts voice_;
    const MainWindowControls& ui_;
    DashboardDisplay dashboard_;
    bool runStartedOnce_ = false;
};
