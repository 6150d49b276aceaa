/*
 * Compares the digit pictures from MediaAssets with a model of a seven-segment display. The model
 * is a box of pixels for each segment and, for each digit, the letters of its lit segments. Two
 * parameterised tests run for every digit, both decoding the picture with ReadGif: one checks the
 * file's layout, the other each pixel. A last test asks for digits outside the range.
 */
#include "GifReader.h"
#include "media/MediaAssets.h"

#include <gtest/gtest.h>

#include <QRect>

#include <array>
#include <string>

namespace {

// The seven segments of a 15 x 20 digit, inclusive pixel ranges.
struct SegmentBox {
    char name;
    QRect box;
};

// The boxes do not overlap. Those of a, d and g are 9 x 2, or 18 pixels; the other four are 2 x 6,
// or 12 pixels.
const std::array<SegmentBox, 7> kSegments = {{
    {'a', QRect(QPoint(3, 1), QPoint(11, 2))},
    {'b', QRect(QPoint(12, 3), QPoint(13, 8))},
    {'c', QRect(QPoint(12, 11), QPoint(13, 16))},
    {'d', QRect(QPoint(3, 17), QPoint(11, 18))},
    {'e', QRect(QPoint(1, 11), QPoint(2, 16))},
    {'f', QRect(QPoint(1, 3), QPoint(2, 8))},
    {'g', QRect(QPoint(3, 9), QPoint(11, 10))},
}};

struct DigitCase {
    int digit;
    std::string lit;
    // The sum of the lit boxes: digit 7 lights a, b and c, so 18 + 12 + 12 = 42.
    int whitePixels;
};

const std::array<DigitCase, 10> kDigits = {{
    {0, "abcdef", 84},
    {1, "bc", 24},
    {2, "abdeg", 78},
    {3, "abcdg", 78},
    {4, "bcfg", 54},
    {5, "acdfg", 78},
    {6, "acdefg", 90},
    {7, "abc", 42},
    {8, "abcdefg", 102},
    {9, "abcdfg", 90},
}};

// Palette indices, not colours; the layout test ties them to black and white.
constexpr int kBlack = 0;
constexpr int kWhite = 215;

// Pixels outside every box, such as the outer border, are unlit for all digits.
bool IsLit(const DigitCase& digit, int x, int y) {
    for (const SegmentBox& segment : kSegments) {
        if (digit.lit.find(segment.name) != std::string::npos && segment.box.contains(x, y)) {
            return true;
        }
    }
    return false;
}

class DigitPictureTest : public testing::TestWithParam<DigitCase> {};

TEST_P(DigitPictureTest, FileLayoutIsTheFixedGif87a) {
    const QByteArray bytes = MediaAssets::DigitPicture(GetParam().digit);
    ASSERT_TRUE(bytes.startsWith("GIF87a"));
    const std::optional<GifData> gif = ReadGif(bytes);
    // An assertion that ends the test, since the lines below dereference the result.
    ASSERT_TRUE(gif.has_value());
    EXPECT_EQ(gif->width, 15);
    EXPECT_EQ(gif->height, 20);
    EXPECT_TRUE(gif->hasGlobalTable);
    EXPECT_EQ(gif->globalTableEntries, 256);
    EXPECT_EQ(gif->colourResolutionBits, 8);
    EXPECT_FALSE(gif->sorted);
    EXPECT_EQ(gif->palette[kBlack], qRgb(0, 0, 0));
    EXPECT_EQ(gif->palette[kWhite], qRgb(255, 255, 255));
    EXPECT_EQ(gif->backgroundIndex, kBlack);
    EXPECT_EQ(gif->aspect, 0);
    EXPECT_EQ(gif->extensionBlocks, 0);
    ASSERT_EQ(gif->frames.size(), 1u);
    const GifFrameData& frame = gif->frames.front();
    // The frame covers the whole picture, so frame coordinates in the pixel test are also picture
    // coordinates.
    EXPECT_EQ(QRect(frame.left, frame.top, frame.width, frame.height), QRect(0, 0, 15, 20));
    EXPECT_FALSE(frame.hasLocalTable);
    EXPECT_FALSE(frame.interlaced);
    EXPECT_EQ(frame.lzwMinimumCodeSize, 8);
}

TEST_P(DigitPictureTest, EveryPixelFollowsTheSegmentTable) {
    const DigitCase& digit = GetParam();
    const std::optional<GifData> gif = ReadGif(MediaAssets::DigitPicture(digit.digit));
    ASSERT_TRUE(gif.has_value());
    ASSERT_EQ(gif->frames.size(), 1u);
    const GifFrameData& frame = gif->frames.front();
    int white = 0;
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 15; ++x) {
            const int expected = IsLit(digit, x, y) ? kWhite : kBlack;
            EXPECT_EQ(frame.IndexAt(x, y), expected) << "pixel " << x << "," << y;
            white += frame.IndexAt(x, y) == kWhite ? 1 : 0;
        }
    }
    // A check on the tables as well: the expected pixels come from the boxes and letters, while
    // this total is written down separately.
    EXPECT_EQ(white, digit.whitePixels);
}

INSTANTIATE_TEST_SUITE_P(AllDigits, DigitPictureTest, testing::ValuesIn(kDigits),
                         [](const testing::TestParamInfo<DigitCase>& info) {
                             // Gives names such as "Digit7"; GoogleTest requires them to be unique
                             // and free of spaces.
                             return "Digit" + std::to_string(info.param.digit);
                         });

TEST(DigitPictureRange, OutOfRangeDigitsGiveNothing) {
    EXPECT_TRUE(MediaAssets::DigitPicture(-1).isEmpty());
    EXPECT_TRUE(MediaAssets::DigitPicture(10).isEmpty());
}

}  // namespace
