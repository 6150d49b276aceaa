#include "app/IdleNotifier.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <gtest/gtest.h>

#include <vector>

namespace {

// Runs a real event loop (the queue runs empty only in one) for `ms`. The loop
// ends from its timer's event, so the time after is not part of the spell the
// loop was in; the next loop's empty queue follows that event.
void RunLoopFor(int ms) {
    QEventLoop loop;
    QTimer end;
    end.setSingleShot(true);
    QObject::connect(&end, &QTimer::timeout, &loop, &QEventLoop::quit);
    end.start(ms);
    loop.exec();
}

// Counts the events delivered to it.
class CountingReceiver final : public QObject {
public:
    int delivered = 0;

protected:
    void customEvent(QEvent* /*event*/) override { ++delivered; }
};

void PostBurst(CountingReceiver& receiver, int events) {
    for (int i = 0; i < events; ++i) {
        QCoreApplication::postEvent(&receiver, new QEvent(QEvent::User));
    }
}

TEST(IdleNotifierTest, CalledAgainOnlyWhileTheHandlerAsksForIt) {
    IdleNotifier idle;
    std::vector<int> elapsed;
    std::size_t wantedCalls = 5;
    idle.Add([&](int ms) {
        elapsed.push_back(ms);
        return elapsed.size() < wantedCalls;
    });
    RunLoopFor(300);
    EXPECT_EQ(elapsed.size(), 5U) << "asked for five, then left alone while nothing arrives";
    for (std::size_t i = 1; i < elapsed.size(); ++i) {
        EXPECT_GE(elapsed[i], elapsed[i - 1]) << "one spell: time since the queue ran empty";
    }

    // The timer's event that ended the loop arrived after the spell: the
    // queue running empty in the next loop starts a new one.
    wantedCalls = 7;
    RunLoopFor(300);
    EXPECT_EQ(elapsed.size(), 7U);
}

TEST(IdleNotifierTest, OneCallOnceABurstOfEventsIsDeliveredNotOnePerEvent) {
    constexpr int kBurst = 200;
    IdleNotifier idle;
    CountingReceiver receiver;
    std::vector<int> deliveredAtCall;
    idle.Add([&](int) {
        deliveredAtCall.push_back(receiver.delivered);
        return false;
    });
    // One burst waits before the loop runs, the next arrives while it waits;
    // after that nothing arrives, so a loop that kept waking itself up would
    // show as more calls.
    PostBurst(receiver, kBurst);
    QTimer later;
    later.setSingleShot(true);
    QObject::connect(&later, &QTimer::timeout, &receiver,
                     [&receiver] { PostBurst(receiver, kBurst); });
    later.start(50);
    RunLoopFor(300);
    ASSERT_EQ(receiver.delivered, 2 * kBurst);
    EXPECT_EQ(deliveredAtCall, (std::vector<int>{kBurst, 2 * kBurst}))
        << "idle comes when the queue is empty, after every waiting event";
}

TEST(IdleNotifierTest, EachHandlerDeclinesOnItsOwn) {
    IdleNotifier idle;
    int eager = 0;
    int shy = 0;
    idle.Add([&](int) { return ++eager < 10; });
    idle.Add([&](int) {
        ++shy;
        return false;
    });
    RunLoopFor(300);
    EXPECT_EQ(eager, 10);
    EXPECT_EQ(shy, 1) << "declined in this spell, so not asked again while the other one goes on";
}

TEST(IdleNotifierTest, RemovedHandlerIsNotCalled) {
    IdleNotifier idle;
    CountingReceiver receiver;
    int calls = 0;
    const int id = idle.Add([&](int) {
        ++calls;
        return true;
    });
    RunLoopFor(50);
    ASSERT_GT(calls, 0);
    idle.Remove(id);
    const int before = calls;
    PostBurst(receiver, 1);
    RunLoopFor(100);
    EXPECT_EQ(receiver.delivered, 1);
    EXPECT_EQ(calls, before);
}

}  // namespace
