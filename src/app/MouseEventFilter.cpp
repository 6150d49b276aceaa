/*
 * Reports one kind of mouse event of a widget to a handler, from an event filter that is the
 * widget's child. The kind is fixed at construction, so watching both kinds takes two filters.
 */
#include "app/MouseEventFilter.h"

#include "app/VirtualKeys.h"

#include <QMouseEvent>
#include <QWidget>

MouseEventFilter::MouseEventFilter(QWidget& control, Watched watched,
                                   EventBinding::MouseHandler handler)
    : QObject(&control),
      watchedType_(watched == Watched::Moves ? QEvent::MouseMove : QEvent::MouseButtonDblClick),
      handler_(std::move(handler)) {
    if (watched == Watched::Moves) {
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
        // Double-clicks of other buttons reach the widget unreported.
        return false;
    }
    // Rounds to the nearest whole pixel: 10.6 becomes 11.
    const QPoint at = mouse->position().toPoint();
    return !handler_(at.x(), at.y(), VirtualKeys::ModifierBitsOf(0, mouse->modifiers()));
}
