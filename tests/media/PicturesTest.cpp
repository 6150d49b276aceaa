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
#include <vector>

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
            const int at = y * 444 + x;
            const QRgb pixel = pixels[static_cast<std::size_t>(at)];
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
                const int at = y * 355 + x;
                const auto i = static_cast<std::size_t>(at);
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

// One entry of the Windows icon file: its size in pixels and where its
// picture lies in the file.
struct IcoEntry {
    int size;
    int bits;
    qsizetype offset;
    qsizetype bytes;
};

std::vector<IcoEntry> IcoEntries(const QByteArray& ico) {
    std::vector<IcoEntry> entries;
    for (int i = 0; i < U16At(ico, 4); ++i) {
        const qsizetype at = 6 + 16 * i;
        const int width = static_cast<std::uint8_t>(ico[at]);
        entries.push_back({width == 0 ? 256 : width, U16At(ico, at + 6),
                           static_cast<qsizetype>(U32At(ico, at + 12)),
                           static_cast<qsizetype>(U32At(ico, at + 8))});
    }
    return entries;
}

// An entry's picture: the PNG of the 256-pixel one, or the bottom-up BGRA
// rows of a bitmap entry.
QImage IcoPicture(const QByteArray& ico, const IcoEntry& entry) {
    const QByteArray data = ico.mid(entry.offset, entry.bytes);
    if (data.startsWith("\x89PNG")) {
        return QImage::fromData(data, "PNG").convertToFormat(QImage::Format_ARGB32);
    }
    QImage image(entry.size, entry.size, QImage::Format_ARGB32);
    for (int y = 0; y < entry.size; ++y) {
        for (int x = 0; x < entry.size; ++x) {
            const qsizetype at = 40 + ((entry.size - 1 - y) * entry.size + x) * 4;
            image.setPixel(
                x, y,
                qRgba(static_cast<std::uint8_t>(data[at + 2]),
                      static_cast<std::uint8_t>(data[at + 1]), static_cast<std::uint8_t>(data[at]),
                      static_cast<std::uint8_t>(data[at + 3])));
        }
    }
    return image;
}

// Explorer, the taskbar, Alt+Tab and the caption bar each find a picture of
// their size at 100 % to 200 %: 32-bit bitmaps up to 64 pixels, a PNG at 256.
TEST(ProgramIcon, IcoFileHoldsEveryWindowsSizeWith32Bits) {
    const QByteArray ico = ProgramIconFile();
    ASSERT_GE(ico.size(), 6);
    EXPECT_EQ(U16At(ico, 0), 0);
    EXPECT_EQ(U16At(ico, 2), 1);  // icon
    const std::vector<IcoEntry> entries = IcoEntries(ico);
    std::vector<int> sizes;
    for (const IcoEntry& entry : entries) {
        SCOPED_TRACE(entry.size);
        sizes.push_back(entry.size);
        EXPECT_EQ(entry.bits, 32);
        ASSERT_LE(entry.offset + entry.bytes, ico.size());
        if (entry.size == 256) {
            EXPECT_TRUE(ico.mid(entry.offset, 8).startsWith("\x89PNG"));
            continue;
        }
        EXPECT_EQ(U32At(ico, entry.offset), 40u);  // BITMAPINFOHEADER
        EXPECT_EQ(U32At(ico, entry.offset + 4), static_cast<std::uint32_t>(entry.size));
        EXPECT_EQ(U32At(ico, entry.offset + 8), static_cast<std::uint32_t>(2 * entry.size));
        EXPECT_EQ(U16At(ico, entry.offset + 14), 32);  // bits per pixel
        EXPECT_EQ(U32At(ico, entry.offset + 16), 0u);  // uncompressed
        EXPECT_GE(entry.bytes, 40 + entry.size * entry.size * 4);
    }
    EXPECT_EQ(sizes, (std::vector<int>{16, 24, 32, 48, 64, 256}));
}

// Each entry is the program icon drawn at its size: the 48-pixel one is the
// program icon itself, the others the desktop icons of the same size, and
// every one has a transparent ground, an opaque penguin and soft edges.
TEST(ProgramIcon, IcoEntriesShowTheProgramIconAtTheirSize) {
    const QIcon desktop = MediaAssets::ProgramIcon();
    const QByteArray ico = ProgramIconFile();
    for (const IcoEntry& entry : IcoEntries(ico)) {
        SCOPED_TRACE(entry.size);
        const QImage picture = IcoPicture(ico, entry);
        ASSERT_EQ(picture.size(), QSize(entry.size, entry.size));
        int clear = 0;
        int opaque = 0;
        int partial = 0;
        for (int y = 0; y < entry.size; ++y) {
            for (int x = 0; x < entry.size; ++x) {
                const int alpha = qAlpha(picture.pixel(x, y));
                (alpha == 0 ? clear : alpha == 255 ? opaque : partial) += 1;
            }
        }
        const int area = entry.size * entry.size;
        EXPECT_GT(clear, area / 12);
        EXPECT_GT(opaque, area / 3);
        EXPECT_GT(partial, entry.size / 2);
        if (std::find(MediaAssets::kProgramIconSizes.begin(), MediaAssets::kProgramIconSizes.end(),
                      entry.size) != MediaAssets::kProgramIconSizes.end()) {
            const QImage own = desktop.pixmap(QSize(entry.size, entry.size))
                                   .toImage()
                                   .convertToFormat(QImage::Format_ARGB32);
            EXPECT_EQ(picture, own);
        }
    }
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
