#include "export/ErrorOutcome.h"

#include "platform/windows/WindowsErrorCodes.h"

SaveOutcome OutcomeOfSystemError(int error) {
    return OutcomeOfWindowsError(static_cast<std::uint32_t>(error));
}
