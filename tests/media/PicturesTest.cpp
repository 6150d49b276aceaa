#include "GifReader.h"
#include "ProgramIconFile.h"
#include "media/MediaAssets.h"

#include <gtest/gtest.h>

#include <QIcon>
#include <QImage>
#include <QList>
#include <QRect>
#include <QSize>
#include <QtEndian>

#include <algorithm>
#include <cstdint>

namespace {

bool IsOrangeGold(QRgb pixel) {
    return qRed(pixel) > 200 && qGreen(pixel) > 90 && qGreen(pixel) < 230 && qBlue(pixel) < 110 &&
           qRed(pixel) - qBlue(pixel) > 120;
}

bool IsBlueish(QRgb pixel) {
    return qBlue(pixel) > qRed(pixel) + 40;
}

// ------------------------------------------------------------------ banner

TEST(BannerPicture, IsOneFrameGif89aWithAnOpaqueGraphicControl) {
    const QByteArray bytes = MediaAssets::BannerPicture();
    ASSERT_TRUE(bytes.startsWith("GIF89a"));
    const std::optional<GifData> gif = ReadGif(bytes);
    ASSERT_TRUE(gif.has_value());
    EXPECT_EQ(gif->width, 444);
    EXPECT_EQ(gif->height, 60);
    EXPECT_EQ(gif->globalTableEntries, 256);
    ASSERT_EQ(gif->frames.size(), 1u);
    const GifFrameData& frame = gif->frames.front();
    EXPECT_EQ(QRect(frame.left, frame.top, frame.width, frame.height), QRect(0, 0, 444, 60));
    EXPECT_FALSE(frame.hasLocalTable);
    EXPECT_TRUE(frame.hasGraphicControl);
    EXPECT_FALSE(frame.transparent);
    EXPECT_FALSE(gif->loopCount.has_value());
}

// A sky of blues with the orange-gold slogan in the right two thirds only.
TEST(BannerPicture, SloganLiesInTheRightTwoThirdsOverABlueSky) {
    const std::optional<GifData> gif = ReadGif(MediaAssets::BannerPicture());
    ASSERT_TRUE(gif.has_value());
    const std::vector<QRgb> pixels = ComposeFrames(*gif, 0);
    int goldLeftThird = 0;
    int goldRight = 0;
    int blue = 0;
    int goldTop = 60;
    int goldBottom = -1;
    for (int y = 0; y < 60; ++y) {
        for (int x = 0; x < 444; ++x) {
            const QRgb pixel = pixels[static_cast<std::size_t>(y * 444 + x)];
            blue += IsBlueish(pixel) ? 1 : 0;
            if (IsOrangeGold(pixel)) {
                (x < 148 ? goldLeftThird : goldRight) += 1;
                goldTop = std::min(goldTop, y);
                goldBottom = std::max(goldBottom, y);
            }
        }
    }
    EXPECT_EQ(goldLeftThird, 0);
    EXPECT_GT(goldRight, 500);
    EXPECT_GT(blue, 444 * 60 / 2);
    // Vertically centred: the gold rows are balanced around row 30.
    EXPECT_NEAR((goldTop + goldBottom) / 2.0, 29.5, 4.0);
}

// ----------------------------------------------------------- loading picture

class LoadingPictureTest : public testing::Test {
protected:
    void SetUp() override {
        const QByteArray bytes = MediaAssets::LoadingPicture();
        ASSERT_TRUE(bytes.startsWith("GIF89a"));
        gif_ = ReadGif(bytes);
        ASSERT_TRUE(gif_.has_value());
    }

    std::optional<GifData> gif_;
};

TEST_F(LoadingPictureTest, SeventeenFramesLoopingForEverWithoutDelay) {
    EXPECT_EQ(gif_->width, 355);
    EXPECT_EQ(gif_->height, 127);
    EXPECT_EQ(gif_->globalTableEntries, 256);
    EXPECT_EQ(gif_->palette[255], qRgb(255, 255, 255));
    ASSERT_TRUE(gif_->loopCount.has_value());
    EXPECT_EQ(*gif_->loopCount, 0);
    ASSERT_EQ(gif_->frames.size(), 17u);
    for (const GifFrameData& frame : gif_->frames) {
        EXPECT_TRUE(frame.hasGraphicControl);
        EXPECT_EQ(frame.delayCentiseconds, 0);
        EXPECT_EQ(frame.disposal, 1);  // left in place
        EXPECT_TRUE(frame.transparent);
        EXPECT_EQ(frame.transparentIndex, 255);
        EXPECT_FALSE(frame.hasLocalTable);
        EXPECT_GE(frame.left, 0);
        EXPECT_GE(frame.top, 0);
        EXPECT_LE(frame.left + frame.width, 355);
        EXPECT_LE(frame.top + frame.height, 127);
    }
    const GifFrameData& first = gif_->frames.front();
    EXPECT_EQ(QRect(first.left, first.top, first.width, first.height), QRect(0, 0, 355, 127));
}

// About four fifths of the first frame let the box's colour show through.
TEST_F(LoadingPictureTest, FirstFrameIsMostlyTransparent) {
    const GifFrameData& first = gif_->frames.front();
    const auto clear = std::count(first.indices.begin(), first.indices.end(), 255);
    const double share = static_cast<double>(clear) / static_cast<double>(first.indices.size());
    EXPECT_GT(share, 0.6);
    EXPECT_LT(share, 0.92);
}

// Frames 2 … 17 repaint the cells one by one from left to right: each covers
// a spot of the same row, right of the one before, blue in frame 1 and
// orange once the frame has been drawn.
TEST_F(LoadingPictureTest, LaterFramesTurnTheCellsOrangeFromLeftToRight) {
    ASSERT_EQ(gif_->frames.size(), 17u);
    const std::vector<QRgb> blueCells = ComposeFrames(*gif_, 0);
    const std::vector<QRgb> allOrange = ComposeFrames(*gif_, 16);
    int previousRight = -1;
    for (std::size_t f = 1; f < gif_->frames.size(); ++f) {
        const GifFrameData& cell = gif_->frames[f];
        EXPECT_GT(cell.left, previousRight) << "frame " << f + 1;
        EXPECT_EQ(cell.top, gif_->frames[1].top);
        EXPECT_LE(cell.width, 40);
        previousRight = cell.left + cell.width - 1;
        int orange = 0;
        int blue = 0;
        for (int y = cell.top; y < cell.top + cell.height; ++y) {
            for (int x = cell.left; x < cell.left + cell.width; ++x) {
                const std::size_t i = static_cast<std::size_t>(y * 355 + x);
                blue += IsBlueish(blueCells[i]) ? 1 : 0;
                orange += qRed(allOrange[i]) > 200 && qBlue(allOrange[i]) < 120 ? 1 : 0;
            }
        }
        const int area = cell.width * cell.height;
        EXPECT_GT(blue, area / 2) << "frame " << f + 1;
        EXPECT_GT(orange, area / 2) << "frame " << f + 1;
    }
}

// ------------------------------------------------------------------- icon

std::uint32_t U32At(const QByteArray& bytes, qsizetype offset) {
    return qFromLittleEndian<std::uint32_t>(bytes.constData() + offset);
}

std::uint16_t U16At(const QByteArray& bytes, qsizetype offset) {
    return qFromLittleEndian<std::uint16_t>(bytes.constData() + offset);
}

TEST(ProgramIcon, IcoFileHoldsOne48x48EntryWith32BitsAndSoftAlpha) {
    const QByteArray ico = ProgramIconFile();
    ASSERT_GE(ico.size(), 22 + 40);
    EXPECT_EQ(U16At(ico, 0), 0);
    EXPECT_EQ(U16At(ico, 2), 1);  // icon
    EXPECT_EQ(U16At(ico, 4), 1);  // one entry
    EXPECT_EQ(static_cast<std::uint8_t>(ico[6]), 48);
    EXPECT_EQ(static_cast<std::uint8_t>(ico[7]), 48);
    EXPECT_EQ(U16At(ico, 12), 32);
    const std::uint32_t imageSize = U32At(ico, 14);
    const std::uint32_t imageOffset = U32At(ico, 18);
    ASSERT_EQ(imageOffset + imageSize, static_cast<std::uint32_t>(ico.size()));

    const qsizetype dib = imageOffset;
    EXPECT_EQ(U32At(ico, dib), 40u);      // BITMAPINFOHEADER
    EXPECT_EQ(U32At(ico, dib + 4), 48u);  // width
    EXPECT_EQ(U32At(ico, dib + 8), 96u);  // colour rows + mask rows
    EXPECT_EQ(U16At(ico, dib + 14), 32);  // bits per pixel
    EXPECT_EQ(U32At(ico, dib + 16), 0u);  // uncompressed
    ASSERT_GE(imageSize, 40u + 48u * 48u * 4u);
    int clear = 0;
    int opaque = 0;
    int partial = 0;
    for (int i = 0; i < 48 * 48; ++i) {
        const int alpha = static_cast<std::uint8_t>(ico[dib + 40 + i * 4 + 3]);
        (alpha == 0 ? clear : alpha == 255 ? opaque : partial) += 1;
    }
    EXPECT_GT(clear, 48 * 4);  // a transparent ground around the penguin
    EXPECT_GT(opaque, 48 * 16);
    EXPECT_GT(partial, 20);  // soft edges
}

TEST(ProgramIcon, PngAndIcoShowTheSameImage) {
    const QImage png = QImage::fromData(MediaAssets::ProgramIconPng(), "PNG")
                           .convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(png.size(), QSize(48, 48));
    ASSERT_TRUE(png.hasAlphaChannel());
    const QByteArray ico = ProgramIconFile();
    const qsizetype pixels = U32At(ico, 18) + 40;
    int mismatches = 0;
    for (int y = 0; y < 48; ++y) {
        for (int x = 0; x < 48; ++x) {
            const qsizetype at = pixels + ((47 - y) * 48 + x) * 4;  // bottom-up BGRA
            const QRgb fromIco = qRgba(
                static_cast<std::uint8_t>(ico[at + 2]), static_cast<std::uint8_t>(ico[at + 1]),
                static_cast<std::uint8_t>(ico[at]), static_cast<std::uint8_t>(ico[at + 3]));
            mismatches += fromIco == png.pixel(x, y) ? 0 : 1;
        }
    }
    EXPECT_EQ(mismatches, 0);
}

// The window's icon offers each size as a picture of its own, drawn at that
// size: nothing scaled up from 48 pixels or down from 256, and the 48-pixel
// one is the program icon itself.
TEST(ProgramIcon, CarriesEverySizeDrawnAtThatSize) {
    const QIcon icon = MediaAssets::ProgramIcon();
    QList<QSize> expected;
    for (const int size : MediaAssets::kProgramIconSizes) {
        expected.append(QSize(size, size));
    }
    EXPECT_EQ(icon.availableSizes(), expected);

    const QImage own = QImage::fromData(MediaAssets::ProgramIconPng(), "PNG");
    for (const int size : MediaAssets::kProgramIconSizes) {
        SCOPED_TRACE(size);
        const QImage image = icon.pixmap(QSize(size, size)).toImage();
        ASSERT_EQ(image.size(), QSize(size, size));
        EXPECT_TRUE(image.hasAlphaChannel());
        // Transparent corners and an opaque middle: a penguin, not a blank.
        EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
        EXPECT_EQ(qAlpha(image.pixel(size / 2, size / 2)), 255);
        const QImage scaled =
            own.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        if (size == MediaAssets::kProgramIconSize) {
            EXPECT_EQ(image.convertToFormat(QImage::Format_ARGB32),
                      own.convertToFormat(QImage::Format_ARGB32));
        } else {
            EXPECT_NE(image.convertToFormat(QImage::Format_ARGB32),
                      scaled.convertToFormat(QImage::Format_ARGB32));
        }
    }
}

}  // namespace
