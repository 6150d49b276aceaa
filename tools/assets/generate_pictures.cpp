// Draws the program's pictures and writes them into the given folder:
//   digit0.gif … digit9.gif  seven-segment digits, 15 x 20, GIF87a
//   banner.gif               444 x 60 banner with the slogan, GIF89a
//   loading.gif              355 x 127 loading animation, 17 frames, GIF89a
//   penguin.png              48 x 48 program icon with alpha
//   penguin.ico              the Windows program icon: the same picture at 16, 24,
//                            32, 48, 64 and 256 pixels
//   banner.pixels, penguin.pixels  the banner and the 48-pixel icon decoded
//                            from the files above (media/StoredPixels.h), which
//                            the main window reads without a decoder
// and, into a second folder, the desktop icons of the hicolor theme:
//   16x16.png … 256x256.png  the program icon drawn at 16, 32, 64, 128 and 256
// Pictures are drawn with QPainter (WenQuanYi Micro Hei for the Chinese text)
// and encoded with giflib. Run it through tools/assets/generate-all.sh.
#include "media/StoredPixels.h"

#include <gif_lib.h>

#include <QBuffer>
#include <QColor>
#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;
using Palette = std::array<QRgb, 256>;

// ---------------------------------------------------------------- GIF writing

struct GifFrame {
    // Position within the whole picture; a frame may cover just a part of it, as the 14 x 14 cells
    // of the loading picture do.
    QRect area;
    Bytes indices;  // area.width() * area.height(), row by row
    // Hundredths of a second, written as two bytes, so at most 65535.
    int delayCentiseconds = 0;
    // What happens to the frame before the next one: 0 leaves it unspecified, 1 keeps it in place.
    // The value is shifted into a three-bit field.
    int disposal = 0;
    // Negative when the frame has no transparent colour.
    int transparentIndex = -1;
};

// What EncodeGif needs for a whole file. The frames share one palette, so their indices must all
// refer to it.
struct GifPicture {
    bool gif89 = false;
    QSize size;
    // Entries that are not filled stay 0 and are written as black.
    Palette palette{};
    int backgroundIndex = 0;
    // Must be set for the frames' delay, disposal and transparency to reach the file; without it
    // EncodeGif ignores those fields.
    bool graphicControl = false;
    bool loopForever = false;
    std::vector<GifFrame> frames;
};

// The write callback for giflib. UserData is the pointer handed to EGifOpen, and returning the
// full length tells giflib that nothing was lost.
int AppendToBytes(GifFileType* gif, const GifByteType* data, int length) {
    auto* out = static_cast<Bytes*>(gif->UserData);
    out->insert(out->end(), data, data + length);
    return length;
}

// Turns giflib's status into an exception, which main reports before it exits with 1.
void Check(int result, const char* what) {
    if (result != GIF_OK) {
        throw std::runtime_error(std::string("giflib failed: ") + what);
    }
}

// Has to come after the screen description and before the first frame, which is where EncodeGif
// calls it.
void PutLoopForever(GifFileType* gif) {
    static const GifByteType kNetscape[] = "NETSCAPE2.0";
    const GifByteType loop[] = {1, 0, 0};  // sub-block 1, loop count 0 = for ever
    Check(EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE), "application leader");
    // The identifier is exactly 11 bytes; the array's closing zero is not written.
    Check(EGifPutExtensionBlock(gif, 11, kNetscape), "application id");
    Check(EGifPutExtensionBlock(gif, 3, loop), "loop count");
    Check(EGifPutExtensionTrailer(gif), "application trailer");
}

void PutGraphicControl(GifFileType* gif, const GifFrame& frame) {
    const bool transparent = frame.transparentIndex >= 0;
    // The first byte holds the disposal from bit 2 up and the transparency flag in bit 0: disposal
    // 1 with transparency gives 5. The delay follows with its low byte first, so 300 is written as
    // 0x2C, 0x01.
    const GifByteType block[] = {
        static_cast<GifByteType>((frame.disposal << 2) | (transparent ? 1 : 0)),
        static_cast<GifByteType>(frame.delayCentiseconds & 0xff),
        static_cast<GifByteType>(frame.delayCentiseconds >> 8),
        static_cast<GifByteType>(transparent ? frame.transparentIndex : 0)};
    Check(EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, 4, block), "graphic control");
}

// Writes the records in the order a GIF reader expects them: screen and palette, loop extension,
// then for each frame its control block, its description and its rows.
Bytes EncodeGif(const GifPicture& picture) {
    Bytes out;
    int error = 0;
    GifFileType* gif = EGifOpen(&out, AppendToBytes, &error);
    if (gif == nullptr) {
        throw std::runtime_error("EGifOpen failed");
    }
    // Must come before the screen description, because the signature with the version is written
    // there.
    EGifSetGifVersion(gif, picture.gif89);
    ColorMapObject* map = GifMakeMapObject(256, nullptr);
    for (int i = 0; i < 256; ++i) {
        map->Colors[i] = {static_cast<GifByteType>(qRed(picture.palette[i])),
                          static_cast<GifByteType>(qGreen(picture.palette[i])),
                          static_cast<GifByteType>(qBlue(picture.palette[i]))};
    }
    Check(EGifPutScreenDesc(gif, picture.size.width(), picture.size.height(), 8,
                            picture.backgroundIndex, map),
          "screen");
    // giflib has made its own copy of the map by now, so this one can be freed.
    GifFreeMapObject(map);
    if (picture.loopForever) {
        PutLoopForever(gif);
    }
    for (const GifFrame& frame : picture.frames) {
        if (picture.graphicControl) {
            // A control block applies to the next image only, so each frame gets its own just
            // before it.
            PutGraphicControl(gif, frame);
        }
        // Not interlaced, and without a local palette, so the frame uses the global one.
        Check(EGifPutImageDesc(gif, frame.area.x(), frame.area.y(), frame.area.width(),
                               frame.area.height(), false, nullptr),
              "image");
        // A copy, because EGifPutLine takes a pointer to data it may change and the frame is
        // const.
        Bytes rows = frame.indices;
        for (int y = 0; y < frame.area.height(); ++y) {
            Check(EGifPutLine(gif, rows.data() + y * frame.area.width(), frame.area.width()),
                  "line");
        }
    }
    // Closing writes the trailer and frees the handle, so the bytes are complete only after this
    // call.
    Check(EGifCloseFile(gif, &error), "close");
    return out;
}

void WriteFile(const QString& path, const Bytes& bytes) {
    QFile file(path);
    // A short write counts as a failure just like a file that does not open.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<qint64>(bytes.size())) != static_cast<qint64>(bytes.size())) {
        throw std::runtime_error("cannot write " + path.toStdString());
    }
    std::printf("wrote %s (%zu bytes)\n", qPrintable(path), bytes.size());
}

// Decodes the picture just written to `source` and writes its pixels beside
// it, so that the two hold the same picture.
void WriteDecodedPixels(const QString& source, const QString& target) {
    // The source file must have been written already, so main calls this after the GIF and the PNG
    // are in place.
    QFile file(source);
    if (!file.open(QIODevice::ReadOnly)) {
        throw std::runtime_error("cannot read " + source.toStdString());
    }
    // The image format is recognised from the data, so the same call reads the banner's GIF and
    // the icon's PNG.
    const QByteArray pixels = StoredPixels::Of(QImage::fromData(file.readAll()));
    if (pixels.isEmpty()) {
        throw std::runtime_error("cannot decode " + source.toStdString());
    }
    WriteFile(target, Bytes(pixels.begin(), pixels.end()));
}

// ------------------------------------------------------------ colour helpers

// Reduces the opaque pixels of the given pictures to at most `count` colours
// (giflib's median cut).
std::vector<QRgb> QuantizeColours(const std::vector<QImage>& images, int count) {
    // The pixels of all images go into one pool, so that a single palette serves every frame made
    // from them.
    std::vector<GifByteType> red;
    std::vector<GifByteType> green;
    std::vector<GifByteType> blue;
    for (const QImage& image : images) {
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QRgb pixel = image.pixel(x, y);
                // The same limit as in MapToIndices: pixels that become transparent there do not
                // use up colours here.
                if (qAlpha(pixel) >= 128) {
                    red.push_back(static_cast<GifByteType>(qRed(pixel)));
                    green.push_back(static_cast<GifByteType>(qGreen(pixel)));
                    blue.push_back(static_cast<GifByteType>(qBlue(pixel)));
                }
            }
        }
    }
    // giflib requires this buffer for its own mapping. It is not used afterwards, as MapToIndices
    // looks for the nearest colour itself.
    std::vector<GifByteType> mapped(red.size());
    std::vector<GifColorType> colours(256);
    // Passed in as the number wanted and returned as the number produced, which can be smaller.
    int size = count;
    // The pool is handed over as a picture one pixel high, since position plays no part in
    // choosing colours.
    Check(GifQuantizeBuffer(static_cast<unsigned>(red.size()), 1, &size, red.data(), green.data(),
                            blue.data(), mapped.data(), colours.data()),
          "quantize");
    std::vector<QRgb> result;
    for (int i = 0; i < size; ++i) {
        result.push_back(qRgb(colours[i].Red, colours[i].Green, colours[i].Blue));
    }
    return result;
}

// Returns the first of equally near colours, and 0 for an empty list.
int NearestColour(const std::vector<QRgb>& colours, QRgb pixel) {
    int best = 0;
    // Above the largest possible distance, 9 * 255 * 255 = 585,225, so the first colour is always
    // taken as a start.
    int bestDistance = 1 << 30;
    for (int i = 0; i < static_cast<int>(colours.size()); ++i) {
        const int dr = qRed(colours[i]) - qRed(pixel);
        const int dg = qGreen(colours[i]) - qGreen(pixel);
        const int db = qBlue(colours[i]) - qBlue(pixel);
        // Differences in green weigh most and those in blue least. From a pixel (10, 0, 0), black
        // is 300 away and (0, 10, 0) is 700 away.
        const int distance = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
        if (distance < bestDistance) {
            bestDistance = distance;
            best = i;
        }
    }
    return best;
}

// Maps the pixels of `area` to palette indices; pixels with less than half
// alpha become `transparentIndex` when one is given.
Bytes MapToIndices(const QImage& image, const QRect& area, const std::vector<QRgb>& colours,
                   int transparentIndex) {
    Bytes indices;
    indices.reserve(static_cast<std::size_t>(area.width() * area.height()));
    // QRect's bottom and right are the last row and column inside it, hence the <= in both loops.
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            // With a negative transparentIndex alpha is ignored and each pixel gets its nearest
            // colour.
            const bool clear = transparentIndex >= 0 && qAlpha(pixel) < 128;
            indices.push_back(static_cast<std::uint8_t>(clear ? transparentIndex
                                                              : NearestColour(colours, pixel)));
        }
    }
    return indices;
}

// Blurs an ARGB image with three passes of a box filter (close to a Gaussian).
QImage SoftBlur(const QImage& source, int radius) {
    // Premultiplied, so that the colour of transparent pixels does not bleed into their neighbours
    // when averages are taken.
    QImage image = source.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int w = image.width();
    const int h = image.height();
    std::vector<int> line;
    for (int pass = 0; pass < 3; ++pass) {
        // Each pass averages along the columns first and then along the rows; two one-dimensional
        // filters give the same box as one square filter with far fewer reads.
        for (int horizontal = 0; horizontal < 2; ++horizontal) {
            const int length = horizontal ? w : h;
            const int lines = horizontal ? h : w;
            for (int l = 0; l < lines; ++l) {
                for (int channel = 0; channel < 4; ++channel) {
                    // Holds the channel's values from before this step, so that averages are not
                    // taken over pixels already overwritten.
                    line.assign(static_cast<std::size_t>(length), 0);
                    for (int i = 0; i < length; ++i) {
                        const int x = horizontal ? i : l;
                        const int y = horizontal ? l : i;
                        line[static_cast<std::size_t>(i)] =
                            (image.pixel(x, y) >> (channel * 8)) & 0xff;
                    }
                    for (int i = 0; i < length; ++i) {
                        int sum = 0;
                        int n = 0;
                        for (int k = std::max(0, i - radius); k <= std::min(length - 1, i + radius);
                             ++k) {
                            sum += line[static_cast<std::size_t>(k)];
                            ++n;
                        }
                        const int x = horizontal ? i : l;
                        const int y = horizontal ? l : i;
                        // scanLine detaches the image from any data it shares, so the source stays
                        // as it was.
                        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
                        // Clears this channel's byte and puts the average there; the other three
                        // channels are kept.
                        row[x] = (row[x] & ~(0xffu << (channel * 8))) |
                                 (static_cast<QRgb>(sum / n) << (channel * 8));
                    }
                }
            }
        }
    }
    return image;
}

QFont ChineseFont(int pixelSize, bool bold) {
    QFont font(QStringLiteral("WenQuanYi Micro Hei"));
    // Given in pixels rather than points, so that the text's size does not depend on the screen's
    // resolution.
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

// ------------------------------------------------------------- digit pictures

// The seven segments of a 15 x 20 digit: columns and rows are inclusive.
struct Segment {
    // The letter by which kLitSegments refers to the segment.
    char name;
    int left;
    int right;
    int top;
    int bottom;
};

// The segments do not overlap and leave a border one pixel wide on all four sides of the digit.
constexpr std::array<Segment, 7> kSegments = {{
    {'a', 3, 11, 1, 2},
    {'b', 12, 13, 3, 8},
    {'c', 12, 13, 11, 16},
    {'d', 3, 11, 17, 18},
    {'e', 1, 2, 11, 16},
    {'f', 1, 2, 3, 8},
    {'g', 3, 11, 9, 10},
}};

// Lit segments of the digits 0 … 9 (the 6 and the 9 with their tails).
constexpr std::array<const char*, 10> kLitSegments = {
    "abcdef", "bc", "abdeg", "abcdg", "bcfg", "acdfg", "acdefg", "abc", "abcdefg", "abcdfg"};

constexpr int kCubeBlack = 0;
// The last entry of the cube, 5 * 36 + 5 * 6 + 5, which has all three levels at 255. It must
// change together with ColourCube.
constexpr int kCubeWhite = 215;

// The 6 x 6 x 6 colour cube: index r * 36 + g * 6 + b with levels of 51;
// the 40 entries after the cube are black.
Palette ColourCube() {
    Palette palette{};
    for (int i = 0; i < 216; ++i) {
        // Entry 100, for example, has red step 2, green step 4 and blue step 4, which gives (102,
        // 204, 204).
        palette[static_cast<std::size_t>(i)] = qRgb(i / 36 * 51, i / 6 % 6 * 51, i % 6 * 51);
    }
    for (int i = 216; i < 256; ++i) {
        palette[static_cast<std::size_t>(i)] = qRgb(0, 0, 0);
    }
    return palette;
}

// Takes a digit from 0 to 9. Version, control block and loop keep their defaults, so the file is a
// plain GIF87a with one frame.
Bytes DigitPicture(int digit) {
    GifPicture picture;
    picture.size = QSize(15, 20);
    picture.palette = ColourCube();
    picture.backgroundIndex = kCubeBlack;
    GifFrame frame;
    frame.area = QRect(0, 0, 15, 20);
    // The background comes first and lit segments are written over it, so unlit segments are
    // simply black.
    frame.indices.assign(15 * 20, kCubeBlack);
    for (const Segment& segment : kSegments) {
        // A segment is lit when its letter occurs in the digit's string: the 1 has "bc", which
        // lights columns 12 and 13 in rows 3 to 8 and 11 to 16.
        if (std::string(kLitSegments[static_cast<std::size_t>(digit)]).find(segment.name) ==
            std::string::npos) {
            continue;
        }
        for (int y = segment.top; y <= segment.bottom; ++y) {
            for (int x = segment.left; x <= segment.right; ++x) {
                frame.indices[static_cast<std::size_t>(y * 15 + x)] = kCubeWhite;
            }
        }
    }
    picture.frames.push_back(frame);
    return EncodeGif(picture);
}

// ---------------------------------------------------------------- the banner

void DrawSky(QPainter& painter, QSize size) {
    // Covers every pixel with opaque colour. This has to be drawn first, because the banner's
    // image starts with undefined contents.
    QLinearGradient sky(0, 0, size.width(), size.height());
    sky.setColorAt(0.0, QColor(0x4f, 0xa6, 0xf0));
    sky.setColorAt(0.55, QColor(0x3c, 0xc4, 0xf2));
    sky.setColorAt(1.0, QColor(0x2e, 0xe0, 0xe6));
    painter.fillRect(QRect(QPoint(0, 0), size), sky);
    // A translucent layer over the sky: lighter towards the top, darker towards the bottom, with
    // no effect in the middle.
    QLinearGradient sheen(0, 0, 0, size.height());
    sheen.setColorAt(0.0, QColor(255, 255, 255, 70));
    sheen.setColorAt(0.5, QColor(255, 255, 255, 0));
    sheen.setColorAt(1.0, QColor(0, 60, 120, 40));
    painter.fillRect(QRect(QPoint(0, 0), size), sheen);
}

// The generator is passed by reference and moves on with each draw, so adding or reordering draws
// changes all the spots and streaks that follow.
void DrawLightSpots(QPainter& painter, QSize size, std::mt19937& random) {
    std::uniform_real_distribution<double> x(0, size.width());
    std::uniform_real_distribution<double> y(0, size.height());
    std::uniform_real_distribution<double> radius(6, 26);
    std::uniform_int_distribution<int> alpha(60, 150);
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < 18; ++i) {
        const QPointF centre(x(random), y(random));
        const double r = radius(random);
        QRadialGradient spot(centre, r);
        spot.setColorAt(0.0, QColor(255, 255, 255, alpha(random)));
        // Fading to transparent at the radius leaves no visible rim.
        spot.setColorAt(1.0, QColor(255, 255, 255, 0));
        painter.setBrush(spot);
        painter.drawEllipse(centre, r, r);
    }
}

void DrawLightStreaks(QPainter& painter, QSize size, std::mt19937& random) {
    // Starts left of the picture too, so that some streaks enter through the left edge.
    std::uniform_real_distribution<double> start(-60, size.width());
    std::uniform_real_distribution<double> length(60, 180);
    std::uniform_int_distribution<int> alpha(50, 120);
    for (int i = 0; i < 9; ++i) {
        // Both ends lie 4 pixels outside the picture, so the line's caps are never seen.
        const QPointF from(start(random), size.height() + 4);
        const QPointF to(from.x() + length(random), -4);
        QLinearGradient streak(from, to);
        streak.setColorAt(0.0, QColor(255, 255, 255, 0));
        streak.setColorAt(0.5, QColor(255, 255, 255, alpha(random)));
        streak.setColorAt(1.0, QColor(255, 255, 255, 0));
        // Streaks 0, 3 and 6 are the wide ones.
        painter.setPen(QPen(QBrush(streak), i % 3 == 0 ? 1.6 : 0.9));
        painter.drawLine(from, to);
    }
}

// Tries smaller fonts until the text fits the width of the box, from 30 pixels down to 9. At 9 the
// path is returned even if it is still too wide, and the height is not tested.
QPainterPath SloganPath(const QString& text, const QRectF& box) {
    int pixelSize = 30;
    QPainterPath path;
    do {
        path = QPainterPath();
        path.addText(0, 0, ChineseFont(pixelSize, true), text);
        --pixelSize;
    } while (path.boundingRect().width() > box.width() && pixelSize > 8);
    const QRectF bounds = path.boundingRect();
    // Centres the drawn outline rather than the baseline, so where addText placed the text does
    // not matter.
    return path.translated(box.center() - bounds.center());
}

void DrawSlogan(QPainter& painter, QSize size) {
    const QString slogan = QStringLiteral("网络营销 · 精准触达每一位客户");
    // For a width of 444 the box runs from 154 to 432, which keeps the left third free and leaves
    // 12 pixels at the right.
    const QRectF box(size.width() / 3.0 + 6, 0, size.width() * 2.0 / 3.0 - 18, size.height());
    const QPainterPath path = SloganPath(slogan, box);

    // The shadow has an image of its own, so that the blur softens it and not the sky behind it.
    QImage shadow(size, QImage::Format_ARGB32_Premultiplied);
    shadow.fill(Qt::transparent);
    {
        // The painter must be gone before the image is read for the blur, hence the inner scope.
        QPainter shadowPainter(&shadow);
        shadowPainter.setRenderHint(QPainter::Antialiasing);
        shadowPainter.fillPath(path.translated(2, 2), QColor(0x6a, 0x3a, 0x12, 200));
        shadowPainter.strokePath(path.translated(2, 2), QPen(QColor(0x6a, 0x3a, 0x12, 160), 2));
    }
    // Drawn before the letters, which then cover it except where it is offset by 2 pixels.
    painter.drawImage(0, 0, SoftBlur(shadow, 1));

    const QRectF bounds = path.boundingRect();
    QLinearGradient gold(0, bounds.top(), 0, bounds.bottom());
    gold.setColorAt(0.0, QColor(0xff, 0xe0, 0x6a));
    gold.setColorAt(0.5, QColor(0xff, 0xb0, 0x28));
    gold.setColorAt(1.0, QColor(0xf0, 0x84, 0x10));
    // Half of the stroke lies inside the letters and is covered by the fill that follows.
    painter.strokePath(path, QPen(QColor(0xb8, 0x5c, 0x08), 1.0));
    painter.fillPath(path, gold);
}

// The preview receives the picture as painted, before its colours are reduced.
Bytes BannerPicture(QImage* preview) {
    const QSize size(444, 60);
    QImage image(size, QImage::Format_ARGB32);
    // A fixed seed, so that repeated runs draw the same spots and streaks.
    std::mt19937 random(1404);
    {
        // The painter ends with this scope, before the image is copied and its pixels are read.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        DrawSky(painter, size);
        DrawLightSpots(painter, size, random);
        DrawLightStreaks(painter, size, random);
        DrawSlogan(painter, size);
    }
    *preview = image;
    // The sky leaves no transparent pixel, so all 256 entries are available for colours.
    const std::vector<QRgb> colours = QuantizeColours({image}, 256);
    GifPicture picture;
    picture.gif89 = true;
    picture.size = size;
    picture.graphicControl = true;
    // Copies as many colours as were produced; entries beyond them stay black and no index refers
    // to them.
    std::copy(colours.begin(), colours.end(), picture.palette.begin());
    GifFrame frame;
    frame.area = QRect(QPoint(0, 0), size);
    frame.indices = MapToIndices(image, frame.area, colours, -1);
    picture.frames.push_back(frame);
    return EncodeGif(picture);
}

// --------------------------------------------------------- the loading picture

constexpr int kLoadingCells = 16;
constexpr int kCellSize = 14;
constexpr int kCellGap = 4;
// The last palette entry, kept free by asking the quantizer for 255 colours only.
constexpr int kTransparentIndex = 255;

QRect LoadingCell(int index, QSize size) {
    // 16 cells and 15 gaps take 284 pixels. In the picture 355 wide the row then starts at 35, and
    // the cells follow each other every 18 pixels.
    const int rowWidth = kLoadingCells * kCellSize + (kLoadingCells - 1) * kCellGap;
    const int left = (size.width() - rowWidth) / 2;
    return QRect(left + index * (kCellSize + kCellGap), 86, kCellSize, kCellSize);
}

void DrawCaption(QPainter& painter, QSize size) {
    const QString large = QStringLiteral("正在加载");
    const QString small = QStringLiteral("请稍候");
    QPainterPath largePath;
    largePath.addText(0, 0, ChineseFont(38, true), large);
    QPainterPath smallPath;
    smallPath.addText(0, 0, ChineseFont(26, true), small);
    const double gap = 6;
    // Both parts are measured together, so that the caption is centred as a whole.
    const double width = largePath.boundingRect().width() + gap + smallPath.boundingRect().width();
    const double left = (size.width() - width) / 2;
    const double baseline = 56;
    // Subtracting the outline's own left edge makes the visible ink, not the text's origin, start
    // at `left`. Both parts share one baseline although their sizes differ.
    QPainterPath caption = largePath.translated(left - largePath.boundingRect().left(), baseline);
    caption.addPath(smallPath.translated(
        left + largePath.boundingRect().width() + gap - smallPath.boundingRect().left(), baseline));
    // The outline is 4 pixels wide and centred on the letters' edges; the white fill covers its
    // inner half, so 2 pixels of blue remain.
    painter.strokePath(
        caption, QPen(QColor(0x1d, 0x5c, 0xc8), 4.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.fillPath(caption, Qt::white);
}

void DrawTrack(QPainter& painter, QSize size) {
    const QRect first = LoadingCell(0, size);
    const QRect last = LoadingCell(kLoadingCells - 1, size);
    // bottomRight is the last pixel inside the cell, hence the added (1, 1). The track then
    // reaches 10 pixels beyond the row at its sides and 8 above and below: 25 to 329 by 78 to 108.
    const QRectF track =
        QRectF(first.topLeft(), last.bottomRight() + QPoint(1, 1)).adjusted(-10, -8, 10, 8);
    // Half the height makes the ends of the track semicircles, here with a radius of 15.
    const double radius = track.height() / 2;
    QLinearGradient body(0, track.top(), 0, track.bottom());
    body.setColorAt(0.0, QColor(0xe4, 0xf3, 0xff));
    body.setColorAt(0.5, QColor(0xa8, 0xd6, 0xfa));
    body.setColorAt(1.0, QColor(0x7c, 0xbc, 0xf0));
    painter.setPen(QPen(QColor(0x4a, 0x8c, 0xd0), 1.5));
    painter.setBrush(body);
    painter.drawRoundedRect(track, radius, radius);
    QLinearGradient gloss(0, track.top(), 0, track.center().y());
    gloss.setColorAt(0.0, QColor(255, 255, 255, 200));
    gloss.setColorAt(1.0, QColor(255, 255, 255, 30));
    painter.setPen(Qt::NoPen);
    painter.setBrush(gloss);
    // Limited to the upper half of the track and drawn in at the sides, so that it stays clear of
    // the round ends.
    const QRectF shine = track.adjusted(radius / 2, 2, -radius / 2, -track.height() / 2);
    painter.drawRoundedRect(shine, shine.height() / 2, shine.height() / 2);
}

void DrawCell(QPainter& painter, const QRect& cell, QColor top, QColor bottom) {
    QLinearGradient fill(0, cell.top(), 0, cell.bottom());
    fill.setColorAt(0.0, top);
    fill.setColorAt(1.0, bottom);
    // Without a pen the drawing stays exactly inside the cell. The animation's frames copy just
    // that rectangle, so anything outside it would be lost.
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawRect(cell);
    // A pale strip along the top, one pixel in from the edges; a cell of 14 pixels gets a strip of
    // 4 rows.
    painter.setBrush(QColor(255, 255, 255, 90));
    painter.drawRect(QRect(cell.left() + 1, cell.top() + 1, cell.width() - 2, cell.height() / 3));
}

void DrawBlueCell(QPainter& painter, const QRect& cell) {
    DrawCell(painter, cell, QColor(0x4a, 0x8e, 0xf0), QColor(0x16, 0x4f, 0xc0));
}

void DrawOrangeCell(QPainter& painter, const QRect& cell) {
    DrawCell(painter, cell, QColor(0xff, 0xb2, 0x40), QColor(0xf0, 0x6e, 0x0a));
}

// Paints the first state with blue cells and the last with orange ones, then stores the first
// state whole and the orange cells one by one. The preview shows the last state.
Bytes LoadingPicture(QImage* preview) {
    const QSize size(355, 127);
    QImage first(size, QImage::Format_ARGB32);
    // A new QImage has undefined contents, and what stays unpainted here must be transparent.
    first.fill(Qt::transparent);
    {
        QPainter painter(&first);
        painter.setRenderHint(QPainter::Antialiasing);
        DrawCaption(painter, size);
        DrawTrack(painter, size);
        for (int i = 0; i < kLoadingCells; ++i) {
            DrawBlueCell(painter, LoadingCell(i, size));
        }
    }
    // The copy separates from `first` when it is painted on, so the two pictures differ in their
    // cells only.
    QImage last = first;
    {
        QPainter painter(&last);
        for (int i = 0; i < kLoadingCells; ++i) {
            DrawOrangeCell(painter, LoadingCell(i, size));
        }
    }
    *preview = last;

    // Both states go into one palette, because the frames of either are written with the same
    // colours.
    std::vector<QRgb> colours = QuantizeColours({first, last}, 255);
    // Fills the list up to index 254, so that palette entry 255 remains the transparent one.
    colours.resize(255, qRgb(0, 0, 0));
    GifPicture picture;
    picture.gif89 = true;
    picture.size = size;
    picture.graphicControl = true;
    picture.loopForever = true;
    picture.backgroundIndex = kTransparentIndex;
    std::copy(colours.begin(), colours.end(), picture.palette.begin());
    picture.palette[kTransparentIndex] = qRgb(255, 255, 255);

    GifFrame whole;
    whole.area = QRect(QPoint(0, 0), size);
    whole.indices = MapToIndices(first, whole.area, colours, kTransparentIndex);
    // The frame stays on the screen, so that the later frames can add their cells on top of it.
    whole.disposal = 1;
    whole.transparentIndex = kTransparentIndex;
    picture.frames.push_back(whole);
    // Each frame covers one orange cell, and the cells already turned stay visible because
    // disposal is 1. When the loop restarts, the whole frame puts opaque blue cells over them
    // again.
    for (int i = 0; i < kLoadingCells; ++i) {
        GifFrame cell;
        cell.area = LoadingCell(i, size);
        cell.indices = MapToIndices(last, cell.area, colours, kTransparentIndex);
        cell.disposal = 1;
        cell.transparentIndex = kTransparentIndex;
        picture.frames.push_back(cell);
    }
    return EncodeGif(picture);
}

// ------------------------------------------------------------ the program icon

// The penguin's own canvas: 192 x 192, four times the program icon's size.
constexpr int kPenguinCanvas = 192;

// Paints from back to front, so the order of the parts matters: each covers what lies beneath it.
// All coordinates are on the 192 x 192 canvas, and ProgramIcon scales the painter for other sizes.
void DrawPenguin(QPainter& painter) {
    const QColor black(0x1e, 0x22, 0x2a);
    const QColor white(0xfb, 0xfb, 0xf8);
    const QColor orange(0xff, 0x9c, 0x1a);
    const QColor shirt(0x2a, 0x6c, 0xe0);
    const QColor shirtDark(0x1a, 0x4a, 0xaa);
    painter.setPen(Qt::NoPen);

    painter.setBrush(orange);  // feet
    painter.drawEllipse(QRectF(52, 160, 40, 20));
    painter.drawEllipse(QRectF(100, 160, 40, 20));

    // Drawn after the feet, so that the body hides their upper parts.
    painter.setBrush(black);  // flippers, body and head
    painter.drawEllipse(QRectF(24, 92, 36, 62));
    painter.drawEllipse(QRectF(132, 92, 36, 62));
    painter.drawEllipse(QRectF(40, 60, 112, 110));
    painter.drawEllipse(QRectF(50, 10, 92, 86));

    painter.setBrush(white);  // face and belly
    painter.drawEllipse(QRectF(62, 30, 32, 52));
    painter.drawEllipse(QRectF(98, 30, 32, 52));
    painter.drawEllipse(QRectF(62, 60, 68, 100));

    QPainterPath shirtPath;  // blue shirt with a V collar and short sleeves
    // The outline runs from the left shoulder along the collar to the right and back below. Its
    // points mirror each other about x = 96, so a change on one side needs its counterpart, such
    // as 44 and 148.
    shirtPath.moveTo(44, 104);
    shirtPath.quadTo(60, 90, 80, 92);
    shirtPath.lineTo(96, 116);
    shirtPath.lineTo(112, 92);
    shirtPath.quadTo(132, 90, 148, 104);
    shirtPath.lineTo(164, 124);
    shirtPath.lineTo(146, 134);
    shirtPath.quadTo(150, 152, 140, 162);
    shirtPath.quadTo(96, 174, 52, 162);
    shirtPath.quadTo(42, 152, 46, 134);
    shirtPath.lineTo(28, 124);
    shirtPath.closeSubpath();
    QLinearGradient shirtFill(0, 90, 0, 170);
    shirtFill.setColorAt(0.0, shirt.lighter(125));
    shirtFill.setColorAt(1.0, shirt);
    painter.setBrush(shirtFill);
    painter.setPen(QPen(shirtDark, 3));
    painter.drawPath(shirtPath);
    // Switches the shirt's outline off again before the buttons and eyes are drawn.
    painter.setPen(Qt::NoPen);
    painter.setBrush(white);  // buttons
    painter.drawEllipse(QPointF(96, 132), 4, 4);
    painter.drawEllipse(QPointF(96, 150), 4, 4);

    painter.setBrush(black);  // eyes with highlights
    painter.drawEllipse(QRectF(76, 44, 14, 18));
    painter.drawEllipse(QRectF(102, 44, 14, 18));
    painter.setBrush(white);
    painter.drawEllipse(QRectF(82, 47, 5, 6));
    painter.drawEllipse(QRectF(108, 47, 5, 6));

    QPainterPath beak;
    beak.moveTo(80, 68);
    // A curve passes halfway between its ends and its control point, so the beak reaches from y =
    // 64 to y = 77.
    beak.quadTo(96, 60, 112, 68);
    beak.quadTo(96, 86, 80, 68);
    painter.setBrush(orange);
    painter.setPen(QPen(orange.darker(130), 2));
    painter.drawPath(beak);
}

// The program icon at `size` pixels: the penguin drawn on a canvas four times
// that size, then reduced, so that its edges are soft at every size.
QImage ProgramIcon(int size) {
    // A size of 48 gives just the 192 pixels of the penguin's own canvas and needs no scaling; a
    // size of 16 gives 64 and a factor of one third.
    const int canvas = 4 * size;
    QImage large(canvas, canvas, QImage::Format_ARGB32_Premultiplied);
    large.fill(Qt::transparent);
    {
        QPainter painter(&large);
        painter.setRenderHint(QPainter::Antialiasing);
        if (canvas != kPenguinCanvas) {
            const double factor = static_cast<double>(canvas) / kPenguinCanvas;
            painter.scale(factor, factor);
        }
        DrawPenguin(painter);
    }
    // Reduced while still premultiplied, so that transparent surroundings do not tint the edges.
    // The conversion then gives plain colour values, which BitmapIconImage stores as they are.
    return large.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_ARGB32);
}

// The program icon's size, and the other sizes of the desktop icons (hicolor
// theme); the 48-pixel desktop icon is penguin.png itself.
constexpr int kProgramIconSize = 48;
constexpr std::array kDesktopIconSizes = {16, 32, 64, 128, 256};

void WriteDesktopIcons(const QString& folder) {
    for (const int size : kDesktopIconSizes) {
        // arg replaces both places of %1, which gives 16x16.png for 16. It applies to the literal
        // alone, so a percent sign in the folder's name is left untouched.
        const QString path = folder + QStringLiteral("%1x%1.png").arg(size);
        if (!ProgramIcon(size).save(path, "PNG")) {
            throw std::runtime_error("cannot write " + path.toStdString());
        }
        std::printf("wrote %s\n", qPrintable(path));
    }
}

// Writes the low `size` bytes of the value, lowest first: 40 in 4 bytes becomes 28 00 00 00 in
// hexadecimal. The size must not exceed 4, the width of the value.
void PutLittleEndian(Bytes& out, std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i) {
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    }
}

// The sizes of the Windows program icon (velquin.ico): what Explorer, the
// taskbar, Alt+Tab and the caption bar ask for at 100 % to 200 %, so that
// Windows need not scale one picture.
constexpr std::array kWindowsIconSizes = {16, 24, 32, 48, 64, 256};

// One icon entry as a 32-bit device-independent bitmap: BITMAPINFOHEADER,
// bottom-up BGRA rows and the AND mask (set where the pixel is fully
// transparent).
Bytes BitmapIconImage(const QImage& icon) {
    // The icon must be square, as the width is used for both directions.
    const int size = icon.width();
    // The mask has one bit for each pixel and its rows are padded to 4 bytes: 4 bytes for a size
    // of 16 or 24, and 8 for 48.
    const int maskStride = ((size + 31) / 32) * 4;
    Bytes out;
    // The header's own length, which is the sum of the fields written from here to the pixels.
    PutLittleEndian(out, 40, 4);
    PutLittleEndian(out, static_cast<std::uint32_t>(size), 4);
    PutLittleEndian(out, static_cast<std::uint32_t>(size * 2), 4);  // colour + mask
    PutLittleEndian(out, 1, 2);
    PutLittleEndian(out, 32, 2);
    PutLittleEndian(out, 0, 4);  // BI_RGB
    // Bytes of pixels and mask together; for 48 pixels that is 9,216 + 384 = 9,600.
    PutLittleEndian(out, static_cast<std::uint32_t>(size * size * 4 + maskStride * size), 4);
    // Four zero fields close the header: the resolution in both directions and the two colour
    // counts, which an image without a palette does not need.
    PutLittleEndian(out, 0, 4);
    PutLittleEndian(out, 0, 4);
    PutLittleEndian(out, 0, 4);
    PutLittleEndian(out, 0, 4);
    // The last row comes first, as a positive height in the header demands; the mask below follows
    // the same order.
    for (int y = size - 1; y >= 0; --y) {
        for (int x = 0; x < size; ++x) {
            const QRgb pixel = icon.pixel(x, y);
            out.push_back(static_cast<std::uint8_t>(qBlue(pixel)));
            out.push_back(static_cast<std::uint8_t>(qGreen(pixel)));
            out.push_back(static_cast<std::uint8_t>(qRed(pixel)));
            out.push_back(static_cast<std::uint8_t>(qAlpha(pixel)));
        }
    }
    for (int y = size - 1; y >= 0; --y) {
        Bytes row(static_cast<std::size_t>(maskStride), 0);
        for (int x = 0; x < size; ++x) {
            // Pixels that are partly transparent keep a clear bit, and their alpha value in the
            // colour data describes them.
            if (qAlpha(icon.pixel(x, y)) == 0) {
                // The leftmost pixel is the highest bit of its byte: x = 10 sets 0x20 in byte 1.
                row[static_cast<std::size_t>(x / 8)] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
            }
        }
        out.insert(out.end(), row.begin(), row.end());
    }
    return out;
}

// The 256-pixel entry is stored as PNG, as Windows expects of that size (a
// bitmap would be 260 KB).
Bytes PngIconImage(const QImage& icon) {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!icon.save(&buffer, "PNG")) {
        throw std::runtime_error("cannot encode the 256-pixel icon");
    }
    // The entry is a complete PNG file, without the header and mask that the bitmap entries have.
    return Bytes(png.begin(), png.end());
}

// An .ico file with one 32-bit entry for each of `icons`, smallest first.
Bytes IconFile(const std::vector<QImage>& icons) {
    // Encoded before anything is written, because the directory at the front needs each image's
    // length and position.
    std::vector<Bytes> images;
    for (const QImage& icon : icons) {
        images.push_back(icon.width() >= 256 ? PngIconImage(icon) : BitmapIconImage(icon));
    }
    Bytes out;
    PutLittleEndian(out, 0, 2);  // reserved
    PutLittleEndian(out, 1, 2);  // type icon
    PutLittleEndian(out, static_cast<std::uint32_t>(icons.size()), 2);
    // The images begin after the 6 bytes of the file header and 16 bytes for each entry, so at 102
    // for six icons.
    std::uint32_t offset = static_cast<std::uint32_t>(6 + 16 * icons.size());
    for (std::size_t i = 0; i < icons.size(); ++i) {
        const int size = icons[i].width();
        out.push_back(static_cast<std::uint8_t>(size >= 256 ? 0 : size));  // 0 means 256
        out.push_back(static_cast<std::uint8_t>(size >= 256 ? 0 : size));
        out.push_back(0);            // no palette
        out.push_back(0);            // reserved
        PutLittleEndian(out, 1, 2);  // planes
        PutLittleEndian(out, 32, 2);
        PutLittleEndian(out, static_cast<std::uint32_t>(images[i].size()), 4);
        PutLittleEndian(out, offset, 4);
        // The next image follows directly. The 16-pixel one takes 40 + 1,024 + 64 = 1,128 bytes,
        // so the second starts at 1,230.
        offset += static_cast<std::uint32_t>(images[i].size());
    }
    // The same order as in the directory, on which the offsets above depend.
    for (const Bytes& image : images) {
        out.insert(out.end(), image.begin(), image.end());
    }
    return out;
}

// The Windows program icon at every size of kWindowsIconSizes.
std::vector<QImage> WindowsIconImages() {
    std::vector<QImage> icons;
    for (const int size : kWindowsIconSizes) {
        // Each size is drawn anew instead of being scaled from another. The sizes ascend, which
        // gives IconFile its order from smallest to largest.
        icons.push_back(ProgramIcon(size));
    }
    return icons;
}

}  // namespace

// Returns 0 on success, 1 for a missing font or a failed step, and 2 for missing arguments.
int main(int argc, char** argv) {
    // Must exist before fonts are looked up and text is painted.
    QGuiApplication application(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <asset folder> <icon folder> [<preview folder>]\n",
                     argv[0]);
        return 2;
    }
    // The folders must exist already, since opening a file for writing does not create them.
    const QString folder = QString::fromLocal8Bit(argv[1]) + QLatin1Char('/');
    const QString icons = QString::fromLocal8Bit(argv[2]) + QLatin1Char('/');
    const QString previews = argc > 3 ? QString::fromLocal8Bit(argv[3]) + QLatin1Char('/') : "";
    // Qt would otherwise quietly take another font, and the pictures would come out different
    // without any error.
    if (QFontDatabase::families().indexOf(QStringLiteral("WenQuanYi Micro Hei")) < 0) {
        std::fprintf(stderr, "the font WenQuanYi Micro Hei is missing (fonts-wqy-microhei)\n");
        return 1;
    }
    try {
        for (int digit = 0; digit < 10; ++digit) {
            WriteFile(folder + QStringLiteral("digit%1.gif").arg(digit), DigitPicture(digit));
        }
        QImage bannerPreview;
        WriteFile(folder + QStringLiteral("banner.gif"), BannerPicture(&bannerPreview));
        QImage loadingPreview;
        WriteFile(folder + QStringLiteral("loading.gif"), LoadingPicture(&loadingPreview));
        const QImage icon = ProgramIcon(kProgramIconSize);
        if (!icon.save(folder + QStringLiteral("penguin.png"), "PNG")) {
            throw std::runtime_error("cannot write penguin.png");
        }
        WriteFile(folder + QStringLiteral("penguin.ico"), IconFile(WindowsIconImages()));
        // Reads back the files written above, so these two calls must stay behind them.
        WriteDecodedPixels(folder + QStringLiteral("banner.gif"),
                           folder + QStringLiteral("banner.pixels"));
        WriteDecodedPixels(folder + QStringLiteral("penguin.png"),
                           folder + QStringLiteral("penguin.pixels"));
        WriteDesktopIcons(icons);
        // Previews are made only when a third argument is given; the banner is doubled and the
        // icon enlarged four times.
        if (!previews.isEmpty()) {
            bannerPreview.scaled(888, 120).save(previews + QStringLiteral("banner-preview.png"));
            loadingPreview.save(previews + QStringLiteral("loading-preview.png"));
            icon.scaled(192, 192).save(previews + QStringLiteral("penguin-preview.png"));
        }
    } catch (const std::exception& error) {
        // Files written before the failure stay in the folders.
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
