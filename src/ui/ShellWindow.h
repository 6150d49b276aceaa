#pragma once

#include "ui/ControlLayout.h"

#include <QWidget>

// What the program's two windows share: the fixed size that the layout gives,
// the centred start position on the whole screen, Esc asking for a close
// exactly as the close box does, and a signal once a close has been granted.
// Nothing refuses a close.
class ShellWindow : public QWidget {
    Q_OBJECT
public:
    ShellWindow(ControlLayout::WindowGeometry geometry, Qt::WindowFlags flags);

    // The start position of the outer frame: centred on the whole screen (not
    // the work area), with integer division.
    QPoint CentredPosition() const;
    void ShowCentred();

Q_SIGNALS:
    // Emitted once per close that has been granted, before the window hides;
    // every control still exists.
    void closeGranted();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    ControlLayout::WindowGeometry geometry_;
};
