#include "app/IdleNotifier.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// Runs the event loop for `ms` with nothing else going on; the loop ends from
// the timer's own event, before the queue can run empty again.
void StayIdleFor(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Runs a real event loop (the queue can only run empty in one) until `done`
// holds; the handlers under test check it after each call.
class LoopUntil {
public:
    explicit LoopUntil(std::function<bool()> done) : done_(std::move(done)) {}
    void Check() {
        if (done_()) {
            loop_.quit();
        }
    }
    bool Run(int timeoutMs) {
        bool timedOut = false;
        QTimer::singleShot(timeoutMs, &loop_, [&] {
            timedOut = true;
            loop_.quit();
        });
        loop_.exec();
        return !timedOut && done_();
    }

private:
    std::function<bool()> done_;
    QEventLoop loop_;
};

void PostUnrelatedEvent() {
    static QObject receiver;
    QCoreApplication::postEvent(&receiver, new QEvent(QEvent::User));
}

TEST(IdleNotifierTest, CalledAgainOnlyWhileTheHandlerAsksForIt) {
    IdleNotifier idle;
    std::vector<int> elapsed;
    int wantedCalls = 5;
    LoopUntil fiveCalls([&] { return elapsed.size() >= 5U; });
    LoopUntil sixCalls([&] { return elapsed.size() >= 6U; });
    idle.Add([&](int ms) {
        elapsed.push_back(ms);
        fiveCalls.Check();
        sixCalls.Check();
        return static_cast<int>(elapsed.size()) < wantedCalls;
    });
    ASSERT_TRUE(fiveCalls.Run(5000));
    StayIdleFor(300);
    EXPECT_EQ(elapsed.size(), 5U) << "a declining handler is left alone while nothing arrives";
    for (std::size_t i = 1; i < elapsed.size(); ++i) {
        EXPECT_GE(elapsed[i], elapsed[i - 1]) << "one spell: time since the queue ran empty";
    }

    // New events start a new spell.
    wantedCalls = 6;
    PostUnrelatedEvent();
    ASSERT_TRUE(sixCalls.Run(5000));
}

TEST(IdleNotifierTest, RemovedHandlerIsNotCalled) {
    IdleNotifier idle;
    int calls = 0;
    LoopUntil threeCalls([&] { return calls >= 3; });
    const int id = idle.Add([&](int) {
        ++calls;
        threeCalls.Check();
        return true;
    });
    ASSERT_TRUE(threeCalls.Run(5000));
    idle.Remove(id);
    const int before = calls;
    StayIdleFor(100);
    PostUnrelatedEvent();
    StayIdleFor(100);
    EXPECT_EQ(calls, before);
}

TEST(IdleNotifierTest, EachHandlerDeclinesOnItsOwn) {
    IdleNotifier idle;
    int eager = 0;
    int shy = 0;
    LoopUntil tenCalls([&] { return eager >= 10; });
    idle.Add([&](int) {
        ++eager;
        tenCalls.Check();
        return eager < 10;
    });
    idle.Add([&](int) {
        ++shy;
        return false;
    });
    ASSERT_TRUE(tenCalls.Run(5000));
    StayIdleFor(100);
    EXPECT_EQ(eager, 10);
    EXPECT_EQ(shy, 1) << "declined in this spell, so not asked again while the other one goes on";
}

}  // namespace
