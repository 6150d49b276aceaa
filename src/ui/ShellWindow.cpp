#include "ui/ShellWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFont>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>

ShellWindow::ShellWindow(ControlLayout::WindowSpec spec, Qt::WindowFlags flags)
    : QWidget(nullptr, flags), spec_(spec) {
    setFixedSize(spec_.clientWidth, spec_.clientHeight);
    setFont(LayoutFont());
}

QFont ShellWindow::LayoutFont() {
#ifdef Q_OS_WIN
    // The system's own dialog font, which the layout was drawn for.
    return QApplication::font("QMessageBox");
#else
    // The layout's boxes are sized for an 11-pixel dialog font: the twelve
    // digits of the total fit 77 pixels and "100%" fits 30. A CJK face of that
    // size keeps the Chinese captions and the digits inside their boxes.
    QFont font(QStringLiteral("WenQuanYi Micro Hei"));
    font.setFamilies({QStringLiteral("WenQuanYi Micro Hei"), QStringLiteral("Noto Sans CJK SC"),
                      QStringLiteral("Sans Serif")});
    font.setPixelSize(11);
    return font;
#endif
}

QPoint ShellWindow::CentredPosition() const {
    const QScreen* shown = screen() != nullptr ? screen() : QGuiApplication::primaryScreen();
    const QRect whole = shown->geometry();
    return {whole.x() + (whole.width() - spec_.outerWidth) / 2,
            whole.y() + (whole.height() - spec_.outerHeight) / 2};
}

void ShellWindow::ShowCentred() {
    // move() places the outer frame of a top-level window.
    move(CentredPosition());
    show();
}

void ShellWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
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
