#pragma once

#include "ui/UserPrompts.h"

// The real message box and save dialog.
class QtUserPrompts final : public UserPrompts {
public:
    void ShowMessage(QWidget* parent, const QString& text) override;
    QString AskSavePath(QWidget* parent, const SaveDialogSettings& settings) override;

private:
    static void DropPixmapsOfGoneDialogs();
};
