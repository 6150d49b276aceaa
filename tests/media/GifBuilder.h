#pragma once

#include <QByteArray>

#include <optional>

// Writes small GIF files for the tests: a 2 x 1 picture with a two-colour
// global table, and frames of one colour each that may carry a graphic
// control block with a delay (hundredths of a second) and a local table.
class GifBuilder {
public:
    GifBuilder() {
        bytes_.append("GIF89a");
        Append16(2);                                   // width
        Append16(1);                                   // height
        bytes_.append(static_cast<char>(0x80));        // global table of 2 entries
        bytes_.append('\0');                           // background index
        bytes_.append('\0');                           // aspect
        bytes_.append("\x00\x00\x00\xff\xff\xff", 6);  // black, white
    }

    // A NETSCAPE2.0 block asking for endless loops.
    GifBuilder& Loop() {
        bytes_.append("\x21\xff\x0bNETSCAPE2.0\x03\x01\x00\x00\x00", 19);
        return *this;
    }

    GifBuilder& Comment(const QByteArray& text) {
        bytes_.append("\x21\xfe", 2);
        bytes_.append(static_cast<char>(text.size()));
        bytes_.append(text);
        bytes_.append('\0');
        return *this;
    }

    // One frame covering the picture in colour `index` (0 or 1).
    GifBuilder& Frame(std::optional<int> delay, int index = 0, bool localTable = false) {
        if (delay) {
            bytes_.append("\x21\xf9\x04\x04", 4);  // left in place
            Append16(*delay);
            bytes_.append("\x00\x00", 2);
        }
        bytes_.append(static_cast<char>(0x2c));
        Append16(0);
        Append16(0);
        Append16(2);
        Append16(1);
        bytes_.append(localTable ? static_cast<char>(0x80) : '\0');
        if (localTable) {
            bytes_.append("\xff\x00\x00\x00\x00\xff", 6);  // red, blue
        }
        // Minimum code size 2: the 3-bit codes clear (4), index, index, end (5)
        // packed from the lowest bit up, in one sub-block of two bytes.
        bytes_.append("\x02\x02", 2);
        bytes_.append(static_cast<char>(4 | (index << 3) | ((index & 3) << 6)));
        bytes_.append(static_cast<char>((index >> 2) | (5 << 1)));
        bytes_.append('\0');
        return *this;
    }

    // The file, with its trailer.
    QByteArray Finish() const {
        QByteArray file = bytes_;
        file.append('\x3b');
        return file;
    }

private:
    void Append16(int value) {
        bytes_.append(static_cast<char>(value & 0xff));
        bytes_.append(static_cast<char>((value >> 8) & 0xff));
    }

    QByteArray bytes_;
};
