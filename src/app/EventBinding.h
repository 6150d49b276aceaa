#pragma once

#include <functional>
#include <variant>

// The events that windows and controls raise, and the shape of their handlers.
// A binding ties one handler to one event of one window or control.
namespace EventBinding {

enum class Event {
    Created,             // window: every control exists, before the first show
    FirstActivated,      // window: the first time it becomes the active window
    Idle,                // window: the event queue has run empty
    AboutToBeDestroyed,  // window: a close has been granted; controls still exist
    Clicked,             // push button
    ContentChanged,      // edit box: after every change of its text
    KeyPressed,          // edit box: before the box sees the key
    MouseMoved,          // picture box
    DoubleClicked,       // picture box: left button
    Tick,                // timer
};

using Action = std::function<void()>;
// Returns false to swallow the key.
using KeyHandler = std::function<bool(int keyCode, int modifiers)>;
// Returns false to swallow the mouse event.
using MouseHandler = std::function<bool(int x, int y, int modifiers)>;
// Returns true to be called again in the same idle spell.
using IdleHandler = std::function<bool(int msSinceQueueEmpty)>;

using Handler = std::variant<Action, KeyHandler, MouseHandler, IdleHandler>;

struct Binding {
    const char* control;  // object name (UTF-8); nullptr: the window itself
    Event event;
    Handler handler;
};

}  // namespace EventBinding
