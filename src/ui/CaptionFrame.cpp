#include "ui/CaptionFrame.h"

#include "ui/ShellWindow.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QWindow>

namespace {

constexpr int kCloseBoxSize = 18;
constexpr int kIconSize = 16;
constexpr int kCaptionPadding = 4;

}  // namespace

CaptionFrame::CaptionFrame(ShellWindow& window, ControlLayout::WindowGeometry geometry)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint),
      window_(&window),
      geometry_(geometry) {
    setFixedSize(geometry_.outerWidth, geometry_.outerHeight);
    setWindowTitle(window.windowTitle());
    setWindowIcon(window.windowIcon());
    window.setParent(this, Qt::Widget);
    window.move(Border(), CaptionHeight());
    connect(&window, &QWidget::windowTitleChanged, this, &CaptionFrame::ShowTitle);
    connect(&window, &QWidget::windowIconChanged, this, &CaptionFrame::ShowIcon);
    connect(&window, &ShellWindow::closeGranted, this, &QWidget::close);
}

void CaptionFrame::ShowTitle(const QString& title) {
    setWindowTitle(title);
    update();
}

void CaptionFrame::ShowIcon(const QIcon& icon) {
    setWindowIcon(icon);
    update();
}

bool CaptionFrame::IsWanted() {
    return QGuiApplication::platformName().startsWith(QStringLiteral("wayland"));
}

int CaptionFrame::Border() const {
    return (geometry_.outerWidth - geometry_.clientWidth) / 2;
}

int CaptionFrame::CaptionHeight() const {
    return geometry_.outerHeight - geometry_.clientHeight - Border();
}

QRect CaptionFrame::CloseBox() const {
    return {width() - Border() - kCaptionPadding - kCloseBoxSize,
            (CaptionHeight() - kCloseBoxSize) / 2, kCloseBoxSize, kCloseBoxSize};
}

void CaptionFrame::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    const int captionHeight = CaptionHeight();
    int textLeft = Border() + kCaptionPadding;
    if (!windowIcon().isNull()) {
        windowIcon().paint(&painter, textLeft, (captionHeight - kIconSize) / 2, kIconSize,
                           kIconSize);
        textLeft += kIconSize + kCaptionPadding;
    }
    painter.setPen(palette().color(QPalette::WindowText));
    const QRect titleBox(textLeft, 0, CloseBox().left() - kCaptionPadding - textLeft,
                         captionHeight);
    painter.drawText(titleBox, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                     windowTitle());
    // The close box: a cross.
    painter.setRenderHint(QPainter::Antialiasing);
    QPen cross(palette().color(QPalette::WindowText), 2);
    painter.setPen(cross);
    const QRect box = CloseBox().adjusted(5, 5, -5, -5);
    painter.drawLine(box.topLeft(), box.bottomRight());
    painter.drawLine(box.bottomLeft(), box.topRight());
}

void CaptionFrame::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || event->position().y() >= CaptionHeight()) {
        QWidget::mousePressEvent(event);
        return;
    }
    if (CloseBox().contains(event->position().toPoint())) {
        closePressed_ = true;
    } else if (windowHandle() != nullptr) {
        windowHandle()->startSystemMove();
    }
}

void CaptionFrame::mouseReleaseEvent(QMouseEvent* event) {
    const bool onCloseBox = CloseBox().contains(event->position().toPoint());
    if (closePressed_ && event->button() == Qt::LeftButton && onCloseBox) {
        closePressed_ = false;
        close();
        return;
    }
    closePressed_ = false;
    QWidget::mouseReleaseEvent(event);
}

void CaptionFrame::closeEvent(QCloseEvent* event) {
    // The window decides; it never refuses, and its close closes the frame.
    if (!window_.isNull() && window_->isVisible()) {
        window_->close();
    }
    event->accept();
}
