#include "ui/PictureBox.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>

PictureBox::PictureBox(QWidget* parent) : QWidget(parent), background_(palette().window().color()) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
    frameTimer_.setSingleShot(true);
    connect(&frameTimer_, &QTimer::timeout, this, &PictureBox::ShowNextFrame);
}

void PictureBox::SetPicture(const QByteArray& imageBytes) {
    ClearPicture();
    QBuffer buffer;
    buffer.setData(imageBytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // The GIF reader hands out whole frames, each already composed over the
    // frames before it, so a frame can be drawn on its own.
    while (reader.canRead()) {
        const int delay = reader.nextImageDelay();
        QImage image = reader.read();
        if (image.isNull()) {
            break;
        }
        frames_.push_back({std::move(image), delay > 0 ? delay : kZeroDelayFrameMs});
    }
    loopsLeft_ = reader.loopCount() == 0 ? -1 : reader.loopCount();
    ScheduleFrame();
    update();
}

void PictureBox::ClearPicture() {
    frameTimer_.stop();
    frames_.clear();
    current_ = 0;
    update();
}

QImage PictureBox::CurrentFrame() const {
    return frames_.empty() ? QImage() : frames_[current_].image;
}

void PictureBox::SetBackgroundColour(const QColor& colour) {
    background_ = colour;
    update();
}

void PictureBox::SetOverlay(Overlay overlay) {
    overlay_ = std::move(overlay);
    update();
}

void PictureBox::ScheduleFrame() {
    if (frames_.size() > 1) {
        frameTimer_.start(frames_[current_].delayMs);
    }
}

void PictureBox::ShowNextFrame() {
    if (current_ + 1 < frames_.size()) {
        ++current_;
    } else if (loopsLeft_ != 0) {
        if (loopsLeft_ > 0) {
            --loopsLeft_;
        }
        current_ = 0;
    } else {
        return;
    }
    update();
    ScheduleFrame();
}

void PictureBox::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.fillRect(rect(), background_);
    if (!frames_.empty()) {
        painter.drawImage(0, 0, frames_[current_].image);
    }
    if (overlay_) {
        overlay_(painter);
    }
}
