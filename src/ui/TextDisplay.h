#pragma once

#include <QString>

// A widget that shows one line of text and tells TextDisplayAccessible when
// it changes. Assistive technology reads the text through this interface, so
// the accessible interface needs to know no widget class.
class TextDisplay {
public:
    virtual ~TextDisplay() = default;

    virtual QString ShownText() const = 0;

protected:
    TextDisplay() = default;
    TextDisplay(const TextDisplay&) = default;
    TextDisplay& operator=(const TextDisplay&) = default;
};
