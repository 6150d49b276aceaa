#include "ui/AnnouncementPacer.h"

#include <QElapsedTimer>
#include <QTest>

#include <gtest/gtest.h>

#include <chrono>
#include <vector>

namespace {

using std::chrono::milliseconds;

// A pacer whose notices are counted with the time they went out.
class AnnouncementPacerTest : public ::testing::Test {
protected:
    AnnouncementPacerTest() { clock_.start(); }

    std::vector<qint64> sent_;
    QElapsedTimer clock_;
    AnnouncementPacer pacer_{[this] { sent_.push_back(clock_.elapsed()); }};
};

TEST_F(AnnouncementPacerTest, AStreamOfChangesIsToldAtMostOncePerIntervalAndItsLastOneAlways) {
    pacer_.SetInterval(milliseconds{200});
    // Changes every 10 ms for about 700 ms.
    QElapsedTimer stream;
    stream.start();
    while (stream.elapsed() < 700) {
        pacer_.Changed();
        QTest::qWait(10);
    }
    const auto whileStreaming = sent_.size();
    ASSERT_GE(whileStreaming, 1u);
    EXPECT_LE(whileStreaming, 5u) << "about one per 200 ms";
    for (std::size_t i = 1; i < sent_.size(); ++i) {
        EXPECT_GE(sent_[i] - sent_[i - 1], 190) << "notice " << i;
    }
    // The change after the last notice is told when its interval ends, and
    // nothing more after it.
    QTest::qWait(450);
    EXPECT_EQ(sent_.size(), whileStreaming + 1);
    QTest::qWait(300);
    EXPECT_EQ(sent_.size(), whileStreaming + 1);
}

TEST_F(AnnouncementPacerTest, WithoutAnIntervalEveryChangeIsToldAtOnceAndAWaitingOneNow) {
    pacer_.Changed();
    pacer_.Changed();
    EXPECT_EQ(sent_.size(), 2u);

    pacer_.SetInterval(milliseconds{10000});
    pacer_.Changed();
    pacer_.Changed();
    pacer_.Changed();
    EXPECT_EQ(sent_.size(), 3u) << "the first at once, the others waiting";
    pacer_.SetInterval(milliseconds{0});
    EXPECT_EQ(sent_.size(), 4u) << "the waiting change told as one, at once";
    pacer_.Flush();
    EXPECT_EQ(sent_.size(), 4u) << "nothing left waiting";
}

}  // namespace
