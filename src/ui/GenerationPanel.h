#pragma once

#include <QObject>

class QWidget;
class ResultStore;
class RunController;
class SoundOutput;
class UserPrompts;

// Handlers of the number inputs, the run buttons, the clear button and the
// main window's timer. Controls are looked up by their object names.
class GenerationPanel final : public QObject {
    Q_OBJECT
public:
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
    QWidget& window_;
    ResultStore& store_;
    RunController& run_;
    UserPrompts& prompts_;
    SoundOutput& sound_;
};
