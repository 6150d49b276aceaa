#pragma once

#include <QString>

#include <functional>
#include <utility>

class PictureBox;
class QLineEdit;
class QObject;
class QPushButton;
class QTimer;
class WindowEvents;

// The events that windows and controls raise, the shape of their handlers,
// and the rows of a binding table: one handler for one event of one window or
// control. Each event has its own row constructor, which takes the kind of
// control that raises the event and a handler of the shape that the event
// calls, so a row that does not fit its event does not compile.
namespace EventBinding {

using Action = std::function<void()>;
// Returns false to swallow the key. `text` holds the characters that the key
// types (empty for keys that type none): keys of other scripts share the
// codes of the ASCII keys.
using KeyHandler = std::function<bool(int keyCode, int modifiers, const QString& text)>;
// Returns false to swallow the mouse event.
using MouseHandler = std::function<bool(int x, int y, int modifiers)>;
// Returns true to be called again in the same idle spell.
using IdleHandler = std::function<bool(int msSinceQueueEmpty)>;

// The events of the vocabulary, each of one kind of window or control.
enum class Event {
    Created,
    FirstActivated,
    Idle,
    AboutToBeDestroyed,
    Clicked,
    ContentChanged,
    KeyPressed,
    MouseMoved,
    DoubleClicked,
    Tick,
};

class Binding {
public:
    // Window: every control exists, before the first show.
    static Binding Created(Action handler);
    // Window: the first time it becomes the active window.
    static Binding FirstActivated(Action handler);
    // Window: the event queue has run empty.
    static Binding Idle(IdleHandler handler);
    // Window: a close has been granted; the controls still exist.
    static Binding AboutToBeDestroyed(Action handler);
    static Binding Clicked(QPushButton& button, Action handler);
    // After every change of the box's text.
    static Binding ContentChanged(QLineEdit& box, Action handler);
    // Before the box sees the key.
    static Binding KeyPressed(QLineEdit& box, KeyHandler handler);
    static Binding MouseMoved(PictureBox& picture, MouseHandler handler);
    // Left button only.
    static Binding DoubleClicked(PictureBox& picture, MouseHandler handler);
    static Binding Tick(QTimer& timer, Action handler);

    // Connects the handler to its event; window events go through the
    // window's `events`.
    void Attach(WindowEvents& events) const { attach_(events); }

    // Which event of which control the row binds; no control (nullptr) for the
    // window's own events.
    Event BoundEvent() const { return event_; }
    const QObject* Source() const { return control_; }

private:
    using Attacher = std::function<void(WindowEvents& events)>;

    Binding(Event event, const QObject* control, Attacher attach)
        : event_(event), control_(control), attach_(std::move(attach)) {}

    Event event_;
    const QObject* control_;
    Attacher attach_;
};

}  // namespace EventBinding
