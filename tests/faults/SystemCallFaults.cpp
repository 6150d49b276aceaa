/*
 * Each wrapped call looks up its own slot in one table of armed errors, then either fails with
 * that errno and counts a hit, or forwards to the next definition in library order.
 * ScopedSystemFault fills and clears the slots. The tables are process-wide, so an armed fault
 * reaches calls from every thread. Two objects for the same call do not stack: the later error
 * replaces the earlier, and whichever is destroyed first disarms both.
 */
#include "SystemCallFaults.h"

#include <array>
#include <atomic>
#include <cerrno>
#include <cstdarg>
#include <cstring>

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>

namespace {

// One slot per FaultedCall enumerator; adding one means raising this, or Index reaches past both
// arrays.
constexpr std::size_t kCalls = 4;

std::array<std::atomic<int>, kCalls> armedErrors{};
std::array<std::atomic<int>, kCalls> hits{};

std::size_t Index(FaultedCall call) {
    return static_cast<std::size_t>(call);
}

// The error to fail `call` with; 0 to let it through.
int Armed(FaultedCall call) {
    return armedErrors[Index(call)].load();
}

int Fail(FaultedCall call, int error) {
    ++hits[Index(call)];
    errno = error;
    return -1;
}

template <typename Function>
Function* Next(const char* name) {
    // RTLD_NEXT skips the program's own definition; finding that one would make the wrapper call
    // itself without end.
    return reinterpret_cast<Function*>(::dlsym(RTLD_NEXT, name));
}

bool IsFolder(int handle) {
    struct stat info {};
    // A handle that fstat rejects counts as no folder, so the real fsync gets to report the error.
    return ::fstat(handle, &info) == 0 && S_ISDIR(info.st_mode);
}

bool IsSaveName(const char* name) {
    return name != nullptr && std::strncmp(name, ".vq", 3) == 0;
}

}  // namespace

ScopedSystemFault::ScopedSystemFault(FaultedCall call, int error) : call_(call) {
    // Cleared before arming, so a failure on another thread right after arming is still counted.
    hits[Index(call_)] = 0;
    armedErrors[Index(call_)] = error;
}

ScopedSystemFault::~ScopedSystemFault() {
    armedErrors[Index(call_)] = 0;
}

int ScopedSystemFault::Hits() const {
    return hits[Index(call_)].load();
}

extern "C" int fsync(int handle) {
    if (const int error = Armed(FaultedCall::FolderSync); error != 0 && IsFolder(handle)) {
        return Fail(FaultedCall::FolderSync, error);
    }
    static auto* const next = Next<int(int)>("fsync");
    return next(handle);
}

extern "C" int unlinkat(int folder, const char* name, int flags) {
    if (const int error = Armed(FaultedCall::RemoveSaveName); error != 0 && IsSaveName(name)) {
        return Fail(FaultedCall::RemoveSaveName, error);
    }
    static auto* const next = Next<int(int, const char*, int)>("unlinkat");
    return next(folder, name, flags);
}

extern "C" int fsetxattr(int handle, const char* name, const void* value, std::size_t size,
                         int flags) {
    if (const int error = Armed(FaultedCall::SetAttribute); error != 0) {
        return Fail(FaultedCall::SetAttribute, error);
    }
    static auto* const next =
        Next<int(int, const char*, const void*, std::size_t, int)>("fsetxattr");
    return next(handle, name, value, size, flags);
}

extern "C" int openat(int folder, const char* name, int flags, ...) {
    mode_t mode = 0;
    // O_TMPFILE shares a bit with O_DIRECTORY, hence the comparison with the whole mask. The mode
    // argument may be read only when the caller had to pass one.
    if ((flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE) {
        va_list arguments;
        va_start(arguments, flags);
        // A false finding: the analyser loses the va_start just above.
        // NOLINTNEXTLINE(clang-analyzer-valist.Uninitialized)
        mode = static_cast<mode_t>(va_arg(arguments, unsigned int));
        va_end(arguments);
    }
    if (const int error = Armed(FaultedCall::UnnamedFile);
        error != 0 && (flags & O_TMPFILE) == O_TMPFILE) {
        return Fail(FaultedCall::UnnamedFile, error);
    }
    static auto* const next = Next<int(int, const char*, int, ...)>("openat");
    return next(folder, name, flags, mode);
}
