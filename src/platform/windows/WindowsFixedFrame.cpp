#include "ui/FixedFrame.h"

// A thin dialog frame (WS_DLGFRAME) in place of the sizing frame
// (WS_THICKFRAME): no sizing border, no "Size" in the system menu.
Qt::WindowFlags FixedSizeFrameFlags() {
    return Qt::MSWindowsFixedSizeDialogHint;
}
