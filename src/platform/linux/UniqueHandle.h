/*
 * Owns at most one descriptor, a negative number meaning none. Moving hands the number over and
 * copying is barred, so two owners never close the same one.
 */
#pragma once

#include <utility>

#include <unistd.h>

// A file descriptor that is closed when its owner goes away.
class UniqueHandle {
public:
    UniqueHandle() = default;
    explicit UniqueHandle(int handle) : handle_(handle) {}
    ~UniqueHandle() {
        if (handle_ >= 0) {
            ::close(handle_);
        }
    }
    UniqueHandle(UniqueHandle&& other) noexcept : handle_(std::exchange(other.handle_, -1)) {}
    // Swaps rather than closes: the descriptor held until now stays open until `other` is
    // destroyed.
    UniqueHandle& operator=(UniqueHandle&& other) noexcept {
        std::swap(handle_, other.handle_);
        return *this;
    }
    UniqueHandle(const UniqueHandle&) = delete;
    UniqueHandle& operator=(const UniqueHandle&) = delete;

    int Get() const { return handle_; }
    bool IsOpen() const { return handle_ >= 0; }

private:
    int handle_ = -1;
};
