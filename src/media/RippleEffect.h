#pragma once

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <vector>

class QPainter;

// Water ripples over a picture. A height field of the water surface moves
// with a damped wave equation (two buffers, the previous and the current
// surface); each frame shows the picture refracted by the surface's slope.
// Once attached, the effect advances on its own timer and asks the target
// widget to repaint; when the water has come to rest the timer stops and the
// drawn frame is exactly the picture again, until the next drop.
class RippleEffect : public QObject {
    Q_OBJECT

public:
    explicit RippleEffect(QObject* parent = nullptr);

    void Attach(QWidget* target, const QImage& picture, int frameIntervalMs);
    // Disturbs the water at (x, y) in picture coordinates: a round dent of
    // radius `size` and depth `strength` (a few hundred is a good strength).
    void DropRipple(int x, int y, int size, int strength);
    // Draws the current frame with its top-left corner at (0, 0).
    void Draw(QPainter& painter) const;
    // Stops the timer and releases the picture and the water.
    void Clear();

    bool IsAttached() const { return !picture_.isNull(); }

    // Moves the water on by one frame; the timer calls this.
    void Advance();

private:
    QImage CurrentFrame() const { return still_ ? picture_ : frame_; }
    int Width() const { return picture_.width(); }
    int Height() const { return picture_.height(); }
    void MakeWater();
    void PropagateWave();
    void Refract();
    void SettleIfCalm();

    QPointer<QWidget> target_;
    QImage picture_;
    QImage frame_;
    std::vector<int> previous_;
    std::vector<int> current_;
    QTimer timer_;
    bool still_ = true;
};
