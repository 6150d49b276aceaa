/*
 * Walks the chunks of a RIFF WAVE image, remembers the format fields, and finishes at the first
 * data chunk that follows a format chunk. The result refers to the samples by offset and size
 * within the whole byte array.
 */
#include "media/WaveImage.h"

#include <QtEndian>

#include <cstdint>

namespace {

constexpr qsizetype kRiffHeaderSize = 12;
constexpr qsizetype kChunkHeaderSize = 8;
constexpr qsizetype kPcmFormatSize = 16;
constexpr std::uint16_t kPcmFormatTag = 1;

std::uint32_t ReadU32(const QByteArray& bytes, qsizetype offset) {
    return qFromLittleEndian<std::uint32_t>(bytes.constData() + offset);
}

std::uint16_t ReadU16(const QByteArray& bytes, qsizetype offset) {
    return qFromLittleEndian<std::uint16_t>(bytes.constData() + offset);
}

bool TagAt(const QByteArray& bytes, qsizetype offset, const char* tag) {
    return bytes.mid(offset, 4) == QByteArray(tag);
}

bool IsPlayableFormat(int channels, int sampleRate, int bitsPerSample) {
    return channels >= 1 && channels <= 8 && sampleRate > 0 &&
           (bitsPerSample == 8 || bitsPerSample == 16);
}

}  // namespace

std::optional<WaveImage> WaveImage::Parse(const QByteArray& bytes) {
    if (bytes.size() < kRiffHeaderSize || !TagAt(bytes, 0, "RIFF") || !TagAt(bytes, 8, "WAVE")) {
        return std::nullopt;
    }
    WaveImage image;
    bool haveFormat = false;
    qsizetype offset = kRiffHeaderSize;
    while (offset + kChunkHeaderSize <= bytes.size()) {
        const qsizetype size = ReadU32(bytes, offset + 4);
        const qsizetype body = offset + kChunkHeaderSize;
        // The loop condition keeps body within the array, so the subtraction is never negative.
        // One chunk that claims more bytes than remain fails the whole parse.
        if (size > bytes.size() - body) {
            return std::nullopt;
        }
        // A longer format chunk is accepted too; its extra bytes are passed over by the chunk
        // size.
        if (TagAt(bytes, offset, "fmt ") && size >= kPcmFormatSize) {
            if (ReadU16(bytes, body) != kPcmFormatTag) {
                return std::nullopt;
            }
            image.channels_ = ReadU16(bytes, body + 2);
            image.sampleRate_ = static_cast<int>(ReadU32(bytes, body + 4));
            image.bitsPerSample_ = ReadU16(bytes, body + 14);
            haveFormat = true;
        } else if (TagAt(bytes, offset, "data") && haveFormat) {
            // At least one channel of 8 or 16 bits keeps BytesPerFrame above zero, which
            // FrameCount divides by. A stored rate too large for int turns negative and is refused
            // here.
            if (!IsPlayableFormat(image.channels_, image.sampleRate_, image.bitsPerSample_)) {
                return std::nullopt;
            }
            image.bytes_ = bytes;
            image.dataOffset_ = body;
            image.dataSize_ = size;
            return image;
        }
        // A chunk of 5 bytes at offset 12 has its body at 20, so the next chunk starts at 26.
        offset = body + size + (size & 1);  // chunks are padded to even sizes
    }
    return std::nullopt;
}
