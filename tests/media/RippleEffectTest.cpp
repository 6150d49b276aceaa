#include "media/RippleEffect.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPainter>
#include <QTest>
#include <QWidget>

namespace {

constexpr int kMaxFrames = 20'000;

// A picture with detail everywhere, so any displacement shows.
QImage StripedPicture() {
    QImage picture(444, 60, QImage::Format_ARGB32);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            picture.setPixel(x, y, qRgb((x * 7) % 256, (y * 13) % 256, ((x ^ y) * 5) % 256));
        }
    }
    return picture;
}

QImage Drawn(const RippleEffect& effect, QSize size) {
    QImage canvas(size, QImage::Format_ARGB32);
    canvas.fill(Qt::black);
    QPainter painter(&canvas);
    effect.Draw(painter);
    return canvas;
}

// The widget the effect draws on, shown, counting the repaints it is asked
// for.
class Canvas : public QWidget {
public:
    Canvas() {
        resize(444, 60);
        show();
    }
    int Paints() const { return paints_; }

protected:
    void paintEvent(QPaintEvent* /*event*/) override { ++paints_; }

private:
    int paints_ = 0;
};

// True once the canvas is on screen and has had its first paint.
bool Shown(Canvas& canvas) {
    return QTest::qWaitForWindowExposed(&canvas) &&
           QTest::qWaitFor([&] { return canvas.Paints() > 0; });
}

// Lets the event loop run for a while; true when the canvas was not repainted.
bool StaysUnpainted(const Canvas& canvas) {
    const int before = canvas.Paints();
    QTest::qWait(100);
    return canvas.Paints() == before;
}

class RippleEffectTest : public testing::Test {
protected:
    void SetUp() override { effect_.Attach(nullptr, picture_, 20); }

    QImage Frame() const { return Drawn(effect_, picture_.size()); }

    // Advances until the drawn frame is the picture again, then some more:
    // water at rest stays at rest. Returns the frames it took to settle.
    int AdvanceUntilStill() {
        int frames = 0;
        do {
            effect_.Advance();
            ++frames;
        } while (Frame() != picture_ && frames < kMaxFrames);
        for (int more = 0; more < 30; ++more) {
            effect_.Advance();
            EXPECT_EQ(Frame(), picture_) << "moved again " << more << " frames after resting";
        }
        return frames;
    }

    QImage picture_ = StripedPicture();
    RippleEffect effect_;
};

TEST_F(RippleEffectTest, StillWaterShowsThePictureAndAsksForNoRepaint) {
    Canvas canvas;
    ASSERT_TRUE(Shown(canvas));
    effect_.Attach(&canvas, picture_, 1);
    EXPECT_TRUE(effect_.IsAttached());
    EXPECT_EQ(Frame(), picture_);
    EXPECT_TRUE(StaysUnpainted(canvas));
}

TEST_F(RippleEffectTest, DropChangesTheFrameAndTheRipplesDieOutToTheExactPicture) {
    effect_.DropRipple(200, 30, 6, 400);
    effect_.Advance();
    effect_.Advance();
    EXPECT_NE(Frame(), picture_);
    EXPECT_LT(AdvanceUntilStill(), kMaxFrames);
    EXPECT_EQ(Frame(), picture_);
}

// Big drops, overlapping drops and drops at or beyond the edges are all
// absorbed and settle.
TEST_F(RippleEffectTest, DropsAnywhereSettle) {
    effect_.DropRipple(0, 0, 30, 2'000);
    effect_.DropRipple(443, 59, 12, -900);
    effect_.DropRipple(-50, 500, 8, 300);
    effect_.DropRipple(222, 30, 40, 3'000);
    effect_.DropRipple(222, 30, 40, 3'000);
    EXPECT_LT(AdvanceUntilStill(), kMaxFrames);
    EXPECT_EQ(Frame(), picture_);
}

// Nothing but the effect's own timer moves the water and repaints the
// target, until the water rests; then the repaints stop.
TEST_F(RippleEffectTest, OwnTimerMovesTheWaterUntilItRests) {
    Canvas canvas;
    ASSERT_TRUE(Shown(canvas));
    effect_.Attach(&canvas, picture_, 1);
    effect_.DropRipple(100, 20, 5, 300);
    const int paintsBefore = canvas.Paints();
    QElapsedTimer clock;
    clock.start();
    bool changed = false;
    while (!(changed && Frame() == picture_) && clock.elapsed() < 60'000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        changed = changed || Frame() != picture_;
    }
    EXPECT_TRUE(changed);
    EXPECT_GT(canvas.Paints(), paintsBefore);
    EXPECT_EQ(Frame(), picture_);
    EXPECT_TRUE(StaysUnpainted(canvas));
}

TEST_F(RippleEffectTest, ClearStopsTheWaterAndReleasesThePicture) {
    Canvas canvas;
    ASSERT_TRUE(Shown(canvas));
    effect_.Attach(&canvas, picture_, 1);
    effect_.DropRipple(100, 20, 5, 300);
    effect_.Clear();
    EXPECT_FALSE(effect_.IsAttached());
    EXPECT_TRUE(StaysUnpainted(canvas));
    effect_.DropRipple(100, 20, 5, 300);  // ignored once cleared
    EXPECT_TRUE(StaysUnpainted(canvas));
    EXPECT_EQ(Drawn(effect_, QSize(4, 4)).pixel(1, 1), qRgb(0, 0, 0));
}

}  // namespace
