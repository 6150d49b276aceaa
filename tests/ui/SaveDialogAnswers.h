#pragma once

#include "ModalAnswer.h"
#include "ui/QtUserPrompts.h"
#include "ui/UserPrompts.h"

#include <QFileDialog>
#include <QLineEdit>
#include <QMetaObject>
#include <QString>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <utility>

// Runs `answer` on the save dialog once it is open and returns what the real
// prompt gives back.
inline QString AskWith(const UserPrompts::SaveDialogSettings& settings,
                       std::function<void(QFileDialog&)> answer) {
    QWidget window;
    QtUserPrompts prompts;
    AnswerNextModal<QFileDialog>(window, std::move(answer));
    return prompts.AskSavePath(&window, settings);
}

// Types `name` into the dialog's name box and accepts the dialog.
inline void TypeNameAndAccept(QFileDialog& dialog, const QString& name) {
    auto* edit = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(edit, nullptr);
    edit->setText(name);
    QMetaObject::invokeMethod(&dialog, "accept");
}

// The real save dialog, opened on a folder of its own with the list's file
// type.
class SaveDialog : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
    UserPrompts::SaveDialogSettings Settings() const {
        return {QStringLiteral("文本文件（*.TXT）"), QStringLiteral("*.txt"), QStringLiteral("txt"),
                dir_.path()};
    }
    QTemporaryDir dir_;
};
