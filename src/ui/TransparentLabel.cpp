/*
 * Draws one line of text over the parent's surface and keeps assistive technology in step with it.
 * SetText stores the text, schedules a repaint, refreshes the description of a tied widget and
 * hands the change to the pacer, which calls Announce to send the notification.
 */
#include "ui/TransparentLabel.h"

#include "ui/TextDisplayAccessible.h"

#include <QPainter>

TransparentLabel::TransparentLabel(QWidget* parent)
    : QWidget(parent), announcements_([this] { Announce(); }) {
    // Neither filled nor opaque: Qt paints the parent beneath the label first.
    setAutoFillBackground(false);
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    setAttribute(Qt::WA_NoSystemBackground, false);
    setFocusPolicy(Qt::NoFocus);
}

void TransparentLabel::SetText(const QString& text) {
    // An unchanged text costs no repaint and no announcement.
    if (text == text_) {
        return;
    }
    text_ = text;
    update();
    // The pointer is a QPointer, so it reads as null once the described widget is destroyed.
    if (described_ != nullptr) {
        described_->setAccessibleDescription(text_);
    }
    announcements_.Changed();
}

void TransparentLabel::SetTextColour(const QColor& colour) {
    colour_ = colour;
    update();
}

void TransparentLabel::TieCaption(TransparentLabel& caption, TransparentLabel& value) {
    // Both directions are set together, because each label reports its own side of the relation.
    caption.captioned_ = &value;
    value.caption_ = &caption;
}

void TransparentLabel::Describe(QWidget& described) {
    described_ = &described;
    described.setAccessibleDescription(text_);
}

void TransparentLabel::PaceAnnouncements(std::chrono::milliseconds interval) {
    announcements_.SetInterval(interval);
}

void TransparentLabel::Announce() {
    TextDisplayAccessible::NotifyTextChanged(*this);
}

void TransparentLabel::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setPen(colour_);
    painter.drawText(rect(), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text_);
}
