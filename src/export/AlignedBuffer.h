#pragma once

#include <cstddef>
#include <memory>
#include <new>
#include <span>

// A block of bytes whose start and size are multiples of kAlignment, as writes
// that bypass the system's cache ask of their buffers.
class AlignedBuffer {
public:
    static constexpr std::size_t kAlignment = 4096;

    explicit AlignedBuffer(std::size_t bytes)
        : size_((bytes + kAlignment - 1) / kAlignment * kAlignment),
          data_(static_cast<char*>(::operator new[](size_, std::align_val_t{kAlignment}))) {}

    std::span<char> Bytes() const { return {data_.get(), size_}; }

private:
    struct Release {
        void operator()(char* bytes) const {
            ::operator delete[](bytes, std::align_val_t{kAlignment});
        }
    };

    std::size_t size_;
    std::unique_ptr<char[], Release> data_;
};
