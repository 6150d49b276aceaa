#include "app/VirtualKeys.h"

#include <QKeyEvent>

#include <array>
#include <utility>

namespace VirtualKeys {
namespace {

constexpr int kDigitZero = 48;
constexpr int kLetterA = 65;
constexpr int kF1 = 112;
constexpr int kLastFunctionKey = 24;

// Keys whose code does not follow from a range, on a US keyboard layout.
// Shifted symbols give the code of the key they are typed on.
constexpr auto kCodes = std::to_array<std::pair<int, int>>({
    {Qt::Key_Backspace, 8},    {Qt::Key_Tab, 9},
    {Qt::Key_Backtab, 9},      {Qt::Key_Clear, 12},
    {Qt::Key_Return, 13},      {Qt::Key_Enter, 13},
    {Qt::Key_Shift, 16},       {Qt::Key_Control, 17},
    {Qt::Key_Alt, 18},         {Qt::Key_Pause, 19},
    {Qt::Key_CapsLock, 20},    {Qt::Key_Escape, 27},
    {Qt::Key_Space, 32},       {Qt::Key_PageUp, 33},
    {Qt::Key_PageDown, 34},    {Qt::Key_End, 35},
    {Qt::Key_Home, 36},        {Qt::Key_Left, 37},
    {Qt::Key_Up, 38},          {Qt::Key_Right, 39},
    {Qt::Key_Down, 40},        {Qt::Key_Select, 41},
    {Qt::Key_Printer, 42},     {Qt::Key_Execute, 43},
    {Qt::Key_Print, 44},       {Qt::Key_Insert, 45},
    {Qt::Key_Delete, 46},      {Qt::Key_Help, 47},
    {Qt::Key_Meta, 91},        {Qt::Key_Super_L, 91},
    {Qt::Key_Super_R, 92},     {Qt::Key_Menu, 93},
    {Qt::Key_Sleep, 95},       {Qt::Key_NumLock, 144},
    {Qt::Key_ScrollLock, 145}, {Qt::Key_Exclam, 49},
    {Qt::Key_At, 50},          {Qt::Key_NumberSign, 51},
    {Qt::Key_Dollar, 52},      {Qt::Key_Percent, 53},
    {Qt::Key_AsciiCircum, 54}, {Qt::Key_Ampersand, 55},
    {Qt::Key_Asterisk, 56},    {Qt::Key_ParenLeft, 57},
    {Qt::Key_ParenRight, 48},  {Qt::Key_Semicolon, 186},
    {Qt::Key_Colon, 186},      {Qt::Key_Equal, 187},
    {Qt::Key_Plus, 187},       {Qt::Key_Comma, 188},
    {Qt::Key_Less, 188},       {Qt::Key_Minus, 189},
    {Qt::Key_Underscore, 189}, {Qt::Key_Period, 190},
    {Qt::Key_Greater, 190},    {Qt::Key_Slash, 191},
    {Qt::Key_Question, 191},   {Qt::Key_QuoteLeft, 192},
    {Qt::Key_AsciiTilde, 192}, {Qt::Key_BracketLeft, 219},
    {Qt::Key_BraceLeft, 219},  {Qt::Key_Backslash, 220},
    {Qt::Key_Bar, 220},        {Qt::Key_BracketRight, 221},
    {Qt::Key_BraceRight, 221}, {Qt::Key_Apostrophe, 222},
    {Qt::Key_QuoteDbl, 222},   {Qt::Key_VolumeMute, 173},
    {Qt::Key_VolumeDown, 174}, {Qt::Key_VolumeUp, 175},
    {Qt::Key_MediaNext, 176},  {Qt::Key_MediaPrevious, 177},
    {Qt::Key_MediaStop, 178},
});

// The keypad keys that keep codes of their own (the others share the codes
// of the main keys).
constexpr int kKeypadMultiply = 106;
constexpr int kKeypadAdd = 107;

int KeypadCodeOf(int key) {
    switch (key) {
        case Qt::Key_Asterisk:
            return kKeypadMultiply;
        case Qt::Key_Plus:
            return kKeypadAdd;
        default:
            return 0;
    }
}

}  // namespace

int CodeOf(int key, Qt::KeyboardModifiers modifiers) {
    if (key >= Qt::Key_0 && key <= Qt::Key_9) {
        return kDigitZero + (key - Qt::Key_0);
    }
    if (key >= Qt::Key_A && key <= Qt::Key_Z) {
        return kLetterA + (key - Qt::Key_A);
    }
    if (key >= Qt::Key_F1 && key < Qt::Key_F1 + kLastFunctionKey) {
        return kF1 + (key - Qt::Key_F1);
    }
    if (modifiers.testFlag(Qt::KeypadModifier)) {
        if (const int keypad = KeypadCodeOf(key); keypad != 0) {
            return keypad;
        }
    }
    for (const auto& [qtKey, code] : kCodes) {
        if (qtKey == key) {
            return code;
        }
    }
    return 0;
}

int ModifierBitsOf(int key, Qt::KeyboardModifiers modifiers) {
    int bits = 0;
    if (modifiers.testFlag(Qt::ControlModifier) && key != Qt::Key_Control) {
        bits |= kCtrlBit;
    }
    if (modifiers.testFlag(Qt::ShiftModifier) && key != Qt::Key_Shift) {
        bits |= kShiftBit;
    }
    if (modifiers.testFlag(Qt::AltModifier) && key != Qt::Key_Alt) {
        bits |= kAltBit;
    }
    return bits;
}

KeyStroke StrokeOf(const QKeyEvent& event) {
    return {CodeOf(event.key(), event.modifiers()), ModifierBitsOf(event.key(), event.modifiers()),
            event.text()};
}

}  // namespace VirtualKeys
