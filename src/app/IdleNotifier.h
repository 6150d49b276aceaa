#pragma once

#include <QElapsedTimer>
#include <QObject>

#include <functional>
#include <vector>

// Raises idle: when the event queue has run empty, every registered handler
// is called with the milliseconds since then. A handler that returns true is
// called again in the same idle spell; one that returns false is left alone
// until new events have arrived and the queue has run empty again.
//
// The queue running empty is seen through the event dispatcher's aboutToBlock;
// no event is looked at on its way. The calls themselves are posted to this
// object behind every other event, because some dispatchers (GLib's) say
// they are about to wait before they deliver the events already waiting.
// Events that arrive while a handler keeps asking for more are delivered
// between two of its calls: an idle spell never holds up the event loop.
class IdleNotifier final : public QObject {
    Q_OBJECT
public:
    using Handler = std::function<bool(int msSinceQueueEmpty)>;

    explicit IdleNotifier(QObject* parent = nullptr);
    IdleNotifier(const IdleNotifier&) = delete;
    IdleNotifier& operator=(const IdleNotifier&) = delete;

    // Returns an id for Remove.
    int Add(Handler handler);
    void Remove(int id);

protected:
    void customEvent(QEvent* event) override;

private:
    struct Entry {
        int id;
        Handler handler;
        bool declined;
    };

    void OnAboutToBlock();
    void StartSpell();
    void PostCall();
    void CallHandlers();
    bool CallOne(int id);

    std::vector<Entry> entries_;
    int nextId_ = 1;
    QElapsedTimer spellClock_;
    bool callPosted_ = false;
    // The spell has just ended with the call that every handler declined: the
    // next wait of the loop follows that call, not new events.
    bool spellJustEnded_ = false;
    bool calling_ = false;
};
