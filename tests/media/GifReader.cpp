/*
 * Turns the bytes of a GIF into a GifData in one forward pass: header, global palette, then blocks
 * until the trailer. A single cursor is shared by all the readers, so each must consume its block
 * exactly for the next to start in the right place. Graphic control values wait in a
 * PendingControl until the following image takes them. Malformed input throws inside and comes out
 * of ReadGif as nullopt; ComposeFrames then works on the parsed result alone.
 */
#include "GifReader.h"

#include <stdexcept>

namespace {

constexpr int kMaxCodeBits = 12;

// Holds a reference, so the byte array must outlive the cursor. Every read goes through U8, which
// keeps the bounds check in one place.
class ByteCursor {
public:
    explicit ByteCursor(const QByteArray& bytes) : bytes_(bytes) {}

    int U8() {
        if (offset_ >= bytes_.size()) {
            throw std::out_of_range("GIF ends early");
        }
        return static_cast<std::uint8_t>(bytes_[offset_++]);
    }
    int U16() {
        // Read in its own statement because the operands of | have no fixed order. Bytes 2C 01
        // give 300.
        const int low = U8();
        return low | (U8() << 8);
    }
    std::string Text(int length) {
        std::string text;
        for (int i = 0; i < length; ++i) {
            text.push_back(static_cast<char>(U8()));
        }
        return text;
    }
    // Joins a chain of length-prefixed pieces up to the zero length: 02 4C 0A 00 yields 4C 0A. An
    // empty chain yields an empty vector.
    std::vector<std::uint8_t> SubBlocks() {
        std::vector<std::uint8_t> data;
        for (int size = U8(); size != 0; size = U8()) {
            for (int i = 0; i < size; ++i) {
                data.push_back(static_cast<std::uint8_t>(U8()));
            }
        }
        return data;
    }

private:
    const QByteArray& bytes_;
    qsizetype offset_ = 0;
};

std::vector<QRgb> ReadColourTable(ByteCursor& cursor, int entries) {
    std::vector<QRgb> table;
    for (int i = 0; i < entries; ++i) {
        const int r = cursor.U8();
        const int g = cursor.U8();
        const int b = cursor.U8();
        table.push_back(qRgb(r, g, b));
    }
    return table;
}

// Variable-width LZW as GIF uses it, codes packed least significant bit first.
std::vector<std::uint8_t> DecodeLzw(const std::vector<std::uint8_t>& data, int minimumCodeSize,
                                    std::size_t pixelCount) {
    // With a minimum code size of 2, the colours are codes 0 to 3, clear is 4, end is 5, and the
    // first learned string becomes 6.
    const int clearCode = 1 << minimumCodeSize;
    const int endCode = clearCode + 1;
    std::vector<std::vector<std::uint8_t>> table;
    auto reset = [&] {
        // The clear and end codes get empty slots so that a string's position in the table equals
        // its code.
        table.assign(static_cast<std::size_t>(endCode) + 1, {});
        for (int i = 0; i < clearCode; ++i) {
            table[static_cast<std::size_t>(i)] = {static_cast<std::uint8_t>(i)};
        }
    };
    reset();
    int codeSize = minimumCodeSize + 1;
    std::vector<std::uint8_t> output;
    std::vector<std::uint8_t> previous;
    std::size_t bitPosition = 0;
    // Running out of bits ends the loop just as an end code does; the pixel count below decides
    // whether the data was complete.
    while (bitPosition + static_cast<std::size_t>(codeSize) <= data.size() * 8) {
        int code = 0;
        for (int bit = 0; bit < codeSize; ++bit, ++bitPosition) {
            // At 3 bits per code, the bytes 4C 0A read as 4, 1, 1, 5: clear, two pixels of colour
            // 1, end. The third code takes two bits from the first byte and one from the second.
            code |= ((data[bitPosition / 8] >> (bitPosition % 8)) & 1) << bit;
        }
        if (code == clearCode) {
            reset();
            codeSize = minimumCodeSize + 1;
            previous.clear();
            continue;
        }
        if (code == endCode) {
            break;
        }
        std::vector<std::uint8_t> entry;
        if (code < static_cast<int>(table.size())) {
            entry = table[static_cast<std::size_t>(code)];
        } else if (code == static_cast<int>(table.size()) && !previous.empty()) {
            // The code names the string that this very step is about to add, which must be the
            // previous one plus its own first index. After colour 1, code 6 in a table of 6
            // entries means 1 1.
            entry = previous;
            entry.push_back(previous.front());
        } else {
            throw std::runtime_error("bad LZW code");
        }
        output.insert(output.end(), entry.begin(), entry.end());
        // The first code after a clear has no predecessor and adds nothing. A table of 4096
        // entries stays as it is until the next clear.
        if (!previous.empty() && table.size() < (1u << kMaxCodeBits)) {
            std::vector<std::uint8_t> added = previous;
            added.push_back(entry.front());
            table.push_back(added);
            // Widens as soon as the next free code no longer fits: at 8 entries, code 8 needs 4
            // bits.
            if (table.size() == (1u << codeSize) && codeSize < kMaxCodeBits) {
                ++codeSize;
            }
        }
        previous = entry;
    }
    // Too few and too many pixels are both refused, so IndexAt finds an index for each position
    // within the frame.
    if (output.size() != pixelCount) {
        throw std::runtime_error("LZW data does not fill the image");
    }
    return output;
}

struct PendingControl {
    bool present = false;
    int disposal = 0;
    int delay = 0;
    bool transparent = false;
    int transparentIndex = 0;
};

void ReadExtension(ByteCursor& cursor, GifData& gif, PendingControl& control) {
    const int label = cursor.U8();
    // Read for unknown labels too, which moves the cursor to the next block.
    const std::vector<std::uint8_t> first = cursor.SubBlocks();
    ++gif.extensionBlocks;
    if (label == 0xF9 && first.size() == 4) {
        control.present = true;
        // A packed byte of 0x05 gives disposal 1 with transparency on.
        control.disposal = (first[0] >> 2) & 7;
        control.transparent = (first[0] & 1) != 0;
        control.delay = first[1] | (first[2] << 8);
        // Eleven identifier bytes, a sub-block id of 1 and a 16-bit count. A stored count of 0 is
        // kept as 0, while a file without this block leaves loopCount empty.
        control.transparentIndex = first[3];
    } else if (label == 0xFF && first.size() >= 11 + 3 &&
               std::string(first.begin(), first.begin() + 11) == "NETSCAPE2.0" && first[11] == 1) {
        gif.loopCount = first[12] | (first[13] << 8);
    }
}

void ReadImage(ByteCursor& cursor, GifData& gif, PendingControl& control) {
    GifFrameData frame;
    frame.left = cursor.U16();
    frame.top = cursor.U16();
    frame.width = cursor.U16();
    frame.height = cursor.U16();
    const int packed = cursor.U8();
    frame.hasLocalTable = (packed & 0x80) != 0;
    frame.interlaced = (packed & 0x40) != 0;
    if (frame.hasLocalTable) {
        // Read to get past the table; its colours are not kept. A packed byte of 0x80 means 2
        // entries, 0x87 means 256.
        ReadColourTable(cursor, 2 << (packed & 7));
    }
    frame.lzwMinimumCodeSize = cursor.U8();
    frame.indices =
        DecodeLzw(cursor.SubBlocks(), frame.lzwMinimumCodeSize,
                  static_cast<std::size_t>(frame.width) * static_cast<std::size_t>(frame.height));
    frame.hasGraphicControl = control.present;
    frame.disposal = control.disposal;
    frame.delayCentiseconds = control.delay;
    frame.transparent = control.transparent;
    frame.transparentIndex = control.transparentIndex;
    // A control block applies to one image, so the next frame starts from defaults unless it
    // brings its own.
    control = PendingControl{};
    gif.frames.push_back(std::move(frame));
}

GifData ReadWholeGif(const QByteArray& bytes) {
    ByteCursor cursor(bytes);
    GifData gif;
    if (cursor.Text(3) != "GIF") {
        throw std::runtime_error("no GIF signature");
    }
    gif.version = cursor.Text(3);
    gif.width = cursor.U16();
    gif.height = cursor.U16();
    const int packed = cursor.U8();
    gif.hasGlobalTable = (packed & 0x80) != 0;
    gif.colourResolutionBits = ((packed >> 4) & 7) + 1;
    gif.sorted = (packed & 0x08) != 0;
    // For a packed byte of 0xF7 this is 2 << 7 = 256 entries. Without a table it is 0, and the
    // palette stays empty.
    gif.globalTableEntries = gif.hasGlobalTable ? 2 << (packed & 7) : 0;
    gif.backgroundIndex = cursor.U8();
    gif.aspect = cursor.U8();
    gif.palette = ReadColourTable(cursor, gif.globalTableEntries);
    PendingControl control;
    // A missing trailer makes U8 throw at the end of the data; bytes after the trailer are not
    // looked at.
    for (int block = cursor.U8(); block != 0x3B; block = cursor.U8()) {
        if (block == 0x21) {
            ReadExtension(cursor, gif, control);
        } else if (block == 0x2C) {
            ReadImage(cursor, gif, control);
        } else {
            throw std::runtime_error("unknown GIF block");
        }
    }
    return gif;
}

}  // namespace

std::optional<GifData> ReadGif(const QByteArray& bytes) {
    try {
        return ReadWholeGif(bytes);
    } catch (const std::exception&) {
        // Covers the cursor's out_of_range and the format errors alike; frames read before the
        // failure are dropped.
        return std::nullopt;
    }
}

// Expects frames that lie within the logical screen and indices within the global palette, since
// both are used directly as positions. A last beyond the final frame paints them all.
std::vector<QRgb> ComposeFrames(const GifData& gif, std::size_t last) {
    std::vector<QRgb> canvas(static_cast<std::size_t>(gif.width * gif.height), qRgba(0, 0, 0, 0));
    for (std::size_t f = 0; f <= last && f < gif.frames.size(); ++f) {
        const GifFrameData& frame = gif.frames[f];
        for (int y = 0; y < frame.height; ++y) {
            for (int x = 0; x < frame.width; ++x) {
                const int index = frame.IndexAt(x, y);
                if (frame.transparent && index == frame.transparentIndex) {
                    continue;
                }
                // From frame to screen coordinates: on a screen 355 wide, pixel (3, 2) of a frame
                // at left 20, top 10 lands at 12 * 355 + 23 = 4283.
                const int at = (frame.top + y) * gif.width + frame.left + x;
                canvas[static_cast<std::size_t>(at)] = gif.palette[static_cast<std::size_t>(index)];
            }
        }
    }
    return canvas;
}
