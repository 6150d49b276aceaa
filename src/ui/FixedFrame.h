#pragma once

#include <Qt>

// The window flags that give a captioned top-level window of fixed size a
// frame that cannot be dragged to another size, where the window system
// draws a sizing frame unless it is told otherwise (Windows: without them
// the frame keeps its sizing border and the system menu offers "Size").
// Elsewhere none: the fixed size alone tells the window manager.
Qt::WindowFlags FixedSizeFrameFlags();
