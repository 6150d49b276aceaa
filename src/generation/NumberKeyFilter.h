#pragma once

// Decides what a number box does with a key that goes down in it. Keys arrive
// as Windows virtual-key codes (keypad digits already as the main-row digits
// 48 to 57) with the modifier bits of the event layer.
class NumberKeyFilter {
public:
    enum class Decision {
        Pass,                  // the box gets the key
        Swallow,               // the key is dropped silently
        SwallowTooManyDigits,  // dropped, and the too-many-digits message is shown
    };

    static constexpr int kCtrl = 1 << 0;
    static constexpr int kShift = 1 << 1;
    static constexpr int kAlt = 1 << 2;

    // `textLength` is the box's current length, `selectionLength` the length
    // of the selected text that a typed character would replace.
    static Decision Decide(int virtualKey, int modifiers, int textLength, int selectionLength);

private:
    static bool IsDigitKey(int virtualKey);
    static bool IsEditingOrNavigationKey(int virtualKey);
    static bool IsClipboardOrUndoShortcut(int virtualKey);
    static Decision DecideDigit(int modifiers, int textLength, int selectionLength);
};
