#include "ui/FixedFrame.h"

// X11 and Wayland window managers read the fixed size from the size hints.
Qt::WindowFlags FixedSizeFrameFlags() {
    return {};
}
