#include "app/NumberKeyFilter.h"

#include "app/VirtualKeyCodes.h"
#include "generation/NumberRules.h"

#include <algorithm>

namespace {

using namespace VirtualKeyCodes;

bool InRange(int value, int low, int high) {
    return value >= low && value <= high;
}

}  // namespace

NumberKeyFilter::Decision NumberKeyFilter::Decide(int virtualKey, int modifiers, QStringView text,
                                                  int textLength, int selectionLength) {
    if (IsEditingOrNavigationKey(virtualKey)) {
        return Decision::Pass;
    }
    if ((modifiers & kAltBit) != 0) {
        // Alt combinations type nothing into the box; they belong to the system.
        return Decision::Pass;
    }
    if ((modifiers & kCtrlBit) != 0) {
        return IsClipboardOrUndoShortcut(virtualKey) ? Decision::Pass : Decision::Swallow;
    }
    // Main-row and keypad digits alike; Shift+1 types "!" and is swallowed.
    return IsAsciiDigit(text) ? DecideDigit(textLength, selectionLength) : Decision::Swallow;
}

NumberKeyFilter::Decision NumberKeyFilter::DecideDigit(int textLength, int selectionLength) {
    const int replaced = std::clamp(selectionLength, 0, textLength);
    if (textLength - replaced + 1 > kMaxAccountDigits) {
        return Decision::SwallowTooManyDigits;
    }
    return Decision::Pass;
}

bool NumberKeyFilter::IsAsciiDigit(QStringView text) {
    return text.size() == 1 && text.front() >= u'0' && text.front() <= u'9';
}

bool NumberKeyFilter::IsEditingOrNavigationKey(int virtualKey) {
    switch (virtualKey) {
        case kBackspace:
        case kTab:
        case kEnter:
        case kShift:
        case kControl:
        case kAlt:
        case kPause:
        case kCapsLock:
        case kEscape:
        case kInsert:
        case kDelete:
        case kNumLock:
        case kScrollLock:
            return true;
        default:
            // PageUp ... Down: the page keys, End, Home and the four arrows.
            return InRange(virtualKey, kPageUp, kDown) || InRange(virtualKey, kF1, kF12) ||
                   InRange(virtualKey, kLeftWindows, kApplications);
    }
}

bool NumberKeyFilter::IsClipboardOrUndoShortcut(int virtualKey) {
    switch (virtualKey) {
        case kLetterA:
        case kLetterC:
        case kLetterV:
        case kLetterX:
        case kLetterZ:
            return true;
        default:
            return false;
    }
}
