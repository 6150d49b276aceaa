#pragma once

#include "app/EventBinding.h"
#include "app/IdleNotifier.h"

#include <span>

class ShellWindow;

// Connects a window's binding table to the events of the window and its
// controls, and loads windows. Bind is called once per window, after every
// control exists and before the window is loaded, so building the controls
// raises nothing.
class EventLayer {
public:
    EventLayer() = default;

    void Bind(ShellWindow& window, std::span<const EventBinding::Binding> bindings);

    // Raises created, then shows the window centred on the screen. A window
    // that may take the focus is activated.
    static void Load(ShellWindow& window);

private:
    IdleNotifier idle_;
};
