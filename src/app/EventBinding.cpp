#include "app/EventBinding.h"

#include "app/KeyPressFilter.h"
#include "app/MouseEventFilter.h"
#include "app/WindowEvents.h"
#include "ui/PictureBox.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace EventBinding {

Binding Binding::Created(Action handler) {
    return Binding(Event::Created, nullptr, [handler = std::move(handler)](WindowEvents& events) {
        events.SetCreated(handler);
    });
}

Binding Binding::FirstActivated(Action handler) {
    return Binding(Event::FirstActivated, nullptr,
                   [handler = std::move(handler)](WindowEvents& events) {
                       events.SetFirstActivated(handler);
                   });
}

Binding Binding::Idle(IdleHandler handler) {
    return Binding(Event::Idle, nullptr, [handler = std::move(handler)](WindowEvents& events) {
        events.SetIdle(handler);
    });
}

Binding Binding::AboutToBeDestroyed(Action handler) {
    return Binding(Event::AboutToBeDestroyed, nullptr,
                   [handler = std::move(handler)](WindowEvents& events) {
                       events.SetAboutToBeDestroyed(handler);
                   });
}

Binding Binding::Clicked(QPushButton& button, Action handler) {
    return Binding(
        Event::Clicked, &button, [&button, handler = std::move(handler)](WindowEvents& /*events*/) {
            // A disabled button never emits clicked.
            QObject::connect(&button, &QAbstractButton::clicked, &button, [handler] { handler(); });
        });
}

Binding Binding::ContentChanged(QLineEdit& box, Action handler) {
    return Binding(Event::ContentChanged, &box,
                   [&box, handler = std::move(handler)](WindowEvents& /*events*/) {
                       QObject::connect(&box, &QLineEdit::textChanged, &box,
                                        [handler] { handler(); });
                   });
}

// The filters are children of the control they watch, which owns them.
// NOLINTBEGIN(clang-analyzer-cplusplus.NewDeleteLeaks)
Binding Binding::KeyPressed(QLineEdit& box, KeyHandler handler) {
    return Binding(Event::KeyPressed, &box,
                   [&box, handler = std::move(handler)](WindowEvents& /*events*/) {
                       new KeyPressFilter(box, handler);
                   });
}

Binding Binding::MouseMoved(PictureBox& picture, MouseHandler handler) {
    return Binding(Event::MouseMoved, &picture,
                   [&picture, handler = std::move(handler)](WindowEvents& /*events*/) {
                       new MouseEventFilter(picture, MouseEventFilter::Watched::Moves, handler);
                   });
}

Binding Binding::DoubleClicked(PictureBox& picture, MouseHandler handler) {
    return Binding(Event::DoubleClicked, &picture,
                   [&picture, handler = std::move(handler)](WindowEvents& /*events*/) {
                       new MouseEventFilter(picture, MouseEventFilter::Watched::DoubleClicks,
                                            handler);
                   });
}
// NOLINTEND(clang-analyzer-cplusplus.NewDeleteLeaks)

Binding Binding::Tick(QTimer& timer, Action handler) {
    return Binding(Event::Tick, &timer,
                   [&timer, handler = std::move(handler)](WindowEvents& /*events*/) {
                       QObject::connect(&timer, &QTimer::timeout, &timer, handler);
                   });
}

}  // namespace EventBinding
