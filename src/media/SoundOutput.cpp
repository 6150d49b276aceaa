/*
 * Chooses the sound output at compile time: Windows first, then ALSA if its macro is defined,
 * otherwise the silent one. The caller owns the result.
 */
#include "media/SoundOutput.h"

#include <QtGlobal>

#if defined(Q_OS_WIN)
#include "media/WindowsSoundOutput.h"
#elif defined(VELQUIN_HAVE_ALSA)
#include "media/AlsaSoundOutput.h"
#else
#include "media/SilentSoundOutput.h"
#endif

std::unique_ptr<SoundOutput> SoundOutput::CreateSystemOutput() {
#if defined(Q_OS_WIN)
    return std::make_unique<WindowsSoundOutput>();
#elif defined(VELQUIN_HAVE_ALSA)
    return std::make_unique<AlsaSoundOutput>();
#else
    return std::make_unique<SilentSoundOutput>();
#endif
}
