#pragma once

#include <QElapsedTimer>
#include <QObject>

#include <functional>
#include <vector>

// Raises idle: when the event queue has run empty, every registered handler
// is called with the milliseconds since then. A handler that returns true is
// called again in the same idle spell; one that returns false is left alone
// until new events have arrived and the queue has run empty again. Any event
// that arrives ends the spell.
//
// The queue running empty is seen through the event dispatcher's aboutToBlock;
// the calls themselves are posted to this object, so an idle spell never
// blocks the event loop.
class IdleNotifier final : public QObject {
    Q_OBJECT
public:
    using Handler = std::function<bool(int msSinceQueueEmpty)>;

    explicit IdleNotifier(QObject* parent = nullptr);
    ~IdleNotifier() override;
    IdleNotifier(const IdleNotifier&) = delete;
    IdleNotifier& operator=(const IdleNotifier&) = delete;

    // Returns an id for Remove.
    int Add(Handler handler);
    void Remove(int id);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void customEvent(QEvent* event) override;

private:
    struct Entry {
        int id;
        Handler handler;
        bool declined;
    };

    void OnQueueEmpty();
    void StartSpell();
    void PostCall();
    void CallHandlers();
    bool CallOne(int id);

    std::vector<Entry> entries_;
    int nextId_ = 1;
    QElapsedTimer spellClock_;
    bool spellActive_ = false;
    bool callPosted_ = false;
    bool eventsSinceSpell_ = true;
    bool calling_ = false;
};
