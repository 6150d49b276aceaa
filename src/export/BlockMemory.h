#pragma once

#include <cstddef>

// The memory under the blocks of a save. Where the system can back a large
// block with large pages, it asks for them: a write that goes around the file
// cache pins every page of its block, and a few large pages pin far faster
// than thousands of small ones. Each platform allocates in its own way.
namespace BlockMemory {

// `bytes` (a multiple of `alignment`, at least one) starting on a multiple of
// `alignment`, a power of two; throws std::bad_alloc when there is no room.
char* Allocate(std::size_t bytes, std::size_t alignment);
// Gives back what Allocate(bytes, alignment) returned.
void Release(char* start, std::size_t bytes, std::size_t alignment) noexcept;

}  // namespace BlockMemory
