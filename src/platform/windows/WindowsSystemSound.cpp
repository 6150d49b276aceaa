/*
 * Supplies the PlaySound output as the system's; the caller owns it.
 */
#include "media/SoundOutput.h"

#include "platform/windows/WindowsSoundOutput.h"

std::unique_ptr<SoundOutput> SoundOutput::CreateSystemOutput() {
    return std::make_unique<WindowsSoundOutput>();
}
