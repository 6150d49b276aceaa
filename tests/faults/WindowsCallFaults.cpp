#include "WindowsCallFaults.h"

#include <windows.h>

#include <array>
#include <atomic>
#include <cstring>

namespace {

struct Fault {
    // Zero means not armed; calls made then are not counted either.
    std::atomic<DWORD> error{0};
    std::atomic<int> fromCall{1};
    std::atomic<int> calls{0};
    std::atomic<int> hits{0};
};

std::array<Fault, 2> faults;

// The system's functions, as the import table held them before the stand-ins.
using WriteFileFunction = BOOL(WINAPI*)(HANDLE, LPCVOID, DWORD, LPDWORD, LPOVERLAPPED);
using FlushFileBuffersFunction = BOOL(WINAPI*)(HANDLE);
std::atomic<WriteFileFunction> systemWriteFile{nullptr};
std::atomic<FlushFileBuffersFunction> systemFlushFileBuffers{nullptr};

Fault& FaultOf(WindowsFaultedCall call) {
    return faults[static_cast<std::size_t>(call)];
}

// True where this call is to fail; the error is then set.
bool Fails(WindowsFaultedCall call) {
    Fault& fault = FaultOf(call);
    const DWORD error = fault.error.load();
    // With fromCall 3, the first two calls count to 1 and 2, both below 3, and pass; the third and
    // all later ones fail. The zero test comes first so that unarmed calls leave the counter
    // alone.
    if (error == 0 || ++fault.calls < fault.fromCall.load()) {
        return false;
    }
    ++fault.hits;
    SetLastError(error);
    return true;
}

BOOL WINAPI FailingWriteFile(HANDLE file, LPCVOID bytes, DWORD size, LPDWORD written,
                             LPOVERLAPPED overlapped) {
    if (Fails(WindowsFaultedCall::WriteFile)) {
        // The pointer may be null for overlapped writes.
        if (written != nullptr) {
            *written = 0;
        }
        return FALSE;
    }
    return systemWriteFile.load()(file, bytes, size, written, overlapped);
}

BOOL WINAPI FailingFlushFileBuffers(HANDLE file) {
    return Fails(WindowsFaultedCall::FlushFileBuffers) ? FALSE
                                                       : systemFlushFileBuffers.load()(file);
}

const char* NameOf(WindowsFaultedCall call) {
    return call == WindowsFaultedCall::WriteFile ? "WriteFile" : "FlushFileBuffers";
}

void* StandInOf(WindowsFaultedCall call) {
    return call == WindowsFaultedCall::WriteFile
               ? reinterpret_cast<void*>(&FailingWriteFile)
               : reinterpret_cast<void*>(&FailingFlushFileBuffers);
}

// The program's import slot of kernel32's `function`; null where it has none.
ULONG_PTR* ImportSlot(const char* function) {
    // A null name gives the base of the executable, so only its own imports are searched, not
    // those of the DLLs it loads. The offsets in the headers count from this base.
    auto* const base = reinterpret_cast<BYTE*>(GetModuleHandleW(nullptr));
    const auto* const dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
    const auto* const nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
    const IMAGE_DATA_DIRECTORY& imports =
        nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    for (auto* module = reinterpret_cast<IMAGE_IMPORT_DESCRIPTOR*>(base + imports.VirtualAddress);
         module->Name != 0; ++module) {
        if (_stricmp(reinterpret_cast<const char*>(base + module->Name), "kernel32.dll") != 0) {
            continue;
        }
        // Two parallel arrays: the first still holds the names, while the loader has overwritten
        // the second with addresses. Stepping both together pairs each name with its slot.
        auto* names = reinterpret_cast<IMAGE_THUNK_DATA*>(base + module->OriginalFirstThunk);
        auto* slots = reinterpret_cast<IMAGE_THUNK_DATA*>(base + module->FirstThunk);
        for (; names->u1.AddressOfData != 0; ++names, ++slots) {
            // An import by ordinal has no name to compare.
            if (IMAGE_SNAP_BY_ORDINAL(names->u1.Ordinal)) {
                continue;
            }
            const auto* const byName =
                reinterpret_cast<const IMAGE_IMPORT_BY_NAME*>(base + names->u1.AddressOfData);
            if (std::strcmp(reinterpret_cast<const char*>(byName->Name), function) == 0) {
                return &slots->u1.Function;
            }
        }
    }
    return nullptr;
}

// Keeps the system's function of `call` from its slot, once.
void KeepSystemFunction(WindowsFaultedCall call, ULONG_PTR systemFunction) {
    if (call == WindowsFaultedCall::WriteFile) {
        WriteFileFunction expected = nullptr;
        // The exchange succeeds only while the pointer is null, so the first address kept is never
        // replaced.
        systemWriteFile.compare_exchange_strong(
            expected, reinterpret_cast<WriteFileFunction>(systemFunction));
    } else {
        FlushFileBuffersFunction expected = nullptr;
        systemFlushFileBuffers.compare_exchange_strong(
            expected, reinterpret_cast<FlushFileBuffersFunction>(systemFunction));
    }
}

bool Point(ULONG_PTR* slot, void* target) {
    DWORD protection = 0;
    // Import tables can be read-only, so the page is made writable for the one store and then
    // given back its former protection.
    if (!VirtualProtect(slot, sizeof *slot, PAGE_READWRITE, &protection)) {
        return false;
    }
    *slot = reinterpret_cast<ULONG_PTR>(target);
    VirtualProtect(slot, sizeof *slot, protection, &protection);
    return true;
}

}  // namespace

ScopedWindowsFault::ScopedWindowsFault(WindowsFaultedCall call, std::uint32_t error, int fromCall)
    : call_(call) {
    Fault& fault = FaultOf(call_);
    fault.calls = 0;
    fault.hits = 0;
    fault.fromCall = fromCall;
    fault.error = error;
    ULONG_PTR* const slot = ImportSlot(NameOf(call_));
    // With no slot to redirect, armed_ stays false, and a test can see this through Armed().
    if (slot == nullptr) {
        return;
    }
    if (*slot != reinterpret_cast<ULONG_PTR>(StandInOf(call_))) {
        KeepSystemFunction(call_, *slot);
    }
    armed_ = Point(slot, StandInOf(call_));
}

ScopedWindowsFault::~ScopedWindowsFault() {
    FaultOf(call_).error = 0;  // the stand-in stays, passing every call on
}

int ScopedWindowsFault::Hits() const {
    return FaultOf(call_).hits.load();
}
