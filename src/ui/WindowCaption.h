#pragma once

class QWidget;

// Leaves a top-level window without a caption at the window system. Qt puts
// the program's name where a window's title is empty, so the taskbar would
// show it; this writes the empty caption into the native window itself. Call
// it once the native window exists (from the first show on) and again after
// any change of the title. Where the platform is neither X11 nor Windows,
// nothing happens.
void ClearNativeCaption(const QWidget& window);
