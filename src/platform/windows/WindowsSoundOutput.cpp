#include "platform/windows/WindowsSoundOutput.h"

// windows.h first: mmsystem.h relies on its types.
// clang-format off
#include <windows.h>
#include <mmsystem.h>
// clang-format on

WindowsSoundOutput::~WindowsSoundOutput() {
    PlaySoundW(nullptr, nullptr, 0);
}

void WindowsSoundOutput::Play(const QByteArray& wave) {
    // PlaySound stops the clip that plays before it starts the new one, so the
    // old bytes may be released only after the call.
    QByteArray next = wave;
    PlaySoundW(reinterpret_cast<LPCWSTR>(next.constData()), nullptr,
               SND_MEMORY | SND_ASYNC | SND_NODEFAULT);
    playing_ = std::move(next);
}
