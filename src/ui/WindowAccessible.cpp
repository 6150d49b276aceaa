/*
 * Supplies the accessible interface for ShellWindow objects: Install registers Create with Qt,
 * which calls it for objects needing an interface; null leaves other objects to other factories.
 */
#include "ui/WindowAccessible.h"

#include "ui/ShellWindow.h"

#include <QAccessible>

WindowAccessible::WindowAccessible(QWidget* window)
    : QAccessibleWidget(window, QAccessible::Window) {}

void WindowAccessible::Install() {
    QAccessible::installFactory(&WindowAccessible::Create);
}

QAccessibleInterface* WindowAccessible::Create(const QString& /*className*/, QObject* object) {
    auto* window = qobject_cast<ShellWindow*>(object);
    return window != nullptr ? new WindowAccessible(window) : nullptr;
}
