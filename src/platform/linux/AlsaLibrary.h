#pragma once

#include <alsa/asoundlib.h>

// The ALSA functions the sound output calls, taken from libasound when the
// first clip plays rather than when the program starts: a program that links
// the library pays for loading it before its window shows, and one that
// never plays a sound never loads it. ALSA's own messages on stderr are
// silenced as the library loads. Without the library there is no sound, and
// nothing is said.
class AlsaLibrary {
public:
    // The loaded library, or nullptr where it cannot be loaded. Safe to call
    // from any thread; the library is loaded once and stays for the process.
    static const AlsaLibrary* Get();

    decltype(&snd_pcm_open) open = nullptr;
    decltype(&snd_pcm_set_params) setParams = nullptr;
    decltype(&snd_pcm_writei) writeInterleaved = nullptr;
    decltype(&snd_pcm_wait) wait = nullptr;
    decltype(&snd_pcm_recover) recover = nullptr;
    decltype(&snd_pcm_state) state = nullptr;
    decltype(&snd_pcm_start) start = nullptr;
    decltype(&snd_pcm_delay) delay = nullptr;
    decltype(&snd_pcm_drop) drop = nullptr;
    decltype(&snd_pcm_close) close = nullptr;

private:
    AlsaLibrary() = default;
    static const AlsaLibrary* Load();
};
