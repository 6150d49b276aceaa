#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

// The decimal text of a non-negative number that counts up by one. The ASCII
// digits are incremented in place with their carries, so consecutive numbers
// are never converted from binary again.
class DecimalCounter {
public:
    explicit DecimalCounter(std::uint64_t value);

    // Adds one and returns how many trailing digits changed (the carries plus
    // one). The text grows by a digit when every digit was a nine.
    std::size_t Increment();
    std::string_view Text() const;

private:
    static constexpr std::size_t kCapacity = 21;  // 20 digits of 2^64 - 1, plus one carry
    std::array<char, kCapacity> digits_{};        // right-aligned: text is [begin_, kCapacity)
    std::size_t begin_ = kCapacity;
};
