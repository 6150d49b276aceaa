#pragma once

#include <QByteArray>

#include <memory>

// Plays a whole RIFF WAVE image held in memory on the default output device,
// without blocking the caller. With no usable device nothing is played and
// nothing is reported.
class SoundOutput {
public:
    virtual ~SoundOutput() = default;
    virtual void Play(const QByteArray& wave) = 0;

    // The output of the system the program runs on.
    static std::unique_ptr<SoundOutput> CreateSystemOutput();
};
