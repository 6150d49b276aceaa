#pragma once

#include "ui/LoadingSplashControls.h"
#include "ui/ShellWindow.h"

// The borderless window that plays the loading animation in its picture box;
// its timer ticks every second from creation on. It never takes the focus
// away from the window beneath when it shows. It has a taskbar button of its
// own but no caption, not even the program's name.
class LoadingSplash final : public ShellWindow {
    Q_OBJECT
public:
    LoadingSplash();

    // Every control of the splash, typed; valid as long as the splash lives.
    const LoadingSplashControls& Controls() const { return ui_; }

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    LoadingSplashControls ui_;
};
