#pragma once

#include "media/SoundOutput.h"

// The output of a system without a supported sound layer: plays nothing.
class SilentSoundOutput final : public SoundOutput {
public:
    void Play(const QByteArray& /*wave*/) override {}
};
