#include "media/DecodedPicture.h"

#include "media/GifFrameDelays.h"

#include <QBuffer>
#include <QImageReader>

namespace {

// The reader reports a stored delay of 0 as 100 ms; the file's own values
// tell such frames apart from frames that really ask for 100 ms.
void UseStoredGifDelays(const QByteArray& imageBytes, std::vector<DecodedPicture::Frame>& frames) {
    const std::vector<int> stored = GifFrameDelays(imageBytes);
    if (stored.size() != frames.size()) {
        return;
    }
    for (std::size_t i = 0; i < frames.size(); ++i) {
        frames[i].delayMs = stored[i] > 0 ? stored[i] * DecodedPicture::kMsPerGifDelayUnit
                                          : DecodedPicture::kZeroDelayFrameMs;
    }
}

}  // namespace

DecodedPicture DecodedPicture::Decode(const QByteArray& imageBytes) {
    QBuffer buffer;
    buffer.setData(imageBytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    DecodedPicture picture;
    // The GIF reader hands out whole frames, each already composed over the
    // frames before it.
    while (reader.canRead()) {
        const int delay = reader.nextImageDelay();
        QImage image = reader.read();
        if (image.isNull()) {
            break;
        }
        picture.frames.push_back({std::move(image), delay > 0 ? delay : kZeroDelayFrameMs});
    }
    UseStoredGifDelays(imageBytes, picture.frames);
    picture.loops = reader.loopCount() == 0 ? -1 : reader.loopCount();
    return picture;
}
