#include "app/VirtualKeys.h"

#include "app/VirtualKeyCodes.h"

#include <QKeyEvent>

#include <array>
#include <utility>

namespace VirtualKeys {
namespace {

using namespace VirtualKeyCodes;

// Keys whose code does not follow from a range, on a US keyboard layout.
// Shifted symbols give the code of the key they are typed on.
constexpr auto kCodes = std::to_array<std::pair<int, int>>({
    {Qt::Key_Backspace, kBackspace},
    {Qt::Key_Tab, kTab},
    {Qt::Key_Backtab, kTab},
    {Qt::Key_Clear, kClear},
    {Qt::Key_Return, kEnter},
    {Qt::Key_Enter, kEnter},
    {Qt::Key_Shift, kShift},
    {Qt::Key_Control, kControl},
    {Qt::Key_Alt, kAlt},
    {Qt::Key_Pause, kPause},
    {Qt::Key_CapsLock, kCapsLock},
    {Qt::Key_Escape, kEscape},
    {Qt::Key_Space, kSpace},
    {Qt::Key_PageUp, kPageUp},
    {Qt::Key_PageDown, kPageDown},
    {Qt::Key_End, kEnd},
    {Qt::Key_Home, kHome},
    {Qt::Key_Left, kLeft},
    {Qt::Key_Up, kUp},
    {Qt::Key_Right, kRight},
    {Qt::Key_Down, kDown},
    {Qt::Key_Select, kSelect},
    {Qt::Key_Printer, kPrint},
    {Qt::Key_Execute, kExecute},
    {Qt::Key_Print, kPrintScreen},
    {Qt::Key_Insert, kInsert},
    {Qt::Key_Delete, kDelete},
    {Qt::Key_Help, kHelp},
    {Qt::Key_Meta, kLeftWindows},
    {Qt::Key_Super_L, kLeftWindows},
    {Qt::Key_Super_R, kRightWindows},
    {Qt::Key_Menu, kApplications},
    {Qt::Key_Sleep, kSleep},
    {Qt::Key_NumLock, kNumLock},
    {Qt::Key_ScrollLock, kScrollLock},
    {Qt::Key_Exclam, kDigit0 + 1},
    {Qt::Key_At, kDigit0 + 2},
    {Qt::Key_NumberSign, kDigit0 + 3},
    {Qt::Key_Dollar, kDigit0 + 4},
    {Qt::Key_Percent, kDigit0 + 5},
    {Qt::Key_AsciiCircum, kDigit0 + 6},
    {Qt::Key_Ampersand, kDigit0 + 7},
    {Qt::Key_Asterisk, kDigit0 + 8},
    {Qt::Key_ParenLeft, kDigit0 + 9},
    {Qt::Key_ParenRight, kDigit0},
    {Qt::Key_Semicolon, kSemicolon},
    {Qt::Key_Colon, kSemicolon},
    {Qt::Key_Equal, kEquals},
    {Qt::Key_Plus, kEquals},
    {Qt::Key_Comma, kComma},
    {Qt::Key_Less, kComma},
    {Qt::Key_Minus, kMinus},
    {Qt::Key_Underscore, kMinus},
    {Qt::Key_Period, kPeriod},
    {Qt::Key_Greater, kPeriod},
    {Qt::Key_Slash, kSlash},
    {Qt::Key_Question, kSlash},
    {Qt::Key_QuoteLeft, kBackquote},
    {Qt::Key_AsciiTilde, kBackquote},
    {Qt::Key_BracketLeft, kOpenBracket},
    {Qt::Key_BraceLeft, kOpenBracket},
    {Qt::Key_Backslash, kBackslash},
    {Qt::Key_Bar, kBackslash},
    {Qt::Key_BracketRight, kCloseBracket},
    {Qt::Key_BraceRight, kCloseBracket},
    {Qt::Key_Apostrophe, kQuote},
    {Qt::Key_QuoteDbl, kQuote},
    {Qt::Key_VolumeMute, kVolumeMute},
    {Qt::Key_VolumeDown, kVolumeDown},
    {Qt::Key_VolumeUp, kVolumeUp},
    {Qt::Key_MediaNext, kMediaNext},
    {Qt::Key_MediaPrevious, kMediaPrevious},
    {Qt::Key_MediaStop, kMediaStop},
});

// The keypad keys that keep codes of their own (the others share the codes
// of the main keys).
int KeypadCodeOf(int key) {
    // 0 means that the keypad key has no code of its own: CodeOf then goes on to the table, where
    // a keypad minus finds kMinus.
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
    // Tested before the keypad flag, so a keypad 7 gives kDigit0 + 7 like the main one.
    if (key >= Qt::Key_0 && key <= Qt::Key_9) {
        return kDigit0 + (key - Qt::Key_0);
    }
    if (key >= Qt::Key_A && key <= Qt::Key_Z) {
        return kLetterA + (key - Qt::Key_A);
    }
    // The upper bound is exclusive. A function key past the first kFunctionKeys is in no later
    // step either and ends as 0.
    if (key >= Qt::Key_F1 && key < Qt::Key_F1 + kFunctionKeys) {
        return kF1 + (key - Qt::Key_F1);
    }
    // Must come before the table, which lists asterisk and plus too: a keypad asterisk gives
    // kKeypadMultiply, one from the main keys kDigit0 + 8.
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

// Ctrl pressed while Shift is down gives kShiftBit alone, whether or not Qt already counts Control
// among the modifiers.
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
    // The order is that of KeyStroke's fields; code and modifiers are both int, so swapping them
    // would still compile.
    return {CodeOf(event.key(), event.modifiers()), ModifierBitsOf(event.key(), event.modifiers()),
            event.text()};
}

}  // namespace VirtualKeys
