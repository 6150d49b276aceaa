#include "app/EventLayer.h"

#include "app/KeyPressFilter.h"
#include "app/MouseEventFilter.h"
#include "app/WindowEvents.h"
#include "ui/ShellWindow.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QTimer>

#include <stdexcept>
#include <string>

namespace {

using EventBinding::Binding;
using EventBinding::Event;

[[noreturn]] void Refuse(const Binding& binding, const char* why) {
    const std::string control = binding.control != nullptr ? binding.control : "(window)";
    throw std::logic_error("binding of " + control + ": " + why);
}

template <typename HandlerType>
const HandlerType& HandlerAs(const Binding& binding) {
    const auto* handler = std::get_if<HandlerType>(&binding.handler);
    if (handler == nullptr || !*handler) {
        Refuse(binding, "handler does not fit the event");
    }
    return *handler;
}

template <typename Control>
Control& ControlAs(QObject& control, const Binding& binding) {
    auto* typed = qobject_cast<Control*>(&control);
    if (typed == nullptr) {
        Refuse(binding, "control does not raise this event");
    }
    return *typed;
}

WindowEvents& WindowEventsOf(ShellWindow& window, IdleNotifier& idle) {
    auto* events = window.findChild<WindowEvents*>(QString(), Qt::FindDirectChildrenOnly);
    // A new one is a child of the window, which owns and deletes it.
    return events != nullptr ? *events : *new WindowEvents(window, idle);
}

}  // namespace

void EventLayer::Bind(ShellWindow& window, std::span<const Binding> bindings) {
    for (const Binding& binding : bindings) {
        if (binding.control == nullptr) {
            BindWindowEvent(window, binding);
            continue;
        }
        auto* control = window.findChild<QObject*>(QString::fromUtf8(binding.control));
        if (control == nullptr) {
            Refuse(binding, "no such control");
        }
        BindControlEvent(*control, binding);
    }
}

// The window owns its WindowEvents as a Qt child, which the analyzer cannot see.
// NOLINTBEGIN(clang-analyzer-cplusplus.NewDeleteLeaks)
void EventLayer::BindWindowEvent(ShellWindow& window, const Binding& binding) {
    WindowEvents& events = WindowEventsOf(window, idle_);
    switch (binding.event) {
        case Event::Created:
            events.SetCreated(HandlerAs<EventBinding::Action>(binding));
            break;
        case Event::FirstActivated:
            events.SetFirstActivated(HandlerAs<EventBinding::Action>(binding));
            break;
        case Event::AboutToBeDestroyed:
            events.SetAboutToBeDestroyed(HandlerAs<EventBinding::Action>(binding));
            break;
        case Event::Idle:
            events.SetIdle(HandlerAs<EventBinding::IdleHandler>(binding));
            break;
        default:
            Refuse(binding, "not an event of a window");
    }
}
// NOLINTEND(clang-analyzer-cplusplus.NewDeleteLeaks)

void EventLayer::BindControlEvent(QObject& control, const Binding& binding) {
    switch (binding.event) {
        case Event::Clicked: {
            // A disabled button never emits clicked.
            const EventBinding::Action handler = HandlerAs<EventBinding::Action>(binding);
            QObject::connect(&ControlAs<QAbstractButton>(control, binding),
                             &QAbstractButton::clicked, &control, [handler] { handler(); });
            break;
        }
        case Event::ContentChanged: {
            const EventBinding::Action handler = HandlerAs<EventBinding::Action>(binding);
            QObject::connect(&ControlAs<QLineEdit>(control, binding), &QLineEdit::textChanged,
                             &control, [handler] { handler(); });
            break;
        }
        case Event::KeyPressed:
            new KeyPressFilter(control, HandlerAs<EventBinding::KeyHandler>(binding));
            break;
        case Event::MouseMoved:
        case Event::DoubleClicked:
            new MouseEventFilter(ControlAs<QWidget>(control, binding), binding.event,
                                 HandlerAs<EventBinding::MouseHandler>(binding));
            break;
        case Event::Tick:
            QObject::connect(&ControlAs<QTimer>(control, binding), &QTimer::timeout, &control,
                             HandlerAs<EventBinding::Action>(binding));
            break;
        default:
            Refuse(binding, "not an event of a control");
    }
}

void EventLayer::Load(ShellWindow& window) {
    if (auto* events = window.findChild<WindowEvents*>(QString(), Qt::FindDirectChildrenOnly)) {
        events->RaiseCreated();
    }
    window.ShowCentred();
    if (!window.testAttribute(Qt::WA_ShowWithoutActivating)) {
        window.activateWindow();
    }
}
