#include "generation/NumberKeyFilter.h"

#include <gtest/gtest.h>

namespace {

using Decision = NumberKeyFilter::Decision;
constexpr int kNone = 0;
constexpr int kCtrl = NumberKeyFilter::kCtrl;
constexpr int kShift = NumberKeyFilter::kShift;
constexpr int kAlt = NumberKeyFilter::kAlt;

struct KeyCase {
    int key;
    int modifiers;
    int length;
    int selected;
    Decision expected;
};

void ExpectDecisions(std::initializer_list<KeyCase> cases) {
    for (const KeyCase& c : cases) {
        EXPECT_EQ(NumberKeyFilter::Decide(c.key, c.modifiers, c.length, c.selected), c.expected)
            << "key " << c.key << " modifiers " << c.modifiers << " length " << c.length
            << " selected " << c.selected;
    }
}

TEST(NumberKeyFilter, DigitsPassUpToTwelveCharacters) {
    ExpectDecisions({
        {'0', kNone, 0, 0, Decision::Pass},
        {'9', kNone, 11, 0, Decision::Pass},
        {'5', kNone, 12, 0, Decision::SwallowTooManyDigits},
        {'5', kNone, 20, 0, Decision::SwallowTooManyDigits},
        // A selection is replaced by the digit, so it makes room.
        {'5', kNone, 12, 1, Decision::Pass},
        {'5', kNone, 12, 12, Decision::Pass},
        {'5', kNone, 13, 1, Decision::SwallowTooManyDigits},
        // Raw keypad digit codes count as digits too, Shift or not.
        {96, kNone, 0, 0, Decision::Pass},
        {105, kShift, 3, 0, Decision::Pass},
        {105, kNone, 12, 0, Decision::SwallowTooManyDigits},
    });
}

TEST(NumberKeyFilter, PrintableNonDigitsAreSwallowed) {
    ExpectDecisions({
        {'A', kNone, 0, 0, Decision::Swallow},
        {'Z', kShift, 0, 0, Decision::Swallow},
        {' ', kNone, 3, 0, Decision::Swallow},
        {'1', kShift, 3, 0, Decision::Swallow},  // Shift+1 types "!"
        {186, kNone, 3, 0, Decision::Swallow},   // ;:
        {189, kNone, 3, 0, Decision::Swallow},   // -_
        {190, kNone, 3, 0, Decision::Swallow},   // .>
        {192, kNone, 3, 0, Decision::Swallow},   // `~
        {219, kNone, 3, 0, Decision::Swallow},   // [{
        {222, kNone, 3, 0, Decision::Swallow},   // '"
        {106, kNone, 3, 0, Decision::Swallow},   // keypad *
        {109, kNone, 3, 0, Decision::Swallow},   // keypad -
        {110, kNone, 3, 0, Decision::Swallow},   // keypad .
        {111, kNone, 3, 0, Decision::Swallow},   // keypad /
        // A full box swallows a letter silently: only digits draw the message.
        {'A', kNone, 12, 0, Decision::Swallow},
    });
}

TEST(NumberKeyFilter, EditingNavigationAndShortcutsPass) {
    ExpectDecisions({
        {8, kNone, 12, 0, Decision::Pass},      // Backspace on a full box
        {46, kNone, 12, 0, Decision::Pass},     // Delete
        {9, kNone, 3, 0, Decision::Pass},       // Tab
        {9, kShift, 3, 0, Decision::Pass},      // Shift+Tab
        {13, kNone, 3, 0, Decision::Pass},      // Enter
        {27, kNone, 3, 0, Decision::Pass},      // Esc
        {16, kShift, 3, 0, Decision::Pass},     // Shift alone
        {17, kCtrl, 3, 0, Decision::Pass},      // Ctrl alone
        {33, kNone, 3, 0, Decision::Pass},      // PageUp
        {36, kShift, 3, 0, Decision::Pass},     // Shift+Home selects
        {37, kCtrl, 3, 0, Decision::Pass},      // Ctrl+Left
        {40, kNone, 3, 0, Decision::Pass},      // Down
        {45, kShift, 3, 0, Decision::Pass},     // Shift+Insert pastes
        {112, kNone, 3, 0, Decision::Pass},     // F1
        {115, kAlt, 3, 0, Decision::Pass},      // Alt+F4 closes the window
        {123, kNone, 3, 0, Decision::Pass},     // F12
        {'C', kCtrl, 12, 0, Decision::Pass},    // copy
        {'V', kCtrl, 12, 0, Decision::Pass},    // paste: the checks judge pasted text
        {'X', kCtrl, 3, 0, Decision::Pass},     // cut
        {'A', kCtrl, 3, 0, Decision::Pass},     // select all
        {'Z', kCtrl, 3, 0, Decision::Pass},     // undo
        {'B', kCtrl, 3, 0, Decision::Swallow},  // no other Ctrl letter
        {'5', kCtrl, 12, 0, Decision::Swallow},
    });
}

}  // namespace
