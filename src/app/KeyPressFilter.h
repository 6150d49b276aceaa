#pragma once

#include "app/EventBinding.h"

#include <QObject>

// Raises key pressed for the control it watches before the control sees the
// key, and swallows the key when the handler says false.
class KeyPressFilter final : public QObject {
    Q_OBJECT
public:
    KeyPressFilter(QObject& control, EventBinding::KeyHandler handler);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    EventBinding::KeyHandler handler_;
};
