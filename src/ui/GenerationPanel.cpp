#include "ui/GenerationPanel.h"

// Placeholder bodies until the generation handlers land.
GenerationPanel::GenerationPanel(QWidget& window, ResultStore& store, RunController& run,
                                 UserPrompts& prompts, SoundOutput& sound)
    : window_(window), store_(store), run_(run), prompts_(prompts), sound_(sound) {}

void GenerationPanel::StartRun() {}
void GenerationPanel::PauseOrContinueRun() {}
void GenerationPanel::StopRun() {}
void GenerationPanel::ClearList() {}
void GenerationPanel::OnTimerTick() {}
void GenerationPanel::OnStartNumberChanged() {}
void GenerationPanel::OnEndNumberChanged() {}
bool GenerationPanel::OnStartNumberKey(int, int) { return true; }
bool GenerationPanel::OnEndNumberKey(int, int) { return true; }
