#include "ui/DialogCaptions.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>

DialogCaptions::DialogCaptions(CaptionFrame::Chrome chrome) : chrome_(chrome) {}

void DialogCaptions::WatchApplication() {
    qApp->installEventFilter(this);
}

bool DialogCaptions::eventFilter(QObject* watched, QEvent* event) {
    // A widget is polished on its way to the screen, once its native window
    // exists and before it shows: the last moment it can still become the
    // client of a frame. Qt's static message boxes are made and shown in
    // one call, so nothing earlier sees them.
    if (event->type() == QEvent::Polish && watched->isWidgetType()) {
        auto* dialog = qobject_cast<QDialog*>(watched);
        if (dialog != nullptr && IsBareDialog(*dialog)) {
            Frame(*dialog);
        }
    }
    return QObject::eventFilter(watched, event);
}

bool DialogCaptions::IsBareDialog(const QWidget& widget) {
    return widget.isWindow() && !widget.windowFlags().testFlag(Qt::FramelessWindowHint) &&
           widget.testAttribute(Qt::WA_WState_Created) &&
           widget.testAttribute(Qt::WA_WState_Hidden);
}

void DialogCaptions::Frame(QDialog& dialog) const {
    // The frame belongs to the dialog's parent and goes with the dialog.
    new CaptionFrame(dialog, chrome_);  // NOLINT(cppcoreguidelines-owning-memory)
}
