/*
 * Tests GifFrameDelays on small files from GifBuilder, on the program's own pictures and on bytes
 * that are not a complete GIF. The expected list has one entry per frame, with 0 for a frame that
 * stores no delay. Broken input must give an empty list instead.
 */
#include "GifBuilder.h"
#include "media/GifFrameDelays.h"
#include "media/MediaAssets.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImageReader>

#include <string>
#include <vector>

namespace {

// Counts until the reader stops or returns a null image, so damaged data shows up as a lower
// count, not as an error.
int DecodedFrames(const QByteArray& bytes) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "gif");
    int frames = 0;
    while (reader.canRead() && !reader.read().isNull()) {
        ++frames;
    }
    return frames;
}

struct DelayCase {
    std::string name;
    QByteArray gif;
    std::vector<int> delays;
};

std::vector<DelayCase> DelayCases() {
    // The delay 300 is 0x012C, stored as the bytes 2C 01. It needs both bytes, and its low byte
    // equals the marker that starts an image block.
    return {
        {"stored zero, a short and a long delay",
         GifBuilder().Loop().Frame(0).Frame(7, 1).Frame(100).Finish(),
         {0, 7, 100}},
        {"a delay wider than one byte", GifBuilder().Frame(300).Frame(1).Finish(), {300, 1}},
        {"a frame without a graphic control block has no delay",
         GifBuilder().Frame(std::nullopt).Frame(5).Frame(std::nullopt).Finish(),
         {0, 5, 0}},
        {"comments and local tables are stepped over",
         GifBuilder().Comment("made for a test").Frame(4, 1, true).Comment("x").Frame(6).Finish(),
         {4, 6}},
        {"the block of one frame does not carry over to the next",
         GifBuilder().Frame(9).Frame(std::nullopt).Finish(),
         {9, 0}},
    };
}

TEST(GifFrameDelays, ReadsTheStoredDelayOfEveryFrame) {
    for (const DelayCase& c : DelayCases()) {
        SCOPED_TRACE(c.name);
        // The fixture is a GIF that Qt decodes frame for frame.
        ASSERT_EQ(DecodedFrames(c.gif), static_cast<int>(c.delays.size()));
        EXPECT_EQ(GifFrameDelays(c.gif), c.delays);
    }
}

TEST(GifFrameDelays, LoadingPictureStoresZeroForAllSeventeenFrames) {
    EXPECT_EQ(GifFrameDelays(MediaAssets::LoadingPicture()), std::vector<int>(17, 0));
}

TEST(GifFrameDelays, OneFrameGif87aDigitHasOneFrameWithoutDelay) {
    EXPECT_EQ(GifFrameDelays(MediaAssets::DigitPicture(8)), std::vector<int>{0});
}

TEST(GifFrameDelays, NothingForBytesThatAreNoWholeGif) {
    // Whole, this file would give {3, 4}, so an empty result for a late cut shows that delays
    // already passed are not returned. The longest cut lacks only the trailer.
    const QByteArray gif = GifBuilder().Frame(3).Frame(4).Finish();
    EXPECT_TRUE(GifFrameDelays(QByteArray()).empty());
    EXPECT_TRUE(GifFrameDelays(MediaAssets::ProgramIconPng()).empty());
    EXPECT_TRUE(GifFrameDelays(QByteArray("GIF89a")).empty());
    // Cut anywhere before the trailer, or with a stray byte between blocks.
    for (qsizetype length = 0; length < gif.size(); ++length) {
        EXPECT_TRUE(GifFrameDelays(gif.first(length)).empty()) << "cut at " << length;
    }
    QByteArray stray = gif;
    // Lands just before the trailer, where the marker of a block is due.
    stray.insert(gif.size() - 1, '\x07');
    EXPECT_TRUE(GifFrameDelays(stray).empty());
}

}  // namespace
