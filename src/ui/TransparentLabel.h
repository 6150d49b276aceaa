#pragma once

#include "ui/TextDisplay.h"

#include <QColor>
#include <QString>
#include <QWidget>

// One line of text drawn straight onto whatever lies beneath: the label paints
// no background of its own, so Qt repaints the parent's surface under it before
// the text is drawn and a changed text leaves no trace of the old one.
class TransparentLabel final : public QWidget, public TextDisplay {
    Q_OBJECT
public:
    explicit TransparentLabel(QWidget* parent = nullptr);

    void SetText(const QString& text);
    const QString& Text() const { return text_; }
    QString ShownText() const override { return text_; }

    void SetTextColour(const QColor& colour);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString text_;
    QColor colour_{Qt::black};
};
