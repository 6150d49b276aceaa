#pragma once

#include "ui/TextDisplay.h"

#include <QString>
#include <QWidget>

// The number that the twelve digit cells show, as text for assistive
// technology. It lies beneath the cells, paints nothing and takes no mouse or
// keyboard input: a screen reader finds one node with the whole number instead
// of twelve pictures.
class DigitRowReadout final : public QWidget, public TextDisplay {
    Q_OBJECT
public:
    explicit DigitRowReadout(QWidget* parent = nullptr);

    void SetNumberText(const QString& text);
    QString ShownText() const override { return text_; }

private:
    QString text_;
};
