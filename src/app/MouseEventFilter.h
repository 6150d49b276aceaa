#pragma once

#include "app/EventBinding.h"

#include <QEvent>
#include <QObject>

class QWidget;

// Raises mouse moved or double-clicked for the widget it watches, with the
// position in the widget and the modifier bits; swallows the mouse event when
// the handler says false.
class MouseEventFilter final : public QObject {
    Q_OBJECT
public:
    enum class Watched {
        Moves,         // mouse moved, with or without a button held
        DoubleClicks,  // double-clicked, left button
    };

    MouseEventFilter(QWidget& control, Watched watched, EventBinding::MouseHandler handler);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QEvent::Type watchedType_;
    EventBinding::MouseHandler handler_;
};
