#pragma once

#include <QByteArray>
#include <QImage>

// A picture kept as its decoded pixels, so that a window about to show reads
// it without an image decoder or its plugins: a copy, not a decode. The
// pictures are converted when the media are generated (tools/assets), from
// the very GIF and PNG files that are embedded beside them, and a test holds
// the two to the same pixels.
//
// Layout: "VQPX", then width, height and the QImage format as 32-bit
// little-endian numbers, then the rows top to bottom, each pixel a 32-bit
// little-endian value of that format, with no padding.
class StoredPixels {
public:
    StoredPixels() = delete;

    // The pixels of a 32-bit `image`; an empty array for a null image or one
    // of another depth.
    static QByteArray Of(const QImage& image);
    // The picture `stored` holds; a null image for bytes that are not a
    // whole picture of this layout.
    static QImage Read(const QByteArray& stored);
};
