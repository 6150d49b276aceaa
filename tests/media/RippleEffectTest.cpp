#include "media/RippleEffect.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPainter>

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

class RippleEffectTest : public testing::Test {
protected:
    void SetUp() override { effect_.Attach(nullptr, picture_, 20); }

    int AdvanceUntilStill() {
        int frames = 0;
        while (!effect_.IsStill() && frames < kMaxFrames) {
            effect_.Advance();
            ++frames;
        }
        return frames;
    }

    QImage picture_ = StripedPicture();
    RippleEffect effect_;
};

TEST_F(RippleEffectTest, StillWaterShowsThePictureAndDoesNotTick) {
    EXPECT_TRUE(effect_.IsAttached());
    EXPECT_TRUE(effect_.IsStill());
    EXPECT_FALSE(effect_.IsTicking());
    EXPECT_EQ(effect_.CurrentFrame(), picture_);
    EXPECT_EQ(Drawn(effect_, picture_.size()), picture_);
}

TEST_F(RippleEffectTest, DropChangesTheFrameAndTheRipplesDieOutToTheExactPicture) {
    effect_.DropRipple(200, 30, 6, 400);
    EXPECT_TRUE(effect_.IsTicking());
    effect_.Advance();
    effect_.Advance();
    EXPECT_NE(effect_.CurrentFrame(), picture_);
    EXPECT_NE(Drawn(effect_, picture_.size()), picture_);

    AdvanceUntilStill();
    ASSERT_TRUE(effect_.IsStill());
    EXPECT_FALSE(effect_.IsTicking());
    EXPECT_EQ(effect_.CurrentFrame(), picture_);
    EXPECT_EQ(Drawn(effect_, picture_.size()), picture_);
}

// Big drops, overlapping drops and drops at or beyond the edges are all
// absorbed and settle.
TEST_F(RippleEffectTest, DropsAnywhereSettle) {
    effect_.DropRipple(0, 0, 30, 2'000);
    effect_.DropRipple(443, 59, 12, -900);
    effect_.DropRipple(-50, 500, 8, 300);
    effect_.DropRipple(222, 30, 40, 3'000);
    effect_.DropRipple(222, 30, 40, 3'000);
    AdvanceUntilStill();
    ASSERT_TRUE(effect_.IsStill());
    EXPECT_EQ(effect_.CurrentFrame(), picture_);
}

TEST_F(RippleEffectTest, OwnTimerMovesTheWaterUntilItRests) {
    effect_.Attach(nullptr, picture_, 1);
    effect_.DropRipple(100, 20, 5, 300);
    QElapsedTimer clock;
    clock.start();
    bool changed = false;
    while (!effect_.IsStill() && clock.elapsed() < 60'000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        changed = changed || effect_.CurrentFrame() != picture_;
    }
    EXPECT_TRUE(changed);
    EXPECT_TRUE(effect_.IsStill());
    EXPECT_FALSE(effect_.IsTicking());
}

TEST_F(RippleEffectTest, ClearStopsTheTimerAndReleasesThePicture) {
    effect_.DropRipple(100, 20, 5, 300);
    ASSERT_TRUE(effect_.IsTicking());
    effect_.Clear();
    EXPECT_FALSE(effect_.IsTicking());
    EXPECT_FALSE(effect_.IsAttached());
    EXPECT_TRUE(effect_.CurrentFrame().isNull());
    effect_.DropRipple(100, 20, 5, 300);  // ignored once cleared
    EXPECT_FALSE(effect_.IsTicking());
    EXPECT_EQ(Drawn(effect_, QSize(4, 4)).pixel(1, 1), qRgb(0, 0, 0));
}

}  // namespace
