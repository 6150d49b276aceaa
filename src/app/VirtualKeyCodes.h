#pragma once

// Windows virtual-key codes and the modifier bits of the key-pressed and mouse
// events, as the event layer delivers them and the number boxes read them.
// The keypad's digits, minus, decimal point and divide arrive as the codes of
// the main keys.
namespace VirtualKeyCodes {

inline constexpr int kCtrlBit = 1 << 0;
inline constexpr int kShiftBit = 1 << 1;
inline constexpr int kAltBit = 1 << 2;

inline constexpr int kBackspace = 8;
inline constexpr int kTab = 9;
inline constexpr int kClear = 12;
inline constexpr int kEnter = 13;
inline constexpr int kShift = 16;
inline constexpr int kControl = 17;
inline constexpr int kAlt = 18;
inline constexpr int kPause = 19;
inline constexpr int kCapsLock = 20;
inline constexpr int kEscape = 27;
inline constexpr int kSpace = 32;
inline constexpr int kPageUp = 33;
inline constexpr int kPageDown = 34;
inline constexpr int kEnd = 35;
inline constexpr int kHome = 36;
inline constexpr int kLeft = 37;
inline constexpr int kUp = 38;
inline constexpr int kRight = 39;
inline constexpr int kDown = 40;
inline constexpr int kSelect = 41;
inline constexpr int kPrint = 42;
inline constexpr int kExecute = 43;
inline constexpr int kPrintScreen = 44;
inline constexpr int kInsert = 45;
inline constexpr int kDelete = 46;
inline constexpr int kHelp = 47;
inline constexpr int kDigit0 = 48;   // "0" ... "9": 48 ... 57
inline constexpr int kLetterA = 65;  // "A" ... "Z": 65 ... 90
inline constexpr int kLetterC = 67;
inline constexpr int kLetterV = 86;
inline constexpr int kLetterX = 88;
inline constexpr int kLetterZ = 90;
inline constexpr int kLeftWindows = 91;
inline constexpr int kRightWindows = 92;
inline constexpr int kApplications = 93;
inline constexpr int kSleep = 95;
inline constexpr int kKeypadMultiply = 106;
inline constexpr int kKeypadAdd = 107;
inline constexpr int kF1 = 112;  // F1 ... F24: 112 ... 135
inline constexpr int kF12 = 123;
inline constexpr int kFunctionKeys = 24;
inline constexpr int kNumLock = 144;
inline constexpr int kScrollLock = 145;
inline constexpr int kVolumeMute = 173;
inline constexpr int kVolumeDown = 174;
inline constexpr int kVolumeUp = 175;
inline constexpr int kMediaNext = 176;
inline constexpr int kMediaPrevious = 177;
inline constexpr int kMediaStop = 178;
// The punctuation keys of a US layout, each with its shifted symbol.
inline constexpr int kSemicolon = 186;
inline constexpr int kEquals = 187;
inline constexpr int kComma = 188;
inline constexpr int kMinus = 189;
inline constexpr int kPeriod = 190;
inline constexpr int kSlash = 191;
inline constexpr int kBackquote = 192;
inline constexpr int kOpenBracket = 219;
inline constexpr int kBackslash = 220;
inline constexpr int kCloseBracket = 221;
inline constexpr int kQuote = 222;

}  // namespace VirtualKeyCodes
