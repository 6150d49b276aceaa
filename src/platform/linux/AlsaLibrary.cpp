#include "platform/linux/AlsaLibrary.h"

#include <dlfcn.h>

namespace {

constexpr const char* kLibraryName = "libasound.so.2";

// ALSA prints its own complaints to stderr (for example about a missing
// card). The program logs nothing, and a machine without sound is no fault,
// so they are dropped.
void IgnoreAlsaError(const char* /*file*/, int /*line*/, const char* /*function*/, int /*err*/,
                     const char* /*format*/, ...) {}

template <typename Function>
bool Resolve(void* library, const char* name, Function& function) {
    // POSIX guarantees that a data pointer from dlsym converts to a function
    // pointer.
    function = reinterpret_cast<Function>(dlsym(library, name));
    return function != nullptr;
}

}  // namespace

const AlsaLibrary* AlsaLibrary::Get() {
    static const AlsaLibrary* const loaded = Load();
    return loaded;
}

// The library stays loaded for the life of the process, as a linked one would.
const AlsaLibrary* AlsaLibrary::Load() {
    void* library = dlopen(kLibraryName, RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) {
        return nullptr;
    }
    static AlsaLibrary alsa;
    decltype(&snd_lib_error_set_handler) setErrorHandler = nullptr;
    const bool complete = Resolve(library, "snd_lib_error_set_handler", setErrorHandler) &&
                          Resolve(library, "snd_pcm_open", alsa.open) &&
                          Resolve(library, "snd_pcm_set_params", alsa.setParams) &&
                          Resolve(library, "snd_pcm_writei", alsa.writeInterleaved) &&
                          Resolve(library, "snd_pcm_wait", alsa.wait) &&
                          Resolve(library, "snd_pcm_recover", alsa.recover) &&
                          Resolve(library, "snd_pcm_state", alsa.state) &&
                          Resolve(library, "snd_pcm_start", alsa.start) &&
                          Resolve(library, "snd_pcm_delay", alsa.delay) &&
                          Resolve(library, "snd_pcm_drop", alsa.drop) &&
                          Resolve(library, "snd_pcm_close", alsa.close);
    if (!complete) {
        dlclose(library);
        return nullptr;
    }
    setErrorHandler(&IgnoreAlsaError);
    return &alsa;
}
