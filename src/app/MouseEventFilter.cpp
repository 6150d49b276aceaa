#include "app/MouseEventFilter.h"

#include "app/VirtualKeys.h"

#include <QMouseEvent>
#include <QWidget>

MouseEventFilter::MouseEventFilter(QWidget& control, EventBinding::Event event,
                                   EventBinding::MouseHandler handler)
    : QObject(&control),
      watchedType_(event == EventBinding::Event::MouseMoved ? QEvent::MouseMove
                                                            : QEvent::MouseButtonDblClick),
      handler_(std::move(handler)) {
    if (event == EventBinding::Event::MouseMoved) {
        // Moves without a button held count too.
        control.setMouseTracking(true);
    }
    control.installEventFilter(this);
}

bool MouseEventFilter::eventFilter(QObject* watched, QEvent* event) {
    if (watched != parent() || event->type() != watchedType_) {
        return false;
    }
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (watchedType_ == QEvent::MouseButtonDblClick && mouse->button() != Qt::LeftButton) {
        return false;
    }
    const QPoint at = mouse->position().toPoint();
    return !handler_(at.x(), at.y(), VirtualKeys::ModifierBitsOf(0, mouse->modifiers()));
}
