/*
 * Converts 32-bit images to and from a flat byte layout. Of writes the header fields and rows in
 * the order in which Read takes them back, so the two must change together. Read checks the whole
 * header and the total size before it creates an image.
 */
#include "media/StoredPixels.h"

#include <QtEndian>

#include <array>
#include <cstring>

namespace {

constexpr std::array<char, 4> kMagic = {'V', 'Q', 'P', 'X'};
constexpr qsizetype kHeaderBytes = 16;
constexpr qsizetype kPixelBytes = 4;
// With both sides at most 16384, the pixel bytes come to at most 2^30, so the size computed in
// Read cannot overflow.
constexpr quint32 kLargestSide = 1U << 14;

bool IsStoredFormat(quint32 format) {
    switch (static_cast<QImage::Format>(format)) {
        case QImage::Format_RGB32:
        case QImage::Format_ARGB32:
        case QImage::Format_ARGB32_Premultiplied:
            return true;
        default:
            return false;
    }
}

void AppendNumber(QByteArray& out, quint32 value) {
    std::array<char, 4> bytes{};
    qToLittleEndian(value, bytes.data());
    out.append(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

quint32 NumberAt(const QByteArray& in, qsizetype offset) {
    return qFromLittleEndian<quint32>(in.constData() + offset);
}

}  // namespace

QByteArray StoredPixels::Of(const QImage& image) {
    // Other formats are refused, not converted.
    if (image.isNull() || !IsStoredFormat(static_cast<quint32>(image.format()))) {
        return {};
    }
    const qsizetype rowBytes = qsizetype{image.width()} * kPixelBytes;
    QByteArray out;
    out.reserve(kHeaderBytes + rowBytes * image.height());
    out.append(kMagic.data(), static_cast<qsizetype>(kMagic.size()));
    AppendNumber(out, static_cast<quint32>(image.width()));
    AppendNumber(out, static_cast<quint32>(image.height()));
    AppendNumber(out, static_cast<quint32>(image.format()));
    QByteArray row(rowBytes, Qt::Uninitialized);
    for (int y = 0; y < image.height(); ++y) {
        // Swaps bytes only on a big-endian machine; elsewhere it is a plain copy of the row.
        qToLittleEndian<quint32>(image.constScanLine(y), image.width(), row.data());
        out.append(row);
    }
    return out;
}

QImage StoredPixels::Read(const QByteArray& stored) {
    if (stored.size() < kHeaderBytes ||
        std::memcmp(stored.constData(), kMagic.data(), kMagic.size()) != 0) {
        return {};
    }
    const quint32 width = NumberAt(stored, 4);
    const quint32 height = NumberAt(stored, 8);
    const quint32 format = NumberAt(stored, 12);
    if (width == 0 || height == 0 || width > kLargestSide || height > kLargestSide ||
        !IsStoredFormat(format)) {
        return {};
    }
    const qsizetype rowBytes = qsizetype{width} * kPixelBytes;
    // The size must match exactly, so both cut and overlong data are refused: a 2 x 3 picture
    // takes 16 + 24 = 40 bytes.
    if (stored.size() != kHeaderBytes + rowBytes * qsizetype{height}) {
        return {};
    }
    // If the pixels cannot be allocated, the image is null with height 0, so the loop does not run
    // and a null image is returned.
    QImage image(static_cast<int>(width), static_cast<int>(height),
                 static_cast<QImage::Format>(format));
    const char* row = stored.constData() + kHeaderBytes;
    for (int y = 0; y < image.height(); ++y, row += rowBytes) {
        qFromLittleEndian<quint32>(row, image.width(), image.scanLine(y));
    }
    return image;
}
