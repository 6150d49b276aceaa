#pragma once

#include <QAccessibleWidget>
#include <QString>

class QObject;
class QWidget;
class TextDisplay;

// What assistive technology reads from a widget that shows one line of text
// (every TextDisplay: the transparent labels, the digit row's readout): static text whose name is
// the widget's accessible name, or the shown text when it has none; the shown
// text is also its value, and its description when the name is another text,
// so the total reads with its caption before it. The text is read from the widget
// each time, so it always matches what the widget shows.
class TextDisplayAccessible final : public QAccessibleWidget {
public:
    // `display` is `widget` seen as a text display.
    TextDisplayAccessible(QWidget* widget, const TextDisplay& display);

    QString text(QAccessible::Text kind) const override;

    // Makes Qt use this interface for the program's text displays; installing
    // it again changes nothing.
    static void Install();
    // Tells assistive technology that the text shown by `widget` changed.
    static void NotifyTextChanged(QWidget& widget);

private:
    static QAccessibleInterface* Create(const QString& className, QObject* object);

    const TextDisplay& display_;
};
