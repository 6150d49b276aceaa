#include "app/NumberKeyFilter.h"
#include "app/VirtualKeyCodes.h"

#include <QString>

#include <gtest/gtest.h>

namespace {

using Decision = NumberKeyFilter::Decision;
constexpr int kNone = 0;
constexpr int kCtrl = VirtualKeyCodes::kCtrlBit;
constexpr int kShift = VirtualKeyCodes::kShiftBit;
constexpr int kAlt = VirtualKeyCodes::kAltBit;

struct KeyCase {
    int key;
    int modifiers;
    const char* text;  // what the key types, UTF-8
    int length;
    int selected;
    Decision expected;
};

void ExpectDecisions(std::initializer_list<KeyCase> cases) {
    for (const KeyCase& c : cases) {
        EXPECT_EQ(NumberKeyFilter::Decide(c.key, c.modifiers, QString::fromUtf8(c.text), c.length,
                                          c.selected),
                  c.expected)
            << "key " << c.key << " modifiers " << c.modifiers << " text " << c.text << " length "
            << c.length << " selected " << c.selected;
    }
}

TEST(NumberKeyFilter, DigitsPassUpToTwelveCharacters) {
    ExpectDecisions({
        {'0', kNone, "0", 0, 0, Decision::Pass},
        {'9', kNone, "9", 11, 0, Decision::Pass},
        {'5', kNone, "5", 12, 0, Decision::SwallowTooManyDigits},
        {'5', kNone, "5", 20, 0, Decision::SwallowTooManyDigits},
        // A selection is replaced by the digit, so it makes room.
        {'5', kNone, "5", 12, 1, Decision::Pass},
        {'5', kNone, "5", 12, 12, Decision::Pass},
        {'5', kNone, "5", 13, 1, Decision::SwallowTooManyDigits},
        // Raw keypad digit codes type digits too, Shift or not.
        {96, kNone, "0", 0, 0, Decision::Pass},
        {105, kShift, "9", 3, 0, Decision::Pass},
        {105, kNone, "9", 12, 0, Decision::SwallowTooManyDigits},
    });
}

TEST(NumberKeyFilter, PrintableNonDigitsAreSwallowed) {
    ExpectDecisions({
        {'A', kNone, "a", 0, 0, Decision::Swallow},
        {'Z', kShift, "Z", 0, 0, Decision::Swallow},
        {' ', kNone, " ", 3, 0, Decision::Swallow},
        {'1', kShift, "!", 3, 0, Decision::Swallow},  // Shift+1 types "!"
        {186, kNone, ";", 3, 0, Decision::Swallow},   // ;:
        {189, kNone, "-", 3, 0, Decision::Swallow},   // -_
        {190, kNone, ".", 3, 0, Decision::Swallow},   // .>
        {192, kNone, "`", 3, 0, Decision::Swallow},   // `~
        {219, kNone, "[", 3, 0, Decision::Swallow},   // [{
        {222, kNone, "'", 3, 0, Decision::Swallow},   // '"
        {106, kNone, "*", 3, 0, Decision::Swallow},   // keypad *
        {109, kNone, "-", 3, 0, Decision::Swallow},   // keypad -
        {110, kNone, ".", 3, 0, Decision::Swallow},   // keypad .
        {111, kNone, "/", 3, 0, Decision::Swallow},   // keypad /
        // A full box swallows a letter silently: only digits draw the message.
        {'A', kNone, "a", 12, 0, Decision::Swallow},
    });
}

// Digits of other scripts come with the ASCII digit's key code; only the
// text tells them apart. A key that types nothing is no digit either.
TEST(NumberKeyFilter, OnlyAsciiDigitTextTypesADigit) {
    ExpectDecisions({
        {'1', kNone, "１", 0, 0, Decision::Swallow},   // full-width one
        {'9', kNone, "９", 3, 0, Decision::Swallow},   // full-width nine
        {'3', kNone, "٣", 0, 0, Decision::Swallow},    // Arabic-Indic three
        {'7', kNone, "۷", 0, 0, Decision::Swallow},    // extended Arabic-Indic seven
        {'5', kNone, "५", 0, 0, Decision::Swallow},    // Devanagari five
        {'5', kNone, "", 0, 0, Decision::Swallow},     // no text
        {'5', kNone, "55", 0, 0, Decision::Swallow},   // more than one character
        {'1', kNone, "１", 12, 0, Decision::Swallow},  // a full box: silently, no message
        // A layout that types the digit with Shift (AZERTY's top row).
        {'1', kShift, "1", 3, 0, Decision::Pass},
        {'1', kShift, "1", 12, 0, Decision::SwallowTooManyDigits},
    });
}

TEST(NumberKeyFilter, EditingNavigationAndShortcutsPass) {
    ExpectDecisions({
        {8, kNone, "\b", 12, 0, Decision::Pass},        // Backspace on a full box
        {46, kNone, "\x7f", 12, 0, Decision::Pass},     // Delete
        {9, kNone, "\t", 3, 0, Decision::Pass},         // Tab
        {9, kShift, "", 3, 0, Decision::Pass},          // Shift+Tab
        {13, kNone, "\r", 3, 0, Decision::Pass},        // Enter
        {27, kNone, "\x1b", 3, 0, Decision::Pass},      // Esc
        {16, kShift, "", 3, 0, Decision::Pass},         // Shift alone
        {17, kCtrl, "", 3, 0, Decision::Pass},          // Ctrl alone
        {33, kNone, "", 3, 0, Decision::Pass},          // PageUp
        {36, kShift, "", 3, 0, Decision::Pass},         // Shift+Home selects
        {37, kCtrl, "", 3, 0, Decision::Pass},          // Ctrl+Left
        {40, kNone, "", 3, 0, Decision::Pass},          // Down
        {45, kShift, "", 3, 0, Decision::Pass},         // Shift+Insert pastes
        {112, kNone, "", 3, 0, Decision::Pass},         // F1
        {115, kAlt, "", 3, 0, Decision::Pass},          // Alt+F4 closes the window
        {123, kNone, "", 3, 0, Decision::Pass},         // F12
        {'C', kCtrl, "\x03", 12, 0, Decision::Pass},    // copy
        {'V', kCtrl, "\x16", 12, 0, Decision::Pass},    // paste: the checks judge pasted text
        {'X', kCtrl, "\x18", 3, 0, Decision::Pass},     // cut
        {'A', kCtrl, "\x01", 3, 0, Decision::Pass},     // select all
        {'Z', kCtrl, "\x1a", 3, 0, Decision::Pass},     // undo
        {'B', kCtrl, "\x02", 3, 0, Decision::Swallow},  // no other Ctrl letter
        {'5', kCtrl, "5", 12, 0, Decision::Swallow},
    });
}

}  // namespace
