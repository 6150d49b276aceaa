/*
 * Makes the system sound output an ALSA one on the default device.
 */
#include "media/SoundOutput.h"

#include "platform/linux/AlsaSoundOutput.h"

std::unique_ptr<SoundOutput> SoundOutput::CreateSystemOutput() {
    return std::make_unique<AlsaSoundOutput>();
}
