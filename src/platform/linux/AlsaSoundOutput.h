#pragma once

#include "media/SoundOutput.h"

#include <string>
#include <thread>

// Plays WAVE images through an ALSA PCM device ("default" unless told
// otherwise). Each clip plays on a thread of its own that opens the device,
// writes the samples and closes the device again, so Play never waits for the
// device. A new clip stops the one still playing. When the device is missing
// or cannot be opened, or the image is not playable PCM, nothing is played and
// nothing is said: neither this class nor ALSA writes to stderr.
class AlsaSoundOutput final : public SoundOutput {
public:
    explicit AlsaSoundOutput(std::string deviceName = "default");
    ~AlsaSoundOutput() override;

    AlsaSoundOutput(const AlsaSoundOutput&) = delete;
    AlsaSoundOutput& operator=(const AlsaSoundOutput&) = delete;

    void Play(const QByteArray& wave) override;

private:
    void StopPlayer();

    std::string deviceName_;
    std::jthread player_;
};
