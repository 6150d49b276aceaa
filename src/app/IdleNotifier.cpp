#include "app/IdleNotifier.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEvent>

#include <algorithm>

namespace {

const QEvent::Type kIdleCallEvent = static_cast<QEvent::Type>(QEvent::registerEventType());

}  // namespace

IdleNotifier::IdleNotifier(QObject* parent) : QObject(parent) {
    if (auto* dispatcher = QAbstractEventDispatcher::instance()) {
        connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this,
                &IdleNotifier::OnAboutToBlock);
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

void IdleNotifier::OnAboutToBlock() {
    // A handler waiting in a modal loop of its own gets no idle call inside
    // it; a call still posted is the spell going on.
    if (calling_ || callPosted_) {
        return;
    }
    // The loop is back from the call that ended the spell, not from new
    // events: it may wait now. The next time it is about to wait, something
    // has woken it, and the queue has run empty after that.
    if (spellJustEnded_) {
        spellJustEnded_ = false;
        return;
    }
    if (!entries_.empty()) {
        StartSpell();
    }
}

void IdleNotifier::StartSpell() {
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
        spellJustEnded_ = true;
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
