#pragma once

#include <QString>
#include <QWidget>

// A control of a window by its object name. The names are fixed by the
// window's layout table, so a missing control is a fault of the program.
template <typename T>
T* FindControl(const QWidget& window, const QString& name) {
    auto* control = window.findChild<T*>(name);
    Q_ASSERT_X(control != nullptr, "FindControl", "control missing from the layout");
    return control;
}
