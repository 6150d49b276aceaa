/*
 * Walks the block structure of a GIF held in memory, without decoding pixels, and collects one
 * delay per image. The helpers share one cursor by reference, so each must leave it just behind
 * the block it handled, where the main loop reads the next introducer byte. A graphic control
 * block leaves its delay pending until the next image takes it. If the walk fails at any point the
 * result is empty, never a partial list.
 */
#include "media/GifFrameDelays.h"

#include <cstdint>
#include <optional>
#include <utility>

namespace {

constexpr int kHeaderBytes = 6;
constexpr int kScreenDescriptorBytes = 7;
constexpr int kImageDescriptorBytes = 9;
constexpr std::uint8_t kExtensionIntroducer = 0x21;
constexpr std::uint8_t kImageSeparator = 0x2C;
constexpr std::uint8_t kTrailer = 0x3B;
constexpr std::uint8_t kGraphicControlLabel = 0xF9;
constexpr std::uint8_t kColourTableFlag = 0x80;
constexpr std::uint8_t kColourTableSizeMask = 0x07;

// Walks the blocks of a GIF; every read past the end fails the walk.
class GifBlocks {
public:
    explicit GifBlocks(QByteArrayView bytes) : bytes_(bytes) {}

    bool Skip(qsizetype count) {
        // Comparing with the bytes that remain avoids adding an unchecked count to the offset. A
        // refused skip leaves the offset where it was.
        if (count < 0 || bytes_.size() - offset_ < count) {
            return false;
        }
        offset_ += count;
        return true;
    }

    std::optional<std::uint8_t> Byte() {
        if (offset_ >= bytes_.size()) {
            return std::nullopt;
        }
        return static_cast<std::uint8_t>(bytes_[offset_++]);
    }

    // Peeks without moving: ByteAt(0) is the byte that Byte() would return next.
    std::optional<std::uint8_t> ByteAt(qsizetype ahead) const {
        if (bytes_.size() - offset_ <= ahead) {
            return std::nullopt;
        }
        return static_cast<std::uint8_t>(bytes_[offset_ + ahead]);
    }

    // Skips a colour table announced by `packedFields`, if there is one.
    bool SkipColourTable(std::uint8_t packedFields) {
        if ((packedFields & kColourTableFlag) == 0) {
            return true;
        }
        // The low three bits n stand for 2 << n entries of three bytes each: n = 0 skips 6 bytes,
        // n = 7 skips 768.
        return Skip(3 * (qsizetype{2} << (packedFields & kColourTableSizeMask)));
    }

    // Skips data sub-blocks up to and including the empty one that ends them.
    bool SkipSubBlocks() {
        for (;;) {
            const std::optional<std::uint8_t> size = Byte();
            if (!size) {
                return false;
            }
            if (*size == 0) {
                return true;
            }
            if (!Skip(*size)) {
                return false;
            }
        }
    }

private:
    QByteArrayView bytes_;
    qsizetype offset_ = 0;
};

bool IsGifHeader(QByteArrayView bytes) {
    return bytes.startsWith("GIF87a") || bytes.startsWith("GIF89a");
}

// The delay of a graphic control block (label already read); nullopt when
// the block is cut short.
std::optional<int> ReadGraphicControl(GifBlocks& blocks) {
    // The fields are only peeked at, because SkipSubBlocks below has to start from this size byte.
    // Counted from it, the delay's low byte is at 2 and its high byte at 3: 0x2C 0x01 gives 300.
    const std::optional<std::uint8_t> size = blocks.ByteAt(0);
    // A block with fewer than 4 data bytes counts as a delay of 0 and does not fail the walk.
    std::optional<int> delay = 0;
    if (size && *size >= 4) {
        const std::optional<std::uint8_t> low = blocks.ByteAt(2);
        const std::optional<std::uint8_t> high = blocks.ByteAt(3);
        delay = low && high ? std::optional<int>(*low | (*high << 8)) : std::nullopt;
    }
    if (!blocks.SkipSubBlocks()) {
        return std::nullopt;
    }
    return delay;
}

bool SkipImage(GifBlocks& blocks) {
    // The packed byte is the last of the nine descriptor bytes, and is read before the skip moves
    // past it.
    const std::optional<std::uint8_t> packed = blocks.ByteAt(kImageDescriptorBytes - 1);
    return packed && blocks.Skip(kImageDescriptorBytes) && blocks.SkipColourTable(*packed) &&
           blocks.Skip(1) /* LZW minimum code size */ && blocks.SkipSubBlocks();
}

bool SkipScreen(GifBlocks& blocks) {
    // The cursor is still at the start of the file, so this is byte 10, behind the header and the
    // two-byte width and height.
    const std::optional<std::uint8_t> screenFlags = blocks.ByteAt(kHeaderBytes + 4);
    return screenFlags && blocks.Skip(kHeaderBytes + kScreenDescriptorBytes) &&
           blocks.SkipColourTable(*screenFlags);
}

// Reads one extension (introducer already read); a graphic control block sets
// the delay of the image that follows it.
bool ReadExtension(GifBlocks& blocks, int& pendingDelay) {
    const std::optional<std::uint8_t> label = blocks.Byte();
    if (!label) {
        return false;
    }
    // Other extensions are passed over as plain sub-blocks and leave a pending delay untouched.
    if (*label != kGraphicControlLabel) {
        return blocks.SkipSubBlocks();
    }
    const std::optional<int> delay = ReadGraphicControl(blocks);
    if (delay) {
        pendingDelay = *delay;
    }
    return delay.has_value();
}

}  // namespace

std::vector<int> GifFrameDelays(QByteArrayView bytes) {
    GifBlocks blocks(bytes);
    if (!IsGifHeader(bytes) || !SkipScreen(blocks)) {
        return {};
    }
    std::vector<int> delays;
    int pendingDelay = 0;
    for (;;) {
        const std::optional<std::uint8_t> introducer = blocks.Byte();
        if (!introducer) {
            return {};
        }
        switch (*introducer) {
            case kTrailer:
                return delays;
            case kImageSeparator:
                if (!SkipImage(blocks)) {
                    return {};
                }
                // The delay serves one image only: a control block with 5 followed by two images
                // gives 5, 0. Of two control blocks before one image, the later wins.
                delays.push_back(std::exchange(pendingDelay, 0));
                break;
            case kExtensionIntroducer:
                if (!ReadExtension(blocks, pendingDelay)) {
                    return {};
                }
                break;
            default:
                return {};
        }
    }
}
