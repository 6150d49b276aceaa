#pragma once

#include <QAccessibleWidget>

class QObject;

// What assistive technology reads from the program's windows (ShellWindow): a
// frame named by its title. Screen readers look for the frame among a
// control's ancestors to read the title bar and find the status bar, and are
// told through it when the window becomes active.
class WindowAccessible final : public QAccessibleWidget {
public:
    explicit WindowAccessible(QWidget* window);

    // Makes Qt use this interface for ShellWindow; installing it again
    // changes nothing.
    static void Install();

private:
    static QAccessibleInterface* Create(const QString& className, QObject* object);
};
