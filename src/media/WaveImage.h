#pragma once

#include <QByteArray>

#include <optional>

// A RIFF WAVE image held in memory, checked and split into its PCM format and
// its sample bytes. Only uncompressed PCM (format tag 1) is accepted. The
// image shares the bytes it was made from.
class WaveImage {
public:
    static std::optional<WaveImage> Parse(const QByteArray& bytes);

    int Channels() const { return channels_; }
    int SampleRate() const { return sampleRate_; }
    int BitsPerSample() const { return bitsPerSample_; }
    int BytesPerFrame() const { return channels_ * bitsPerSample_ / 8; }
    qsizetype FrameCount() const { return dataSize_ / BytesPerFrame(); }
    const char* Samples() const { return bytes_.constData() + dataOffset_; }

private:
    WaveImage() = default;

    QByteArray bytes_;
    qsizetype dataOffset_ = 0;
    qsizetype dataSize_ = 0;
    int channels_ = 0;
    int sampleRate_ = 0;
    int bitsPerSample_ = 0;
};
