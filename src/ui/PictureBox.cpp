#include "ui/PictureBox.h"

#include "media/GifFrameDelays.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>

#include <algorithm>

namespace {

// How far behind its schedule an animation may fall and still catch up.
constexpr qint64 kMaxCatchUpMs = 1000;

}  // namespace

PictureBox::PictureBox(QWidget* parent) : QWidget(parent), background_(palette().window().color()) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
    frameTimer_.setSingleShot(true);
    // A coarse timer may fire a twentieth of its interval early or late;
    // frames of 50 ms keep their pace only with a precise one.
    frameTimer_.setTimerType(Qt::PreciseTimer);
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
    UseStoredGifDelays(imageBytes);
    loopsLeft_ = reader.loopCount() == 0 ? -1 : reader.loopCount();
    StartAnimation();
    update();
}

void PictureBox::SetPicture(const QImage& still) {
    ClearPicture();
    if (!still.isNull()) {
        frames_.push_back({still, kZeroDelayFrameMs});
    }
    loopsLeft_ = 0;
    update();
}

void PictureBox::UseStoredGifDelays(const QByteArray& imageBytes) {
    // The reader reports a stored delay of 0 as 100 ms; the file's own values
    // tell such frames apart from frames that really ask for 100 ms.
    const std::vector<int> stored = GifFrameDelays(imageBytes);
    if (stored.size() != frames_.size()) {
        return;
    }
    for (std::size_t i = 0; i < frames_.size(); ++i) {
        frames_[i].delayMs = stored[i] > 0 ? stored[i] * kMsPerGifDelayUnit : kZeroDelayFrameMs;
    }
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

void PictureBox::StartAnimation() {
    if (frames_.size() > 1) {
        animationClock_.start();
        nextFrameDueMs_ = 0;
        ScheduleNextFrame();
    }
}

void PictureBox::ScheduleNextFrame() {
    // Each frame falls due a fixed time after the one before it, counted from
    // the start of the animation, so a late tick does not delay the frames
    // after it: they follow quickly until the animation is back on time. After
    // a long hold-up the animation goes on from now instead.
    const qint64 now = animationClock_.elapsed();
    nextFrameDueMs_ = std::max(nextFrameDueMs_, now - kMaxCatchUpMs) + frames_[current_].delayMs;
    frameTimer_.start(static_cast<int>(std::max<qint64>(nextFrameDueMs_ - now, 0)));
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
    Q_EMIT frameChanged(static_cast<int>(current_));
    ScheduleNextFrame();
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
