#include "app/WindowEvents.h"

#include "app/IdleNotifier.h"
#include "ui/ShellWindow.h"

#include <QEvent>

WindowEvents::WindowEvents(ShellWindow& window, IdleNotifier& idle)
    : QObject(&window), window_(window), idle_(idle) {
    setObjectName(QStringLiteral("WindowEvents"));
    window.installEventFilter(this);
    activationWait_.setSingleShot(true);
    activationWait_.setInterval(kActivationWait);
    connect(&activationWait_, &QTimer::timeout, this, &WindowEvents::RaiseFirstActivated);
    connect(&window, &ShellWindow::closeGranted, this, &WindowEvents::RaiseAboutToBeDestroyed);
}

WindowEvents::~WindowEvents() {
    if (idleId_ != 0) {
        idle_.Remove(idleId_);
    }
}

void WindowEvents::SetIdle(EventBinding::IdleHandler handler) {
    if (idleId_ != 0) {
        idle_.Remove(idleId_);
    }
    idleId_ = idle_.Add(std::move(handler));
}

void WindowEvents::RaiseCreated() {
    if (created_) {
        created_();
    }
}

void WindowEvents::RaiseAboutToBeDestroyed() {
    if (destroyedRaised_) {
        return;
    }
    destroyedRaised_ = true;
    // No idle call reaches a window that is going away.
    if (idleId_ != 0) {
        idle_.Remove(idleId_);
        idleId_ = 0;
    }
    if (aboutToBeDestroyed_) {
        aboutToBeDestroyed_();
    }
}

bool WindowEvents::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &window_) {
        return false;
    }
    if (event->type() == QEvent::WindowActivate ||
        // A window inside an outer frame learns of the frame's activation.
        (event->type() == QEvent::ActivationChange && window_.isActiveWindow())) {
        RaiseFirstActivated();
    } else if (event->type() == QEvent::Show && !activatedRaised_) {
        // Where nothing activates windows (a Wayland compositor without an
        // input seat), a window on screen is as active as it will be.
        activationWait_.start();
    }
    return false;
}

void WindowEvents::RaiseFirstActivated() {
    if (activatedRaised_ || destroyedRaised_) {
        return;
    }
    activatedRaised_ = true;
    if (firstActivated_) {
        firstActivated_();
    }
}
