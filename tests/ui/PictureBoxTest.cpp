#include "GifBuilder.h"
#include "media/MediaAssets.h"
#include "ui/LoadingSplash.h"
#include "ui/PictureBox.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QEventLoop>
#include <QImage>
#include <QTimer>
#include <QtTest/QTest>

#include <algorithm>
#include <map>
#include <vector>

namespace {

struct FrameChange {
    int index;
    qint64 atMs;  // since the picture was set
};

// Plays `gif` in a box until `changes` frame changes have happened.
std::vector<FrameChange> PlayFor(const QByteArray& gif, std::size_t changes) {
    PictureBox box;
    std::vector<FrameChange> seen;
    QElapsedTimer clock;
    QEventLoop loop;
    QObject::connect(&box, &PictureBox::frameChanged, &box, [&](int index) {
        seen.push_back({index, clock.elapsed()});
        if (seen.size() == changes) {
            loop.quit();
        }
    });
    QTimer giveUp;
    giveUp.setSingleShot(true);
    QObject::connect(&giveUp, &QTimer::timeout, &loop, &QEventLoop::quit);
    giveUp.start(20000);
    clock.start();
    box.SetPicture(gif);
    loop.exec();
    return seen;
}

// A frame is never shown before its time: frames fall due at fixed times from
// the start of the animation, each its stored delay after the one before.
TEST(PictureBoxAnimation, FramesKeepTheDelaysStoredInTheFile) {
    // Delays 0 (shown for 50 ms), 7 and 20 hundredths; Qt's reader alone
    // would make the first 100 ms.
    const QByteArray gif = GifBuilder().Loop().Frame(0).Frame(7, 1).Frame(20).Finish();
    const std::vector<int> shownMs = {50, 70, 200};
    constexpr int kPasses = 5;
    const std::vector<FrameChange> seen = PlayFor(gif, kPasses * shownMs.size());
    ASSERT_EQ(seen.size(), kPasses * shownMs.size());

    qint64 due = 0;
    std::map<int, std::vector<qint64>> durations;  // by frame index
    qint64 previousAt = 0;
    for (std::size_t i = 0; i < seen.size(); ++i) {
        const int leaving = static_cast<int>(i % shownMs.size());
        EXPECT_EQ(seen[i].index, (leaving + 1) % static_cast<int>(shownMs.size()));
        due += shownMs[static_cast<std::size_t>(leaving)];
        EXPECT_GE(seen[i].atMs, due - 1) << "change " << i << " came early";
        durations[leaving].push_back(seen[i].atMs - previousAt);
        previousAt = seen[i].atMs;
    }
    // On average over the passes each frame stays for its own time; a late
    // change lengthens one frame and shortens the next by as much.
    for (const auto& [frame, times] : durations) {
        qint64 sum = 0;
        for (const qint64 t : times) {
            sum += t;
        }
        const double mean = static_cast<double>(sum) / static_cast<double>(times.size());
        EXPECT_NEAR(mean, shownMs[static_cast<std::size_t>(frame)], 15.0) << "frame " << frame;
    }
}

// The loading picture as the splash plays it: the cells of the track turn
// orange one by one at 50 ms a frame, and all sixteen are orange before the
// splash's timer ticks for the first time (the tick that closes it).
class SplashAnimationTest : public testing::Test {
protected:
    static bool IsOrange(QRgb pixel) {
        // Deep orange below, light orange in the glossy upper half of a cell.
        return qRed(pixel) > 200 && qRed(pixel) - qBlue(pixel) > 100 &&
               qGreen(pixel) < qRed(pixel) - 30;
    }

    // The number of separate orange spots along row `y`.
    static int OrangeRuns(const QImage& image, int y) {
        int runs = 0;
        bool inside = false;
        for (int x = 0; x < image.width(); ++x) {
            const bool orange = IsOrange(image.pixel(x, y));
            runs += orange && !inside ? 1 : 0;
            inside = orange;
        }
        return runs;
    }

    // The row through the most orange spots of `image`.
    static int CellRow(const QImage& image) {
        int best = 0;
        for (int y = 0; y < image.height(); ++y) {
            if (OrangeRuns(image, y) > OrangeRuns(image, best)) {
                best = y;
            }
        }
        return best;
    }
};

struct SplashShot {
    int index;
    qint64 atMs;  // since the splash was made
    QImage image;
};

TEST_F(SplashAnimationTest, CellsTurnOrangeEveryFiftyMsAndAllBeforeTheFirstTick) {
    QElapsedTimer clock;
    clock.start();
    LoadingSplash splash;
    splash.show();
    std::vector<SplashShot> shots;
    QObject::connect(splash.Controls().picture, &PictureBox::frameChanged, &splash, [&](int index) {
        shots.push_back({index, clock.elapsed(), splash.grab().toImage()});
    });
    qint64 tickAtMs = -1;
    QObject::connect(splash.Controls().timer, &QTimer::timeout, &splash, [&] {
        if (tickAtMs < 0) {
            tickAtMs = clock.elapsed();
        }
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return tickAtMs >= 0; }, 5000));

    std::vector<SplashShot> beforeTick;
    std::copy_if(shots.begin(), shots.end(), std::back_inserter(beforeTick),
                 [&](const SplashShot& shot) { return shot.atMs <= tickAtMs; });
    ASSERT_GE(beforeTick.size(), 16u)
        << "the splash closes after " << beforeTick.size() << " of 16 cells";
    const int row = CellRow(beforeTick[15].image);
    for (std::size_t i = 0; i < 16; ++i) {
        const SplashShot& shot = beforeTick[i];
        const int frame = static_cast<int>(i) + 1;
        EXPECT_EQ(shot.index, frame);
        EXPECT_EQ(OrangeRuns(shot.image, row), frame) << "frame " << frame;
        EXPECT_GE(shot.atMs, frame * PictureBox::kZeroDelayFrameMs - 1) << "frame " << frame;
    }
    // The pass starts over with every cell blue.
    if (beforeTick.size() > 16) {
        EXPECT_EQ(beforeTick[16].index, 0);
        EXPECT_EQ(OrangeRuns(beforeTick[16].image, row), 0);
    }
}

}  // namespace
