#pragma once

#include "ui/UserPrompts.h"

#include <QString>

#include <vector>

// Answers the save dialog with `answer` (empty: cancel) and records every
// message and every dialog's settings instead of showing anything.
class FakePrompts final : public UserPrompts {
public:
    void ShowMessage(QWidget* /*parent*/, const QString& text) override {
        messages.push_back(text);
    }
    QString AskSavePath(QWidget* /*parent*/, const SaveDialogSettings& settings) override {
        dialogs.push_back(settings);
        return answer;
    }

    QString answer;
    std::vector<QString> messages;
    std::vector<SaveDialogSettings> dialogs;
};
