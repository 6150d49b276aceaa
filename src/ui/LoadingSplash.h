#pragma once

#include "ui/LoadingSplashControls.h"
#include "ui/ShellWindow.h"

// The borderless window that plays the loading animation in its picture box;
// its timer ticks every second from creation on. It never takes the focus
// away from the window beneath when it shows.
class LoadingSplash final : public ShellWindow {
    Q_OBJECT
public:
    LoadingSplash();

    // Every control of the splash, typed; valid as long as the splash lives.
    const LoadingSplashControls& Controls() const { return ui_; }

private:
    LoadingSplashControls ui_;
};
