#pragma once

#include <QByteArray>
#include <QColor>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// A strict reader of GIF files for the tests: it keeps every field of the
// file's blocks and decodes the LZW image data into palette indices, so the
// tests can check both the byte layout and the pixels of the embedded
// pictures without relying on the codec that wrote them.
struct GifFrameData {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool hasLocalTable = false;
    bool interlaced = false;
    int lzwMinimumCodeSize = 0;
    bool hasGraphicControl = false;
    int disposal = 0;
    int delayCentiseconds = 0;
    bool transparent = false;
    int transparentIndex = 0;
    std::vector<std::uint8_t> indices;  // width * height, row by row

    int IndexAt(int x, int y) const {
        const int at = y * width + x;
        return indices[static_cast<std::size_t>(at)];
    }
};

struct GifData {
    std::string version;  // "87a" or "89a"
    int width = 0;
    int height = 0;
    bool hasGlobalTable = false;
    int colourResolutionBits = 0;
    bool sorted = false;
    int globalTableEntries = 0;
    int backgroundIndex = 0;
    int aspect = 0;
    std::vector<QRgb> palette;
    int extensionBlocks = 0;
    std::optional<int> loopCount;  // from a NETSCAPE2.0 application block
    std::vector<GifFrameData> frames;
};

// Reads the whole file; nullopt when it is not a well-formed GIF.
std::optional<GifData> ReadGif(const QByteArray& bytes);

// Paints the frames 0 … last onto a canvas of the logical screen, each left in
// place (disposal 1), with transparent pixels leaving what lies beneath.
// Canvas pixels that no frame covered stay fully transparent.
std::vector<QRgb> ComposeFrames(const GifData& gif, std::size_t last);
