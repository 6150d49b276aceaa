#include "export/BlockMemory.h"

#include <sys/mman.h>

#include <cstdint>
#include <new>

namespace {

// The size of a transparent huge page on the machines we run on. A block of
// at least this size is mapped on a boundary of it, so that the kernel can
// back all of the block with huge pages.
constexpr std::size_t kLargePage = std::size_t{2} << 20;

constexpr std::size_t kPage = 4096;

// Whether a block of `bytes` is mapped on its own, on a huge-page boundary;
// any other comes from the heap.
bool IsMapped(std::size_t bytes, std::size_t alignment) {
    return bytes >= kLargePage && alignment <= kLargePage;
}

// Mappings end on a page boundary.
std::size_t WholePages(std::size_t bytes) {
    return (bytes + kPage - 1) / kPage * kPage;
}

char* MapOnLargePageBoundary(std::size_t wanted) {
    const std::size_t bytes = WholePages(wanted);
    const std::size_t reserved = bytes + kLargePage;
    void* const mapped =
        ::mmap(nullptr, reserved, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED) {
        throw std::bad_alloc();
    }
    char* const first = static_cast<char*>(mapped);
    const std::size_t misalignment = reinterpret_cast<std::uintptr_t>(first) % kLargePage;
    const std::size_t head = misalignment == 0 ? 0 : kLargePage - misalignment;
    const std::size_t tail = reserved - head - bytes;
    char* const start = first + head;
    if (head > 0) {
        ::munmap(first, head);
    }
    if (tail > 0) {
        ::munmap(start + bytes, tail);
    }
    return start;
}

}  // namespace

char* BlockMemory::Allocate(std::size_t bytes, std::size_t alignment) {
    if (!IsMapped(bytes, alignment)) {
        return static_cast<char*>(::operator new[](bytes, std::align_val_t{alignment}));
    }
    char* const start = MapOnLargePageBoundary(bytes);
    // Only advice: where huge pages are off, the block has small ones.
    static_cast<void>(::madvise(start, bytes, MADV_HUGEPAGE));
    return start;
}

void BlockMemory::Release(char* start, std::size_t bytes, std::size_t alignment) noexcept {
    if (start == nullptr) {
        return;
    }
    if (!IsMapped(bytes, alignment)) {
        ::operator delete[](start, std::align_val_t{alignment});
        return;
    }
    ::munmap(start, WholePages(bytes));
}
