#include "ui/TransparentLabel.h"

#include "ui/TextDisplayAccessible.h"

#include <QPainter>

TransparentLabel::TransparentLabel(QWidget* parent) : QWidget(parent) {
    // Neither filled nor opaque: Qt paints the parent beneath the label first.
    setAutoFillBackground(false);
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    setAttribute(Qt::WA_NoSystemBackground, false);
    setFocusPolicy(Qt::NoFocus);
}

void TransparentLabel::SetText(const QString& text) {
    if (text == text_) {
        return;
    }
    text_ = text;
    update();
    TextDisplayAccessible::NotifyTextChanged(*this);
}

void TransparentLabel::SetTextColour(const QColor& colour) {
    colour_ = colour;
    update();
}

void TransparentLabel::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setPen(colour_);
    painter.drawText(rect(), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text_);
}
