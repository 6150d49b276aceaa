#pragma once

#include <QAccessibleWidget>
#include <QString>

class QObject;
class QWidget;
class TextDisplay;

// What assistive technology reads from a widget that shows one line of text
// (every TextDisplay: the transparent labels, the digit row's readout): static
// text whose name is what the widget shows, after the widget's own accessible
// name where it has one ("当前号码 000000012360"), so that a reader reviewing
// the window hears the values, not the controls' names. A value whose caption
// is a label of its own ("合计", "耗时") is labelled by it, and the caption is
// the label for it. The text is read from the widget each time, so it always
// matches what the widget shows.
class TextDisplayAccessible final : public QAccessibleWidget {
public:
    // `display` is `widget` seen as a text display.
    TextDisplayAccessible(QWidget* widget, const TextDisplay& display);

    QString text(QAccessible::Text kind) const override;
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
        QAccessible::Relation match) const override;

    // Makes Qt use this interface for the program's text displays; installing
    // it again changes nothing.
    static void Install();
    // Tells assistive technology that the text shown by `widget` changed.
    static void NotifyTextChanged(QWidget& widget);

private:
    static QAccessibleInterface* Create(const QString& className, QObject* object);

    const TextDisplay& display_;
};
