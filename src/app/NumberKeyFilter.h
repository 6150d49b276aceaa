#pragma once

#include <QStringView>

// Decides what a number box does with a key that goes down in it. Keys arrive
// as Windows virtual-key codes (keypad digits already as the main-row digits
// 48 to 57) with the modifier bits of the event layer (app/VirtualKeyCodes.h).
class NumberKeyFilter {
public:
    enum class Decision {
        Pass,                  // the box gets the key
        Swallow,               // the key is dropped silently
        SwallowTooManyDigits,  // dropped, and the too-many-digits message is shown
    };

    // `text` is what the key types. A key types into the box only when its
    // text is one ASCII digit "0" to "9": digits of other scripts (full-width,
    // Arabic-Indic, Devanagari) arrive with the ASCII digits' key codes, so
    // the code alone cannot tell them apart. `textLength` is the box's current
    // length, `selectionLength` the length of the selected text that a typed
    // character would replace.
    static Decision Decide(int virtualKey, int modifiers, QStringView text, int textLength,
                           int selectionLength);

private:
    static bool IsAsciiDigit(QStringView text);
    static bool IsEditingOrNavigationKey(int virtualKey);
    static bool IsClipboardOrUndoShortcut(int virtualKey);
    static Decision DecideDigit(int textLength, int selectionLength);
};
