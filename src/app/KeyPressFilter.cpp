/*
 * Passes a control's key presses to a handler first, from an event filter that lives as the
 * control's child.
 */
#include "app/KeyPressFilter.h"

#include "app/VirtualKeys.h"

#include <QKeyEvent>

KeyPressFilter::KeyPressFilter(QObject& control, EventBinding::KeyHandler handler)
    : QObject(&control), handler_(std::move(handler)) {
    control.installEventFilter(this);
}

bool KeyPressFilter::eventFilter(QObject* watched, QEvent* event) {
    if (watched != parent() || event->type() != QEvent::KeyPress) {
        return false;
    }
    const VirtualKeys::KeyStroke stroke = VirtualKeys::StrokeOf(*static_cast<QKeyEvent*>(event));
    // Inverted because an event filter returns true to stop an event.
    return !handler_(stroke.code, stroke.modifiers, stroke.text);
}
