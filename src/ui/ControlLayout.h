#pragma once

#include <span>

// The layout of the program's two windows as data: one row per control, in
// creation order (which is also the stacking order: a later row lies above an
// earlier one with the same parent).
namespace ControlLayout {

enum class Kind {
    PictureBox,
    TransparentLabel,
    EditBox,
    ReportList,
    GroupBox,
    PushButton,
    ProgressBar,
    StatusBar,
    Timer,
    FileDialog,
};

// Colour values: 0xrrggbb, or one of these.
inline constexpr int kNoColour = -1;
inline constexpr int kFaceColour = -2;
inline constexpr int kNoTabStop = -1;

struct ControlSpec {
    const char* name;  // object name, UTF-8
    Kind kind;
    const char* parent;  // nullptr: the window itself
    int left;
    int top;
    int width;
    int height;
    const char* text;  // caption or content at start, UTF-8
    int colour;        // text colour, or background colour of a picture box
    bool visible;
    bool enabled;
    int tabOrder;
    int periodMs;  // timers only: the period at start, 0 stopped
};

struct WindowSpec {
    int outerWidth;
    int outerHeight;
    int clientWidth;
    int clientHeight;
};

inline constexpr WindowSpec kMainWindow{485, 466, 479, 437};
inline constexpr WindowSpec kLoadingSplash{355, 127, 355, 127};

std::span<const ControlSpec> MainWindowControls();
std::span<const ControlSpec> LoadingSplashControls();

}  // namespace ControlLayout
