#pragma once

#include <thread>

// Opens, on a thread of its own while the application object is made, what
// the first window asks the system for before it can show: the font
// configuration, which the first control that measures text needs, and the
// session bus, which Qt's accessibility bridge joins at the first change a
// control reports. Made before the application object and gone once it
// exists: it then waits for the thread, so nothing of it runs alongside the
// program. Where the platform has nothing to open ahead, it starts no thread.
class StartupWarmup {
public:
    StartupWarmup();
    ~StartupWarmup();
    StartupWarmup(const StartupWarmup&) = delete;
    StartupWarmup& operator=(const StartupWarmup&) = delete;
    StartupWarmup(StartupWarmup&&) = delete;
    StartupWarmup& operator=(StartupWarmup&&) = delete;

private:
    std::thread thread_;
};
