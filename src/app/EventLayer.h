#pragma once

#include "app/EventBinding.h"
#include "app/IdleNotifier.h"

#include <span>

class QObject;
class ShellWindow;

// Connects a window's binding list to the events of the window and its
// controls, and loads windows. Bind is called once per window, after every
// control exists and before the window is loaded, so building the controls
// raises nothing.
class EventLayer {
public:
    EventLayer() = default;

    // Throws std::logic_error when a binding names a missing control or a
    // handler of the wrong shape for its event.
    void Bind(ShellWindow& window, std::span<const EventBinding::Binding> bindings);

    // Raises created, then shows the window centred on the screen. A window
    // that may take the focus is activated.
    static void Load(ShellWindow& window);

    IdleNotifier& Idle() { return idle_; }

private:
    void BindWindowEvent(ShellWindow& window, const EventBinding::Binding& binding);
    static void BindControlEvent(QObject& control, const EventBinding::Binding& binding);

    IdleNotifier idle_;
};
