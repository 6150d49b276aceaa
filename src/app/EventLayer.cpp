/*
 * Attaches a window's binding rows and then shows the window. Bind creates the window's
 * WindowEvents on first use and Load looks the same object up among the window's direct children,
 * so without an earlier Bind no created handler runs.
 */
#include "app/EventLayer.h"

#include "app/WindowEvents.h"
#include "ui/ShellWindow.h"

namespace {

WindowEvents* FindWindowEvents(ShellWindow& window) {
    return window.findChild<WindowEvents*>(QString(), Qt::FindDirectChildrenOnly);
}

}  // namespace

// The window owns its WindowEvents as a Qt child, which the analyzer cannot see.
// NOLINTBEGIN(clang-analyzer-cplusplus.NewDeleteLeaks)
void EventLayer::Bind(ShellWindow& window, std::span<const EventBinding::Binding> bindings) {
    WindowEvents* found = FindWindowEvents(window);
    WindowEvents& events = found != nullptr ? *found : *new WindowEvents(window, idle_);
    for (const EventBinding::Binding& binding : bindings) {
        binding.Attach(events);
    }
}
// NOLINTEND(clang-analyzer-cplusplus.NewDeleteLeaks)

void EventLayer::Load(ShellWindow& window) {
    if (auto* events = FindWindowEvents(window)) {
        events->RaiseCreated();
    }
    // Created handlers have run by now, so what they set is in place at the first show.
    window.ShowCentred();
    if (!window.testAttribute(Qt::WA_ShowWithoutActivating)) {
        window.activateWindow();
    }
}
