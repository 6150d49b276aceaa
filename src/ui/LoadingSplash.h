#pragma once

#include "ui/ShellWindow.h"

// The borderless window that plays the loading animation in its picture box
// `图片框1`; its timer `时钟2` ticks every second from creation on. It never
// takes the focus away from the window beneath when it shows.
class LoadingSplash final : public ShellWindow {
    Q_OBJECT
public:
    LoadingSplash();
};
