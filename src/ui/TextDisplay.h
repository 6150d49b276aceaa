#pragma once

#include <QString>

class QWidget;

// A widget that shows one line of text and tells TextDisplayAccessible when
// it changes. Assistive technology reads the text through this interface, so
// the accessible interface needs to know no widget class.
class TextDisplay {
public:
    virtual ~TextDisplay() = default;

    virtual QString ShownText() const = 0;
    // The label whose text names this display (the caption before a value),
    // or nullptr.
    virtual QWidget* CaptionLabel() const { return nullptr; }
    // The display that this one names when it is a caption, or nullptr.
    virtual QWidget* CaptionedDisplay() const { return nullptr; }

protected:
    TextDisplay() = default;
    TextDisplay(const TextDisplay&) = default;
    TextDisplay& operator=(const TextDisplay&) = default;
};
