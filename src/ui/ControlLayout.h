#pragma once

#include "ui/LoadingSplashControls.h"
#include "ui/MainWindowControls.h"

#include <QStringView>

class ControlFactory;
class ResultStore;

// The layout of the program's two windows: one row per control, in creation
// order (which is also the stacking order: a later row lies above an earlier
// one with the same parent). Each row makes its control with the factory
// function of its kind and stores it in the window's control struct.
namespace ControlLayout {

// Colour values: 0xrrggbb, or one of these.
inline constexpr int kNoColour = -1;
inline constexpr int kFaceColour = -2;
inline constexpr int kNoTabStop = -1;

struct ControlSpec {
    const char* name;  // object name, UTF-8
    int left;
    int top;
    int width;
    int height;
    QStringView text;  // caption or content at start
    int colour;        // text colour, or background colour of a picture box
    bool visible;
    bool enabled;
    int tabOrder;
    // Name for assistive technology; empty: the control's own text names it
    // (a button's caption, which may change; a label's text).
    QStringView accessibleName = {};
};

struct WindowSpec {
    int outerWidth;
    int outerHeight;
    int clientWidth;
    int clientHeight;
};

inline constexpr WindowSpec kMainWindow{485, 466, 479, 437};
inline constexpr WindowSpec kLoadingSplash{355, 127, 355, 127};

// The report list shows the rows of `store`.
MainWindowControls BuildMainWindow(ControlFactory& make, const ResultStore& store);
LoadingSplashControls BuildLoadingSplash(ControlFactory& make);

}  // namespace ControlLayout
