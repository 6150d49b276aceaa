/*
 * Keeps two figures in step: position_, which the fill shows at once, and value(), which follows
 * at the pacer's rate. SetPosition repaints and tells the pacer; Announce then calls setValue,
 * whose signal returns through OnValueChanged. A direct setValue takes that last path too, so the
 * fill follows it.
 */
#include "ui/FlatProgressBar.h"

#include <QPainter>

#include <algorithm>

FlatProgressBar::FlatProgressBar(QWidget* parent)
    : QProgressBar(parent), position_(value()), announcements_([this] { Announce(); }) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    connect(this, &QProgressBar::valueChanged, this, &FlatProgressBar::OnValueChanged);
}

void FlatProgressBar::SetPosition(int position) {
    const int kept = std::clamp(position, minimum(), maximum());
    if (kept == position_) {
        return;
    }
    position_ = kept;
    update();
    announcements_.Changed();
}

void FlatProgressBar::PaceAnnouncements(std::chrono::milliseconds interval) {
    announcements_.SetInterval(interval);
}

void FlatProgressBar::Announce() {
    setValue(position_);
}

void FlatProgressBar::OnValueChanged(int value) {
    position_ = value;
    update();
}

QRect FlatProgressBar::Track() const {
    return rect().adjusted(1, 1, -1, -1);
}

QRect FlatProgressBar::FillRect() const {
    const QRect track = Track();
    const qint64 span = qint64{maximum()} - minimum();
    // An equal range would divide by zero, and a new QProgressBar stands at -1, below its minimum.
    if (span <= 0 || position_ <= minimum()) {
        return {track.topLeft(), QSize(0, track.height())};
    }
    // Whole pixels, rounded down: the fill reaches the right edge at the
    // maximum only.
    const qint64 filled = (qint64{position_} - minimum()) * track.width() / span;
    return {track.topLeft(), QSize(static_cast<int>(filled), track.height())};
}

void FlatProgressBar::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.fillRect(rect(), kBorder);
    painter.fillRect(Track(), kTrack);
    painter.fillRect(FillRect(), kFill);
}
