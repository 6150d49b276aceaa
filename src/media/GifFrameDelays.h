#pragma once

#include <QByteArrayView>

#include <vector>

// The delay of every image of a GIF file as the file stores it, in
// hundredths of a second, one entry per image in file order; 0 where an image
// has no delay (no graphic control block, or a delay of 0). Qt's GIF reader
// reports a stored 0 (and 1) as 100 ms, so a player that gives such frames
// a time of its own needs the stored values. Empty when the bytes are not a
// well-formed GIF up to their trailer.
std::vector<int> GifFrameDelays(QByteArrayView bytes);
