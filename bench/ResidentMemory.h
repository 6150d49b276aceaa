#pragma once

#include <fstream>
#include <string>

#include <malloc.h>

// VmRSS of this process in MB; 0 where /proc is missing.
inline double ResidentMb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) {
            return std::stod(line.substr(6)) / 1024.0;
        }
    }
    return 0.0;
}

// What malloc has handed out and not had back, in KB: unlike the resident
// size, blind to pages that the allocator keeps for later.
inline double LiveHeapKb() {
    return static_cast<double>(mallinfo2().uordblks) / 1024.0;
}
