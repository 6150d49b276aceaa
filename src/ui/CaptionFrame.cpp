#include "ui/CaptionFrame.h"

#include <QCloseEvent>
#include <QDialog>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QWindow>

#include <algorithm>

namespace {

constexpr int kCloseBoxSize = 18;
constexpr int kIconSize = 16;
constexpr int kCaptionPadding = 4;

// A size limit with the chrome added, where the client has one.
int WithChrome(int limit, int chrome) {
    return limit >= QWIDGETSIZE_MAX - chrome ? QWIDGETSIZE_MAX : limit + chrome;
}

}  // namespace

CaptionFrame::CaptionFrame(QWidget& client, Chrome chrome)
    : QWidget(client.parentWidget(), client.windowType() | Qt::FramelessWindowHint),
      client_(&client),
      chrome_(chrome) {
    setWindowTitle(client.windowTitle());
    setWindowIcon(client.windowIcon());
    // The focus that the client has set for when it shows (a message box's
    // default button) does not survive the move into the frame.
    const QPointer<QWidget> focus = client.focusWidget();
    client.setParent(this, Qt::Widget);
    client.move(chrome_.border, chrome_.captionHeight);
    if (!focus.isNull()) {
        focus->setFocus();
    }
    FitClient();
    client.installEventFilter(this);
    connect(&client, &QWidget::windowTitleChanged, this, &CaptionFrame::ShowTitle);
    connect(&client, &QWidget::windowIconChanged, this, &CaptionFrame::ShowIcon);
    // A dialog's frame goes with it; the frame of a dialog on the stack
    // outlives the dialog until control is back in the event loop.
    connect(&client, &QObject::destroyed, this, &QObject::deleteLater);
}

CaptionFrame::Chrome CaptionFrame::ChromeOf(ControlLayout::WindowGeometry geometry) {
    const int border = (geometry.outerWidth - geometry.clientWidth) / 2;
    return {border, geometry.outerHeight - geometry.clientHeight - border};
}

bool CaptionFrame::IsWanted() {
    return QGuiApplication::platformName().startsWith(QStringLiteral("wayland"));
}

bool CaptionFrame::eventFilter(QObject* watched, QEvent* event) {
    if (watched == client_) {
        switch (event->type()) {
            case QEvent::ShowToParent:
                ShowWithClient();
                break;
            case QEvent::HideToParent:
                hide();
                break;
            case QEvent::Resize:
                FitClient();
                break;
            default:
                break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void CaptionFrame::ShowWithClient() {
    if (isVisible()) {
        return;
    }
    FitClient();
    // A dialog's exec() and its window modality mark the dialog, which is no
    // window of its own here: the frame is what blocks the windows beneath.
    setWindowModality(client_->testAttribute(Qt::WA_ShowModal) ? client_->windowModality()
                                                               : Qt::NonModal);
    show();
    MarkDefaultButton();
}

void CaptionFrame::MarkDefaultButton() {
    // What a dialog does only as a window of its own: without a default
    // button, the first button in the focus chain that may be one becomes
    // it, and Return presses it wherever the focus is.
    auto* dialog = qobject_cast<QDialog*>(client_.data());
    if (dialog == nullptr) {
        return;
    }
    const QList<QPushButton*> buttons = dialog->findChildren<QPushButton*>();
    if (std::any_of(buttons.cbegin(), buttons.cend(),
                    [](const QPushButton* button) { return button->isDefault(); })) {
        return;
    }
    QWidget* const start = dialog->focusWidget() != nullptr ? dialog->focusWidget() : dialog;
    for (QWidget* next = start->nextInFocusChain(); next != start;
         next = next->nextInFocusChain()) {
        auto* button = qobject_cast<QPushButton*>(next);
        if (button != nullptr && buttons.contains(button) && button->autoDefault() &&
            button->focusPolicy() != Qt::NoFocus) {
            button->setDefault(true);
            return;
        }
    }
}

void CaptionFrame::ShowTitle(const QString& title) {
    setWindowTitle(title);
    update();
}

void CaptionFrame::ShowIcon(const QIcon& icon) {
    setWindowIcon(icon);
    update();
}

QSize CaptionFrame::ChromeSize() const {
    return {2 * chrome_.border, chrome_.captionHeight + chrome_.border};
}

void CaptionFrame::FitClient() {
    const QSize chrome = ChromeSize();
    setMinimumSize(client_->minimumSize() + chrome);
    setMaximumSize(WithChrome(client_->maximumWidth(), chrome.width()),
                   WithChrome(client_->maximumHeight(), chrome.height()));
    resize(client_->size() + chrome);
}

void CaptionFrame::resizeEvent(QResizeEvent* event) {
    // Sized by the compositor or the client's size grip: the client follows.
    if (!client_.isNull()) {
        client_->resize(size() - ChromeSize());
    }
    QWidget::resizeEvent(event);
}

QRect CaptionFrame::CloseBox() const {
    return {width() - chrome_.border - kCaptionPadding - kCloseBoxSize,
            (chrome_.captionHeight - kCloseBoxSize) / 2, kCloseBoxSize, kCloseBoxSize};
}

void CaptionFrame::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    const int captionHeight = chrome_.captionHeight;
    int textLeft = chrome_.border + kCaptionPadding;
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
    if (event->button() != Qt::LeftButton || event->position().y() >= chrome_.captionHeight) {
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
    // The client decides: a message box without an escape button stays, a
    // dialog closes as it does on Esc. A close that the client itself has
    // granted (the main window's) reaches here while the client still shows.
    event->setAccepted(client_.isNull() || !client_->isVisible() || client_->close());
}
