#pragma once

#include <QByteArray>
#include <QColor>
#include <QElapsedTimer>
#include <QImage>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <vector>

class QPainter;

// A borderless box that shows a picture held in memory at its natural size
// from the top-left corner, over its background colour. Animated pictures
// play; a GIF frame whose stored delay is 0 stays for 50 ms, and each frame
// falls due at a fixed time from the start of the animation.
class PictureBox final : public QWidget {
    Q_OBJECT
public:
    // Draws over the picture, e.g. an effect that animates the picture.
    using Overlay = std::function<void(QPainter&)>;

    explicit PictureBox(QWidget* parent = nullptr);

    // Decodes `imageBytes` (any format Qt reads) and shows it; bytes that do not
    // decode leave the box empty.
    void SetPicture(const QByteArray& imageBytes);
    // Shows `still`, a picture of one frame that is already decoded.
    void SetPicture(const QImage& still);
    void ClearPicture();
    // The frame shown now; a null image when the box is empty.
    QImage CurrentFrame() const;

    void SetBackgroundColour(const QColor& colour);

    void SetOverlay(Overlay overlay);

    static constexpr int kZeroDelayFrameMs = 50;
    static constexpr int kMsPerGifDelayUnit = 10;

Q_SIGNALS:
    // An animated picture moved on to the frame `index`.
    void frameChanged(int index);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Frame {
        QImage image;
        int delayMs;
    };

    void UseStoredGifDelays(const QByteArray& imageBytes);
    void StartAnimation();
    void ShowNextFrame();
    void ScheduleNextFrame();

    std::vector<Frame> frames_;
    std::size_t current_ = 0;
    int loopsLeft_ = -1;  // -1: forever
    QTimer frameTimer_;
    QElapsedTimer animationClock_;
    qint64 nextFrameDueMs_ = 0;  // since the animation started
    QColor background_;
    Overlay overlay_;
};
