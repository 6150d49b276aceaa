#include "export/BlockMemory.h"

#include <new>

// Large pages on Windows need a privilege that ordinary users lack, so the
// blocks have small pages.

char* BlockMemory::Allocate(std::size_t bytes, std::size_t alignment) {
    return static_cast<char*>(::operator new[](bytes, std::align_val_t{alignment}));
}

void BlockMemory::Release(char* start, std::size_t /*bytes*/, std::size_t alignment) noexcept {
    ::operator delete[](start, std::align_val_t{alignment});
}
