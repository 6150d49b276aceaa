#include "media/SoundOutput.h"

#include "media/SilentSoundOutput.h"

// A build without a sound layer plays nothing.
std::unique_ptr<SoundOutput> SoundOutput::CreateSystemOutput() {
    return std::make_unique<SilentSoundOutput>();
}
