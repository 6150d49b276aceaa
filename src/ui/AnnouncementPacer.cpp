/*
 * Paces notices with a single-shot timer: while it runs, changes only set pending_, and its end
 * tells them as one.
 */
#include "ui/AnnouncementPacer.h"

#include <utility>

AnnouncementPacer::AnnouncementPacer(std::function<void()> notify) : notify_(std::move(notify)) {
    interval_.setSingleShot(true);
    interval_.setInterval(0);
    connect(&interval_, &QTimer::timeout, this, &AnnouncementPacer::OnIntervalEnded);
}

void AnnouncementPacer::SetInterval(std::chrono::milliseconds interval) {
    if (interval.count() <= 0) {
        interval_.stop();
        interval_.setInterval(0);
        Flush();
        return;
    }
    interval_.setInterval(interval);
}

void AnnouncementPacer::Changed() {
    if (interval_.interval() == 0) {
        notify_();
        return;
    }
    if (interval_.isActive()) {
        pending_ = true;
        return;
    }
    notify_();
    interval_.start();
}

void AnnouncementPacer::Flush() {
    if (pending_) {
        // Cleared first, so that a change made from within notify_ is not lost.
        pending_ = false;
        notify_();
    }
}

// At 1000 ms, changes at 0, 200 and 700 give notices at 0 and 1000; one at 1300 is told at 2000.
void AnnouncementPacer::OnIntervalEnded() {
    if (pending_) {
        pending_ = false;
        notify_();
        // The next change waits a whole interval after this notice.
        interval_.start();
    }
}
