#pragma once

#include "export/SaveOutcome.h"

#include <cstdint>

// The outcome for a Windows system error code (GetLastError) met while a save
// opened, wrote or replaced its file. Codes only, no system call: the table
// is the same on every platform, so it is tested everywhere.
SaveOutcome OutcomeOfWindowsError(std::uint32_t code);

// Whether a failed write to a pipe means that its reader has gone.
bool IsClosedPipeError(std::uint32_t code);
