#pragma once

#include "WindowGeometryValues.h"

#include <QString>
#include <QStringView>

class DigitRowReadout;
class FlatProgressBar;
class GroupBox;
class PictureBox;
class QLineEdit;
class QPushButton;
class QStatusBar;
class QTimer;
class ResultListView;
class SaveDialogComponent;
class TransparentLabel;

// The row types of the windows' layout tables (MainWindowControls,
// LoadingSplashControls). Each kind of control has a row type of its own that
// holds the fields the kind uses and no others, and names the control it
// makes (Widget); the control factory makes the control from its row. Every
// visual control is shown once its window is built; names for assistive
// technology are left empty where the control's own text names it (a
// button's caption, a label's text). Push buttons, edit boxes and the report
// list are focus stops, in the order of their rows unless a row says
// otherwise.
namespace ControlLayout {

// Colours: 0xrrggbb, or the window's face colour.
inline constexpr int kFaceColour = -1;
inline constexpr int kBlack = 0x000000;
inline constexpr int kGrey = 0x606060;
inline constexpr int kWhite = 0xffffff;

// A focus stop's place in its window's tab order: after the focus stops of
// the rows above it, unless its row puts it first.
enum class TabPlace {
    First,
    RowOrder,
};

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
    using Widget = PictureBox;
    // A picture box may hold other controls.
    static constexpr bool kHoldsControls = true;
    const char* name;  // object name, UTF-8
    Box box;
    int background;  // shows where no picture covers the box
    QStringView accessibleName;
};

struct LabelRow {
    using Widget = TransparentLabel;
    const char* name;
    Box box;
    QString text;
    int textColour;
    QStringView accessibleName = {};
};

// A focus stop, empty at start.
struct EditBoxRow {
    using Widget = QLineEdit;
    const char* name;
    Box box;
    QStringView accessibleName;
    TabPlace tabPlace = TabPlace::RowOrder;
};

// The report list: a focus stop that shows the window's result rows.
struct ReportListRow {
    using Widget = ResultListView;
    const char* name;
    Box box;
    QStringView accessibleName;
    TabPlace tabPlace = TabPlace::RowOrder;
};

struct GroupBoxRow {
    using Widget = GroupBox;
    static constexpr bool kHoldsControls = true;
    const char* name;
    Box box;
    QStringView caption;
};

// The digit row's readout: paints nothing, and gives assistive technology the
// number that the digit cells show.
struct DigitReadoutRow {
    using Widget = DigitRowReadout;
    const char* name;
    Box box;
    QStringView accessibleName;
};

struct ProgressBarRow {
    using Widget = FlatProgressBar;
    const char* name;
    Box box;
    QStringView accessibleName;
};

struct ButtonRow {
    using Widget = QPushButton;
    const char* name;
    Box box;
    QStringView caption;
    bool enabled;
    TabPlace tabPlace = TabPlace::RowOrder;
};

// Docked along the bottom edge across the whole client width.
struct StatusBarRow {
    using Widget = QStatusBar;
    const char* name;
    int height;
};

// Timers and the file dialog have no form.
struct TimerRow {
    using Widget = QTimer;
    const char* name;
    int periodMs;  // 0: stopped at start
};

struct FileDialogRow {
    using Widget = SaveDialogComponent;
    const char* name;
};

inline constexpr WindowGeometry kMainWindow{
    WindowGeometryValues::kMainOuterWidth, WindowGeometryValues::kMainOuterHeight,
    WindowGeometryValues::kMainClientWidth, WindowGeometryValues::kMainClientHeight};
inline constexpr WindowGeometry kLoadingSplash{
    WindowGeometryValues::kSplashWidth, WindowGeometryValues::kSplashHeight,
    WindowGeometryValues::kSplashWidth, WindowGeometryValues::kSplashHeight};

}  // namespace ControlLayout
