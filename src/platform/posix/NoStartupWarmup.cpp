#include "ui/StartupWarmup.h"

// Nothing to read ahead: no thread.
StartupWarmup::StartupWarmup() = default;

StartupWarmup::~StartupWarmup() = default;
