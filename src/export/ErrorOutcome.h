#pragma once

#include "export/SaveOutcome.h"

// The outcome for an error code that the system returned while a save opened,
// wrote or replaced its file: errno on POSIX systems, GetLastError's code on
// Windows. Each platform reads its own codes.
SaveOutcome OutcomeOfSystemError(int error);
