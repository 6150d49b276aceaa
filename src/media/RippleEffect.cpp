#include "media/RippleEffect.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

namespace {

// Each frame keeps 31/32 of the wave's height; truncation toward zero makes
// every height shrink, so the water always comes to rest.
constexpr int kDampingNumerator = 31;
constexpr int kDampingDenominator = 32;
// Heights below this bend the light by less than a pixel: the water is calm.
constexpr int kCalmHeight = 4;
// Slope to pixel offset: offset = slope >> kRefractionShift.
constexpr int kRefractionShift = 3;
// Slope to brightness: a slope lights or shades the pixel a little.
constexpr int kShadingShift = 2;

int Clamp(int value, int low, int high) {
    return std::clamp(value, low, high);
}

QRgb Shade(QRgb pixel, int light) {
    return qRgba(Clamp(qRed(pixel) + light, 0, 255), Clamp(qGreen(pixel) + light, 0, 255),
                 Clamp(qBlue(pixel) + light, 0, 255), qAlpha(pixel));
}

}  // namespace

RippleEffect::RippleEffect(QObject* parent) : QObject(parent) {
    connect(&timer_, &QTimer::timeout, this, &RippleEffect::Advance);
}

void RippleEffect::Attach(QWidget* target, const QImage& picture, int frameIntervalMs) {
    Clear();
    target_ = target;
    // The water, and the picture in the format the refraction reads, are made
    // when the first ripple drops: a picture nobody touches costs nothing.
    picture_ = picture;
    timer_.setInterval(std::max(1, frameIntervalMs));
}

void RippleEffect::MakeWater() {
    if (!current_.empty()) {
        return;
    }
    picture_ = picture_.convertToFormat(QImage::Format_ARGB32);
    frame_ = picture_;
    const auto cells = static_cast<std::size_t>(Width()) * static_cast<std::size_t>(Height());
    previous_.assign(cells, 0);
    current_.assign(cells, 0);
}

void RippleEffect::DropRipple(int x, int y, int size, int strength) {
    if (!IsAttached() || size <= 0 || strength == 0) {
        return;
    }
    MakeWater();
    const int radius = size;
    for (int dy = -radius; dy <= radius; ++dy) {
        for (int dx = -radius; dx <= radius; ++dx) {
            const int px = x + dx;
            const int py = y + dy;
            const double distance = std::hypot(dx, dy);
            if (px < 1 || py < 1 || px >= Width() - 1 || py >= Height() - 1 || distance > radius) {
                continue;
            }
            // A smooth dent: full depth at the centre, none at the rim.
            const double depth = (1.0 + std::cos(std::numbers::pi * distance / radius)) / 2.0;
            current_[static_cast<std::size_t>(py) * static_cast<std::size_t>(Width()) +
                     static_cast<std::size_t>(px)] += static_cast<int>(strength * depth);
        }
    }
    still_ = false;
    if (!timer_.isActive()) {
        timer_.start();
    }
}

void RippleEffect::Draw(QPainter& painter) const {
    if (IsAttached()) {
        painter.drawImage(0, 0, CurrentFrame());
    }
}

void RippleEffect::Clear() {
    timer_.stop();
    target_.clear();
    picture_ = QImage();
    frame_ = QImage();
    previous_.clear();
    current_.clear();
    still_ = true;
}

void RippleEffect::Advance() {
    if (!IsAttached() || still_) {
        timer_.stop();
        return;
    }
    PropagateWave();
    SettleIfCalm();
    if (still_) {
        timer_.stop();
    } else {
        Refract();
    }
    if (target_) {
        target_->update();
    }
}

// The classic two-buffer wave: the new height is half the sum of the four
// neighbours minus the height of one frame before, then damped. The border
// rows and columns stay at rest.
void RippleEffect::PropagateWave() {
    const int w = Width();
    for (int y = 1; y < Height() - 1; ++y) {
        for (int x = 1; x < w - 1; ++x) {
            const std::size_t i = static_cast<std::size_t>(y) * static_cast<std::size_t>(w) +
                                  static_cast<std::size_t>(x);
            const int sum = current_[i - 1] + current_[i + 1] +
                            current_[i - static_cast<std::size_t>(w)] +
                            current_[i + static_cast<std::size_t>(w)];
            const int next = sum / 2 - previous_[i];
            previous_[i] = next * kDampingNumerator / kDampingDenominator;
        }
    }
    std::swap(previous_, current_);
}

void RippleEffect::SettleIfCalm() {
    const bool calm = std::all_of(current_.begin(), current_.end(),
                                  [](int h) { return std::abs(h) < kCalmHeight; });
    if (calm) {
        std::fill(previous_.begin(), previous_.end(), 0);
        std::fill(current_.begin(), current_.end(), 0);
        still_ = true;
    }
}

// Each pixel shows the picture pixel that the surface's slope bends the light
// to, lit or shaded by the slope.
void RippleEffect::Refract() {
    const int w = Width();
    const int h = Height();
    for (int y = 0; y < h; ++y) {
        auto* out = reinterpret_cast<QRgb*>(frame_.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const std::size_t i = static_cast<std::size_t>(y) * static_cast<std::size_t>(w) +
                                  static_cast<std::size_t>(x);
            const int slopeX = (x > 0 && x < w - 1) ? current_[i - 1] - current_[i + 1] : 0;
            const int slopeY = (y > 0 && y < h - 1) ? current_[i - static_cast<std::size_t>(w)] -
                                                          current_[i + static_cast<std::size_t>(w)]
                                                    : 0;
            const int sx = Clamp(x + (slopeX >> kRefractionShift), 0, w - 1);
            const int sy = Clamp(y + (slopeY >> kRefractionShift), 0, h - 1);
            const QRgb source = reinterpret_cast<const QRgb*>(picture_.constScanLine(sy))[sx];
            out[x] = Shade(source, slopeX >> kShadingShift);
        }
    }
}
