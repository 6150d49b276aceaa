#pragma once

#include "ui/CaptionFrame.h"

#include <QObject>

class QDialog;

// Puts every dialog of the program into a caption frame of its own as it is
// first shown: the message boxes, the save dialog, the progress of a save,
// and the questions that Qt's own dialogs ask (the replace question of the
// save dialog). Installed on the application where the platform's
// decoration would let a dialog be minimised out of reach (CaptionFrame::
// IsWanted); the dialogs keep their texts, buttons and keys.
class DialogCaptions final : public QObject {
    Q_OBJECT
public:
    explicit DialogCaptions(CaptionFrame::Chrome chrome);

    // Watches the application's widgets from now on, for as long as this lives.
    void WatchApplication();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A dialog that is about to show as a window of its own with the
    // platform's decoration.
    static bool IsBareDialog(const QWidget& widget);
    void Frame(QDialog& dialog) const;

    CaptionFrame::Chrome chrome_;
};
