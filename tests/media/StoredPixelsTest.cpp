/*
 * Compares pictures kept as stored pixels with what the embedded files decode to, then checks the
 * storage format by itself. Of turns an image into bytes and Read turns them back into an image.
 * Refusal is signalled by an empty byte array from Of and by a null image from Read.
 */
#include "media/MediaAssets.h"
#include "media/StoredPixels.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QImage>
#include <QtEndian>

#include <functional>

namespace {

// What the main window shows is what the embedded files decode to.
struct StoredPicture {
    // Becomes the last part of the test's name, so it must be unique and free of spaces.
    const char* name;
    std::function<QImage()> stored;
    std::function<QByteArray()> file;
};

class StoredPictureTest : public testing::TestWithParam<StoredPicture> {};

TEST_P(StoredPictureTest, HoldsThePixelsAndFormatItsFileDecodesTo) {
    const QImage stored = GetParam().stored();
    const QImage decoded = QImage::fromData(GetParam().file());
    // Two null images compare equal, so without these checks a picture that failed on both sides
    // would pass.
    ASSERT_FALSE(decoded.isNull());
    ASSERT_FALSE(stored.isNull());
    EXPECT_EQ(stored.format(), decoded.format());
    EXPECT_EQ(stored, decoded);
}

INSTANTIATE_TEST_SUITE_P(
    Embedded, StoredPictureTest,
    testing::Values(StoredPicture{"banner", &MediaAssets::BannerImage, &MediaAssets::BannerPicture},
                    StoredPicture{"icon", &MediaAssets::ProgramIconImage,
                                  &MediaAssets::ProgramIconPng}),
    [](const testing::TestParamInfo<StoredPicture>& info) { return std::string(info.param.name); });

// Straight alpha stays straight: half-transparent pixels keep their colour
// exactly, which premultiplied storage would round.
TEST(StoredPixels, ReadGivesBackWhatOfStored) {
    for (const QImage::Format format :
         {QImage::Format_RGB32, QImage::Format_ARGB32, QImage::Format_ARGB32_Premultiplied}) {
        QImage image(5, 3, format);
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                // At x = 4 red is 71 and alpha 15. Premultiplying that red gives about 4, and
                // dividing back gives 68, so a detour through premultiplied storage would show in
                // the ARGB32 case.
                image.setPixel(x, y, qRgba(17 * x + 3, 40 * y + 1, 200 - x, 255 - 60 * x));
            }
        }
        EXPECT_EQ(StoredPixels::Read(StoredPixels::Of(image)), image) << format;
    }
}

TEST(StoredPixels, OfRefusesWhatItCannotStore) {
    EXPECT_TRUE(StoredPixels::Of(QImage()).isEmpty());
    EXPECT_TRUE(StoredPixels::Of(QImage(4, 4, QImage::Format_Indexed8)).isEmpty());
    EXPECT_TRUE(StoredPixels::Of(QImage(4, 4, QImage::Format_RGB888)).isEmpty());
}

QByteArray WithNumberAt(QByteArray bytes, int offset, quint32 value) {
    // The array arrives by value and data() detaches it, so the caller's bytes stay as they were.
    // The offset must leave room for four bytes.
    qToLittleEndian(value, bytes.data() + offset);
    return bytes;
}

TEST(StoredPixels, ReadRefusesBytesThatAreNotAWholePicture) {
    QImage image(4, 2, QImage::Format_ARGB32);
    image.fill(Qt::red);
    const QByteArray good = StoredPixels::Of(image);
    // If the unmodified bytes were refused too, the cases below would pass without proving
    // anything.
    ASSERT_FALSE(StoredPixels::Read(good).isNull());
    const struct {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"empty", QByteArray()},
        {"header only", good.left(16)},
        {"one byte short", good.chopped(1)},
        {"one byte over", good + 'x'},
        {"another magic", QByteArray("VQPY") + good.mid(4)},
        {"no width", WithNumberAt(good, 4, 0)},
        {"no height", WithNumberAt(good, 8, 0)},
        {"a side past the limit", WithNumberAt(good, 4, 1U << 20)},
        {"a width that overflows the size", WithNumberAt(good, 4, 0xffffffffU)},
        {"an 8-bit format", WithNumberAt(good, 12, QImage::Format_Indexed8)},
        {"an unknown format", WithNumberAt(good, 12, 9999)},
    };
    for (const auto& bad : cases) {
        EXPECT_TRUE(StoredPixels::Read(bad.bytes).isNull()) << bad.what;
    }
}

}  // namespace
