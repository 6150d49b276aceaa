#pragma once

#include "media/SoundOutput.h"

#include <QByteArray>

// Plays WAVE images with the waveform-audio PlaySound call, asynchronously
// from memory. The playing clip's bytes are kept alive here until the next
// clip replaces it or the output is destroyed; either stops it first.
class WindowsSoundOutput final : public SoundOutput {
public:
    WindowsSoundOutput() = default;
    ~WindowsSoundOutput() override;

    WindowsSoundOutput(const WindowsSoundOutput&) = delete;
    WindowsSoundOutput& operator=(const WindowsSoundOutput&) = delete;

    void Play(const QByteArray& wave) override;

private:
    QByteArray playing_;
};
