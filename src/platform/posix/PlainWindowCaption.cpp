#include "ui/WindowCaption.h"

// Without X11 support the window system's caption is left to Qt.
void ClearNativeCaption(const QWidget& /*window*/) {}
