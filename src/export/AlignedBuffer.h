#pragma once

#include "export/BlockMemory.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <span>

// A block of bytes whose start and size are multiples of kAlignment, as writes
// that bypass the system's cache ask of their buffers.
class AlignedBuffer {
public:
    static constexpr std::size_t kAlignment = 4096;

    explicit AlignedBuffer(std::size_t bytes)
        : data_(BlockMemory::Allocate(RoundedUp(bytes), kAlignment), Release{RoundedUp(bytes)}) {}

    std::span<char> Bytes() const { return {data_.get(), data_.get_deleter().size}; }

private:
    static constexpr std::size_t RoundedUp(std::size_t bytes) {
        return (bytes == 0 ? 1 : (bytes + kAlignment - 1) / kAlignment) * kAlignment;
    }

    struct Release {
        std::size_t size;
        void operator()(char* bytes) const { BlockMemory::Release(bytes, size, kAlignment); }
    };

    std::unique_ptr<char[], Release> data_;
};

// Makes the buffers of a save: AlignedBuffer's own constructor, unless a
// caller brings another. Throws std::bad_alloc when there is no room.
using BlockAllocator = std::function<AlignedBuffer(std::size_t bytes)>;

// The allocator that every save uses unless told otherwise.
inline BlockAllocator SystemBlockAllocator() {
    return [](std::size_t bytes) { return AlignedBuffer(bytes); };
}
