#include "app/IdleNotifier.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEvent>

#include <algorithm>

namespace {

const QEvent::Type kIdleCallEvent = static_cast<QEvent::Type>(QEvent::registerEventType());

// Notifications that Qt sends while objects are made, moved or deleted; they
// are bookkeeping of the object tree, not events arriving from outside.
bool IsObjectTreeNotice(QEvent::Type type) {
    switch (type) {
        case QEvent::ChildAdded:
        case QEvent::ChildPolished:
        case QEvent::ChildRemoved:
        case QEvent::ParentAboutToChange:
        case QEvent::ParentChange:
        case QEvent::DynamicPropertyChange:
        case QEvent::ThreadChange:
            return true;
        default:
            return false;
    }
}

}  // namespace

IdleNotifier::IdleNotifier(QObject* parent) : QObject(parent) {
    // Every event of the thread passes here first, so that an arriving event
    // can end the idle spell.
    QCoreApplication::instance()->installEventFilter(this);
    if (auto* dispatcher = QAbstractEventDispatcher::instance()) {
        connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this,
                &IdleNotifier::OnQueueEmpty);
    }
}

IdleNotifier::~IdleNotifier() {
    if (auto* app = QCoreApplication::instance()) {
        app->removeEventFilter(this);
    }
}

int IdleNotifier::Add(Handler handler) {
    const int id = nextId_++;
    entries_.push_back({id, std::move(handler), false});
    return id;
}

void IdleNotifier::Remove(int id) {
    std::erase_if(entries_, [id](const Entry& entry) { return entry.id == id; });
}

bool IdleNotifier::eventFilter(QObject* watched, QEvent* event) {
    // Events that a handler sends while it runs belong to its own work.
    if (watched != this && !calling_ && !IsObjectTreeNotice(event->type())) {
        eventsSinceSpell_ = true;
    }
    return false;
}

void IdleNotifier::OnQueueEmpty() {
    if (callPosted_ || spellActive_ || !eventsSinceSpell_ || entries_.empty()) {
        return;
    }
    StartSpell();
}

void IdleNotifier::StartSpell() {
    spellActive_ = true;
    eventsSinceSpell_ = false;
    spellClock_.start();
    for (Entry& entry : entries_) {
        entry.declined = false;
    }
    PostCall();
}

void IdleNotifier::PostCall() {
    callPosted_ = true;
    QCoreApplication::postEvent(this, new QEvent(kIdleCallEvent), Qt::LowEventPriority);
}

void IdleNotifier::customEvent(QEvent* event) {
    if (event->type() != kIdleCallEvent) {
        return;
    }
    callPosted_ = false;
    if (eventsSinceSpell_) {
        // Something arrived: this spell is over; the next empty queue starts one.
        spellActive_ = false;
        return;
    }
    CallHandlers();
}

void IdleNotifier::CallHandlers() {
    std::vector<int> ids;
    for (const Entry& entry : entries_) {
        if (!entry.declined) {
            ids.push_back(entry.id);
        }
    }
    bool anyWantsMore = false;
    for (const int id : ids) {
        anyWantsMore = CallOne(id) || anyWantsMore;
    }
    if (anyWantsMore) {
        PostCall();
    } else {
        spellActive_ = false;
    }
}

bool IdleNotifier::CallOne(int id) {
    const auto found =
        std::ranges::find_if(entries_, [id](const Entry& entry) { return entry.id == id; });
    if (found == entries_.end()) {
        return false;
    }
    const Handler handler = found->handler;
    calling_ = true;
    const bool wantsMore = handler(static_cast<int>(spellClock_.elapsed()));
    calling_ = false;
    // The handler may have removed entries; look the entry up again.
    const auto again =
        std::ranges::find_if(entries_, [id](const Entry& entry) { return entry.id == id; });
    if (again != entries_.end() && !wantsMore) {
        again->declined = true;
    }
    return wantsMore && again != entries_.end();
}
