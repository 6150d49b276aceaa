#include "ui/SavePanel.h"

// Placeholder bodies until the save handlers land.
SavePanel::SavePanel(QWidget& window, const ResultStore& store, const RunController& run,
                     UserPrompts& prompts)
    : window_(window), store_(store), run_(run), prompts_(prompts) {}

void SavePanel::SaveMailboxAddresses() {}
void SavePanel::SaveAccountNumbers() {}
