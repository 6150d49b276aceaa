#pragma once

#include <thread>

// Reads the system's font configuration on a thread of its own while the
// application object is made, so that the first control that measures text
// does not wait for it. Made before the application object and gone once it
// exists: it then waits for the thread, and no font is in use yet. Where the
// platform has nothing to read ahead, it starts no thread.
class FontWarmup {
public:
    FontWarmup();
    ~FontWarmup();
    FontWarmup(const FontWarmup&) = delete;
    FontWarmup& operator=(const FontWarmup&) = delete;
    FontWarmup(FontWarmup&&) = delete;
    FontWarmup& operator=(FontWarmup&&) = delete;

private:
    std::thread thread_;
};
