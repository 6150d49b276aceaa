#pragma once

#include "WindowGeometryValues.h"
#include "ui/LoadingSplashControls.h"
#include "ui/MainWindowControls.h"

#include <QStringView>

class ControlFactory;
class ResultStore;

// The layout of the program's two windows: one row per control, in creation
// order (which is also the stacking order: a later row lies above an earlier
// one with the same parent). Each kind of control has a row type of its own
// that holds the fields the kind uses and no others; the factory function of
// the kind makes the control from its row, and the layout keeps it in the
// window's control struct. Every visual control is shown once its window is
// built; names for assistive technology are left empty where the control's
// own text names it (a button's caption, a label's text).
namespace ControlLayout {

// Colours: 0xrrggbb, or the window's face colour.
inline constexpr int kFaceColour = -1;

// Left and top in the parent's client area, width and height.
struct Box {
    int left;
    int top;
    int width;
    int height;
};

// The outer size of a window, frame and caption bar included, and the size of
// its client area.
struct WindowGeometry {
    int outerWidth;
    int outerHeight;
    int clientWidth;
    int clientHeight;
};

struct PictureRow {
    const char* name;  // object name, UTF-8
    Box box;
    int background;  // shows where no picture covers the box
    QStringView accessibleName;
};

struct LabelRow {
    const char* name;
    Box box;
    QStringView text;
    int textColour;
    QStringView accessibleName = {};
};

// Edit boxes and the report list: focus stops, empty at start.
struct InputRow {
    const char* name;
    Box box;
    int tabOrder;
    QStringView accessibleName;
};

struct GroupBoxRow {
    const char* name;
    Box box;
    QStringView caption;
};

// The digit row's readout and the progress bar: shown values, no text at start.
struct DisplayRow {
    const char* name;
    Box box;
    QStringView accessibleName;
};

struct ButtonRow {
    const char* name;
    Box box;
    QStringView caption;
    bool enabled;
    int tabOrder;
};

// Docked along the bottom edge across the whole client width.
struct StatusBarRow {
    const char* name;
    int height;
    QStringView accessibleName;
};

// Timers and the file dialog have no form.
struct TimerRow {
    const char* name;
    int periodMs;  // 0: stopped at start
};

struct FileDialogRow {
    const char* name;
};

inline constexpr WindowGeometry kMainWindow{
    WindowGeometryValues::kMainOuterWidth, WindowGeometryValues::kMainOuterHeight,
    WindowGeometryValues::kMainClientWidth, WindowGeometryValues::kMainClientHeight};
inline constexpr WindowGeometry kLoadingSplash{
    WindowGeometryValues::kSplashWidth, WindowGeometryValues::kSplashHeight,
    WindowGeometryValues::kSplashWidth, WindowGeometryValues::kSplashHeight};

// The report list shows the rows of `store`.
MainWindowControls BuildMainWindow(ControlFactory& make, const ResultStore& store);
LoadingSplashControls BuildLoadingSplash(ControlFactory& make);

}  // namespace ControlLayout
