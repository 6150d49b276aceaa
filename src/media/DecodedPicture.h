#pragma once

#include <QByteArray>
#include <QImage>

#include <vector>

// A picture decoded from bytes held in memory (any format Qt reads): every
// frame whole, each already composed over the frames before it, so that a
// frame can be drawn on its own, with the time it stays. A GIF frame whose
// stored delay is 0 stays for 50 ms. Decoding needs no window and may run on
// any thread, so a window can decode its pictures while it makes its controls.
struct DecodedPicture {
    struct Frame {
        QImage image;
        int delayMs;
    };

    static constexpr int kZeroDelayFrameMs = 50;
    static constexpr int kMsPerGifDelayUnit = 10;

    // Bytes that do not decode give no frames.
    static DecodedPicture Decode(const QByteArray& imageBytes);

    std::vector<Frame> frames;
    int loops = -1;  // -1: forever
};
