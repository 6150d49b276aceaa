#include "ui/FlatProgressBar.h"

#include <QPainter>

FlatProgressBar::FlatProgressBar(QWidget* parent) : QProgressBar(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    connect(this, &QProgressBar::valueChanged, this, &FlatProgressBar::RepaintWholeBar);
}

QRect FlatProgressBar::Track() const {
    return rect().adjusted(1, 1, -1, -1);
}

QRect FlatProgressBar::FillRect() const {
    const QRect track = Track();
    const qint64 span = qint64{maximum()} - minimum();
    if (span <= 0 || value() <= minimum()) {
        return {track.topLeft(), QSize(0, track.height())};
    }
    // Whole pixels, rounded down: the fill reaches the right edge at the
    // maximum only.
    const qint64 filled = (qint64{value()} - minimum()) * track.width() / span;
    return {track.topLeft(), QSize(static_cast<int>(filled), track.height())};
}

void FlatProgressBar::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.fillRect(rect(), kBorder);
    painter.fillRect(Track(), kTrack);
    painter.fillRect(FillRect(), kFill);
}

void FlatProgressBar::RepaintWholeBar() {
    update();
}
