#pragma once

#include <cstdint>

// Makes a call of the system fail on cue in this test program: the faults of
// a save that a Windows (or Wine) cannot be made to produce at will. The
// program's own import table is pointed at a stand-in that fails from the
// chosen call on and passes every other call to the system.
enum class WindowsFaultedCall {
    WriteFile,
    FlushFileBuffers,
};

// Arms one fault for the life of the object: the `fromCall`-th call and every
// later one fail with `error` (a GetLastError code).
class ScopedWindowsFault {
public:
    ScopedWindowsFault(WindowsFaultedCall call, std::uint32_t error, int fromCall = 1);
    ~ScopedWindowsFault();
    ScopedWindowsFault(const ScopedWindowsFault&) = delete;
    ScopedWindowsFault& operator=(const ScopedWindowsFault&) = delete;

    // Whether the import could be found and pointed at the stand-in.
    bool Armed() const { return armed_; }
    // The calls that failed so far.
    int Hits() const;

private:
    WindowsFaultedCall call_;
    bool armed_ = false;
};
