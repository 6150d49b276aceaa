#pragma once

#include <QString>

#include <algorithm>

// True when `text` holds at least one CJK unified ideograph: a text that Qt
// shows in English has none.
inline bool HasChineseCharacter(const QString& text) {
    return std::any_of(text.cbegin(), text.cend(),
                       [](QChar c) { return c.unicode() >= 0x4E00 && c.unicode() <= 0x9FFF; });
}
