#pragma once

// Makes chosen system calls of this process fail on cue: the save's faults
// that a system cannot be made to produce at will, or not at the moment that
// matters. The calls are defined in the test program itself, ahead of the C
// library's, and pass every call through to it unless a fault is armed.
enum class FaultedCall {
    FolderSync,      // fsync of a folder
    RemoveSaveName,  // unlinkat of one of the save's own hidden names (".vq…")
    SetAttribute,    // fsetxattr
    UnnamedFile,     // openat with O_TMPFILE, as on a file system without unnamed files
};

// Arms one fault for the life of the object.
class ScopedSystemFault {
public:
    ScopedSystemFault(FaultedCall call, int error);
    ~ScopedSystemFault();
    ScopedSystemFault(const ScopedSystemFault&) = delete;
    ScopedSystemFault& operator=(const ScopedSystemFault&) = delete;

    // The calls that failed so far.
    int Hits() const;

private:
    FaultedCall call_;
};
