#include "generation/NumberKeyFilter.h"

#include "generation/NumberRules.h"

#include <algorithm>

namespace {

// Windows virtual-key codes used below.
constexpr int kBackspace = 8;
constexpr int kTab = 9;
constexpr int kEnter = 13;
constexpr int kShiftKey = 16;
constexpr int kControlKey = 17;
constexpr int kMenuKey = 18;
constexpr int kPauseKey = 19;
constexpr int kCapsLock = 20;
constexpr int kEscape = 27;
constexpr int kPageUp = 33;  // PageUp, PageDown, End, Home, the four arrows
constexpr int kDown = 40;
constexpr int kInsert = 45;
constexpr int kDelete = 46;
constexpr int kLeftWindows = 91;  // left and right Windows keys, application key
constexpr int kApplications = 93;
constexpr int kF1 = 112;
constexpr int kF12 = 123;
constexpr int kNumLock = 144;
constexpr int kScrollLock = 145;
constexpr int kKeyA = 65;
constexpr int kKeyC = 67;
constexpr int kKeyV = 86;
constexpr int kKeyX = 88;
constexpr int kKeyZ = 90;

bool InRange(int value, int low, int high) {
    return value >= low && value <= high;
}

}  // namespace

NumberKeyFilter::Decision NumberKeyFilter::Decide(int virtualKey, int modifiers, QStringView text,
                                                  int textLength, int selectionLength) {
    if (IsEditingOrNavigationKey(virtualKey)) {
        return Decision::Pass;
    }
    if ((modifiers & kAlt) != 0) {
        // Alt combinations type nothing into the box; they belong to the system.
        return Decision::Pass;
    }
    if ((modifiers & kCtrl) != 0) {
        return IsClipboardOrUndoShortcut(virtualKey) ? Decision::Pass : Decision::Swallow;
    }
    // Main-row and keypad digits alike; Shift+1 types "!" and is swallowed.
    return IsAsciiDigit(text) ? DecideDigit(textLength, selectionLength) : Decision::Swallow;
}

NumberKeyFilter::Decision NumberKeyFilter::DecideDigit(int textLength, int selectionLength) {
    // A typed digit replaces the selection. The clamp keeps a negative or overlong selection from
    // skewing the count; `textLength` must not be negative.
    const int replaced = std::clamp(selectionLength, 0, textLength);
    // With a limit of 12, a box of 12 digits with no selection would reach 13 and is refused; with
    // 3 selected it comes to 10 and passes.
    if (textLength - replaced + 1 > kMaxAccountDigits) {
        return Decision::SwallowTooManyDigits;
    }
    return Decision::Pass;
}

bool NumberKeyFilter::IsAsciiDigit(QStringView text) {
    // The size is tested first because front() needs a character. Full-width digits lie outside
    // the range and fail.
    return text.size() == 1 && text.front() >= u'0' && text.front() <= u'9';
}

bool NumberKeyFilter::IsEditingOrNavigationKey(int virtualKey) {
    switch (virtualKey) {
        case kBackspace:
        case kTab:
        case kEnter:
        case kShiftKey:
        case kControlKey:
        case kMenuKey:
        case kPauseKey:
        case kCapsLock:
        case kEscape:
        case kInsert:
        case kDelete:
        case kNumLock:
        case kScrollLock:
            return true;
        default:
            return InRange(virtualKey, kPageUp, kDown) || InRange(virtualKey, kF1, kF12) ||
                   InRange(virtualKey, kLeftWindows, kApplications);
    }
}

bool NumberKeyFilter::IsClipboardOrUndoShortcut(int virtualKey) {
    switch (virtualKey) {
        case kKeyA:
        case kKeyC:
        case kKeyV:
        case kKeyX:
        case kKeyZ:
            return true;
        default:
            return false;
    }
}
