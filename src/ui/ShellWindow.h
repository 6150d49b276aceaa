#pragma once

#include "ui/ControlLayout.h"

#include <QWidget>

#include <memory>

class CaptionFrame;

// What the program's two windows share: the fixed size that the layout gives,
// the centred start position on the whole screen, Esc asking for a close
// exactly as the close box does, and a signal once a close has been granted.
// Nothing refuses a close.
class ShellWindow : public QWidget {
    Q_OBJECT
public:
    ShellWindow(ControlLayout::WindowGeometry geometry, Qt::WindowFlags flags);
    ~ShellWindow() override;
    ShellWindow(const ShellWindow&) = delete;
    ShellWindow& operator=(const ShellWindow&) = delete;

    // The start position of the outer frame: centred on the whole screen (not
    // the work area), with integer division.
    QPoint CentredPosition() const;
    // Shows the window centred; where the platform's decoration would offer
    // more than a close box, inside an outer frame drawn by the program.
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
    std::unique_ptr<CaptionFrame> frame_;
};
