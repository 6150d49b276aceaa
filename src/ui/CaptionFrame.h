#pragma once

#include "ui/ControlLayout.h"

#include <QPointer>
#include <QWidget>

class ShellWindow;

// The outer frame of a window with a caption, drawn by the program itself:
// a border, the caption bar with the window's icon and title, and a close box
// as the only caption-bar button. It stands where the platform would draw its
// own decoration with minimise and maximise buttons (Qt's title bar on
// Wayland). The frame is the top-level window, exactly the window's outer
// size, with the window inside it as its client area; it takes its title and
// icon from the window, moves by its caption bar, and closes with the window:
// the close box and the compositor's close request ask the window to close.
class CaptionFrame final : public QWidget {
    Q_OBJECT
public:
    CaptionFrame(ShellWindow& window, ControlLayout::WindowGeometry geometry);

    // Whether windows with a caption on this platform get a frame drawn by
    // the program rather than the platform's decoration.
    static bool IsWanted();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // The window's title and icon, in the caption bar and at the compositor.
    void ShowTitle(const QString& title);
    void ShowIcon(const QIcon& icon);
    QRect CloseBox() const;
    int Border() const;
    int CaptionHeight() const;

    QPointer<ShellWindow> window_;
    ControlLayout::WindowGeometry geometry_;
    bool closePressed_ = false;
};
