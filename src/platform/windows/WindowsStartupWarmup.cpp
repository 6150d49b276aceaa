#include "ui/StartupWarmup.h"

// Qt reads the system's font list through the platform's own font service,
// which has no configuration to load ahead, and has no session bus to open:
// no thread.
StartupWarmup::StartupWarmup() = default;

StartupWarmup::~StartupWarmup() = default;
