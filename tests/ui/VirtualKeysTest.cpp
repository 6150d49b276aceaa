#include "app/VirtualKeys.h"

#include "app/VirtualKeyCodes.h"

#include <QKeySequence>

#include <gtest/gtest.h>

namespace {

// One key press and the results expected for it.
struct KeyCase {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    int code;
    // The modifiers held besides the key itself: Shift pressed while Ctrl is down gives code 16
    // and the Ctrl bit alone.
    int bits;
};

TEST(VirtualKeys, CodesAndModifierBitsFollowTheWindowsKeyTable) {
    const Qt::KeyboardModifiers none = Qt::NoModifier;
    const Qt::KeyboardModifiers keypad = Qt::KeypadModifier;
    // Keypad digits share the codes of the main row, while the keypad's asterisk and plus have
    // codes of their own, 106 and 107.
    const KeyCase cases[] = {
        {Qt::Key_0, none, 48, 0},
        {Qt::Key_9, none, 57, 0},
        {Qt::Key_0, keypad, 48, 0},
        {Qt::Key_7, keypad, 55, 0},
        {Qt::Key_Minus, keypad, 189, 0},
        {Qt::Key_Period, keypad, 190, 0},
        {Qt::Key_Slash, keypad, 191, 0},
        {Qt::Key_Minus, none, 189, 0},
        {Qt::Key_A, none, 65, 0},
        {Qt::Key_Z, Qt::ShiftModifier, 90, VirtualKeyCodes::kShiftBit},
        {Qt::Key_5, Qt::ControlModifier, 53, VirtualKeyCodes::kCtrlBit},
        {Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier, 86,
         VirtualKeyCodes::kCtrlBit | VirtualKeyCodes::kShiftBit},
        {Qt::Key_1, Qt::AltModifier, 49, VirtualKeyCodes::kAltBit},
        {Qt::Key_Control, Qt::ControlModifier, 17, 0},
        {Qt::Key_Shift, Qt::ShiftModifier, 16, 0},
        {Qt::Key_Alt, Qt::AltModifier, 18, 0},
        {Qt::Key_Shift, Qt::ControlModifier | Qt::ShiftModifier, 16, VirtualKeyCodes::kCtrlBit},
        {Qt::Key_Backspace, none, 8, 0},
        {Qt::Key_Tab, none, 9, 0},
        {Qt::Key_Backtab, Qt::ShiftModifier, 9, VirtualKeyCodes::kShiftBit},
        {Qt::Key_Return, none, 13, 0},
        {Qt::Key_Enter, keypad, 13, 0},
        {Qt::Key_Escape, none, 27, 0},
        {Qt::Key_Space, none, 32, 0},
        {Qt::Key_PageUp, none, 33, 0},
        {Qt::Key_PageDown, none, 34, 0},
        {Qt::Key_End, none, 35, 0},
        {Qt::Key_Home, none, 36, 0},
        {Qt::Key_Left, none, 37, 0},
        {Qt::Key_Down, none, 40, 0},
        {Qt::Key_Insert, none, 45, 0},
        {Qt::Key_Delete, none, 46, 0},
        {Qt::Key_F1, none, 112, 0},
        {Qt::Key_F12, none, 123, 0},
        {Qt::Key_Exclam, Qt::ShiftModifier, 49, VirtualKeyCodes::kShiftBit},
        {Qt::Key_Semicolon, none, 186, 0},
        {Qt::Key_Apostrophe, none, 222, 0},
        {Qt::Key_Asterisk, keypad, 106, 0},
        {Qt::Key_Plus, keypad, 107, 0},
    };
    for (const KeyCase& c : cases) {
        // Names the failing key; rows that differ only in modifiers show the same name.
        SCOPED_TRACE(QKeySequence(c.key).toString().toStdString());
        EXPECT_EQ(VirtualKeys::CodeOf(c.key, c.modifiers), c.code);
        EXPECT_EQ(VirtualKeys::ModifierBitsOf(c.key, c.modifiers), c.bits);
    }
}

}  // namespace
