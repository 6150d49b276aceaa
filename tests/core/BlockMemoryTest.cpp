// The memory under a save's blocks, as AlignedBuffer hands it out.
#include "export/AlignedBuffer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <span>

namespace {

// Fills every byte with a pattern of its position and reads it all back: a
// block shorter than promised, or two blocks that overlap, breaks the pattern.
void Fill(std::span<char> bytes, unsigned seed) {
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        bytes[i] = static_cast<char>((i * 31 + seed) & 0xff);
    }
}

bool Holds(std::span<const char> bytes, unsigned seed) {
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] != static_cast<char>((i * 31 + seed) & 0xff)) {
            return false;
        }
    }
    return true;
}

}  // namespace

TEST(AlignedBuffer, WholePagesOnPageBoundariesAtEverySize) {
    const struct {
        std::size_t asked;
        std::size_t size;
    } cases[] = {
        {0, 4096},
        {1, 4096},
        {4096, 4096},
        {4097, 8192},
        {(std::size_t{2} << 20) - 1, std::size_t{2} << 20},
        {std::size_t{2} << 20, std::size_t{2} << 20},
        {(std::size_t{2} << 20) + 1, (std::size_t{2} << 20) + 4096},
        {std::size_t{8} << 20, std::size_t{8} << 20},
        {(std::size_t{5} << 20) + 12345, (std::size_t{5} << 20) + 16384},
    };
    for (const auto& c : cases) {
        const AlignedBuffer first(c.asked);
        const AlignedBuffer second(c.asked);
        const std::span<char> a = first.Bytes();
        const std::span<char> b = second.Bytes();
        EXPECT_EQ(a.size(), c.size) << c.asked;
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(a.data()) % AlignedBuffer::kAlignment, 0U)
            << c.asked;
        Fill(a, 1);
        Fill(b, 2);
        EXPECT_TRUE(Holds(a, 1)) << c.asked;
        EXPECT_TRUE(Holds(b, 2)) << c.asked;
    }
}
