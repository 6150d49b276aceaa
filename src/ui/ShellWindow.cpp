/*
 * Gives a window its fixed client size, its centred start and its way of closing. ShowCentred may
 * wrap the window in a CaptionFrame, which is then what gets moved and shown. Esc and the close
 * box both arrive at closeEvent, whose signal also closes that frame.
 */
#include "ui/ShellWindow.h"

#include "ui/CaptionFrame.h"
#include "ui/LayoutFont.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>

ShellWindow::ShellWindow(ControlLayout::WindowGeometry geometry, Qt::WindowFlags flags)
    : QWidget(nullptr, flags), geometry_(geometry) {
    setFixedSize(geometry_.clientWidth, geometry_.clientHeight);
    setFont(LayoutFont());
}

ShellWindow::~ShellWindow() {
    if (frame_) {
        // The frame goes without its client area, which is going already.
        setParent(nullptr);
    }
}

QPoint ShellWindow::CentredPosition() const {
    const QScreen* shown = screen() != nullptr ? screen() : QGuiApplication::primaryScreen();
    const QRect whole = shown->geometry();
    // The outer size counts, not the client size: on a screen 1920 wide starting at 0, an outer
    // width of 601 gives x = 659.
    return {whole.x() + (whole.width() - geometry_.outerWidth) / 2,
            whole.y() + (whole.height() - geometry_.outerHeight) / 2};
}

void ShellWindow::ShowCentred() {
    const bool captioned = !windowFlags().testFlag(Qt::FramelessWindowHint);
    // The frame is made once and kept, so a later call reuses it and adds no second connection.
    if (captioned && !frame_ && CaptionFrame::IsWanted()) {
        frame_ = std::make_unique<CaptionFrame>(*this, CaptionFrame::ChromeOf(geometry_));
        connect(this, &ShellWindow::closeGranted, frame_.get(), &QWidget::close);
    }
    QWidget* const outer = frame_ ? static_cast<QWidget*>(frame_.get()) : this;
    // move() places the outer frame of a top-level window.
    outer->move(CentredPosition());
    show();
    outer->show();
}

void ShellWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        // Only a bare Esc closes; with a modifier held it goes to QWidget.
        close();
        return;
    }
    // Enter, F1 and the rest have no meaning of their own here.
    QWidget::keyPressEvent(event);
}

void ShellWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    Q_EMIT closeGranted();
}
