#pragma once

#include <QObject>
#include <QTimer>

#include <chrono>
#include <functional>

// Tells assistive technology of a display's changes at a pace a listener can
// follow: with an interval set, the first change is told at once and the
// changes that follow within the interval are told as one, when it ends, so
// the last state is always told and never more than one notice goes out per
// interval. Without an interval every change is told at once.
class AnnouncementPacer final : public QObject {
    Q_OBJECT
public:
    explicit AnnouncementPacer(std::function<void()> notify);

    // The pace while a run goes on the dashboard.
    static constexpr std::chrono::milliseconds kRunInterval{1000};

    // 0: every change at once; a change still waiting is told now.
    void SetInterval(std::chrono::milliseconds interval);
    void Changed();
    // A change still waiting is told now.
    void Flush();

private:
    void OnIntervalEnded();

    std::function<void()> notify_;
    QTimer interval_;
    bool pending_ = false;
};
