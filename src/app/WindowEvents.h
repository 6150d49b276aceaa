#pragma once

#include "app/EventBinding.h"

#include <QObject>
#include <QTimer>

#include <chrono>

class IdleNotifier;
class ShellWindow;

// The window-level events of one window: created (raised by the loader),
// first activated, idle and about to be destroyed. It lives as a child of
// the window, so the window's handlers go with the window.
class WindowEvents final : public QObject {
    Q_OBJECT
public:
    WindowEvents(ShellWindow& window, IdleNotifier& idle);
    ~WindowEvents() override;
    WindowEvents(const WindowEvents&) = delete;
    WindowEvents& operator=(const WindowEvents&) = delete;

    void SetCreated(EventBinding::Action handler) { created_ = std::move(handler); }
    void SetFirstActivated(EventBinding::Action handler) { firstActivated_ = std::move(handler); }
    void SetAboutToBeDestroyed(EventBinding::Action handler) {
        aboutToBeDestroyed_ = std::move(handler);
    }
    void SetIdle(EventBinding::IdleHandler handler);

    void RaiseCreated();
    // Once per window, however often it is closed.
    void RaiseAboutToBeDestroyed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void RaiseFirstActivated();

    // How long a shown window waits to be activated before it counts as
    // activated all the same.
    static constexpr std::chrono::milliseconds kActivationWait{500};
    QTimer activationWait_;

    ShellWindow& window_;
    IdleNotifier& idle_;
    int idleId_ = 0;
    bool activatedRaised_ = false;
    bool destroyedRaised_ = false;
    EventBinding::Action created_;
    EventBinding::Action firstActivated_;
    EventBinding::Action aboutToBeDestroyed_;
};
