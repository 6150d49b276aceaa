#pragma once

#include "ui/UserPrompts.h"

#include <QPointer>

class QMessageBox;
class SaveFileDialog;

// The real message box and save dialog. Each is made once, with the first
// window that asks, and shown again for every later message or save: a new
// one each time would draw its icons from new pixmaps, whose keys Qt's pixmap
// cache keeps for the rest of the session, some 8 KB a save.
class QtUserPrompts final : public UserPrompts {
public:
    QtUserPrompts() = default;
    ~QtUserPrompts() override;
    QtUserPrompts(const QtUserPrompts&) = delete;
    QtUserPrompts& operator=(const QtUserPrompts&) = delete;

    void ShowMessage(QWidget* parent, const QString& text) override;
    QString AskSavePath(QWidget* parent, const SaveDialogSettings& settings) override;

private:
    QMessageBox& MessageBoxFor(QWidget* parent);
    SaveFileDialog& SaveDialogFor(QWidget* parent);

    // A prompt and the window it was made for (which may since have put it
    // into a frame of its own); owned by that window where there is one, by
    // this object otherwise.
    template <typename Prompt>
    struct Kept {
        QPointer<Prompt> prompt;
        QPointer<QWidget> window;
    };

    Kept<QMessageBox> messageBox_;
    Kept<SaveFileDialog> saveDialog_;
};
