// The save dialog and a name that only Linux can put in the folder: a pipe.
#include "ModalAnswer.h"
#include "SaveDialogAnswers.h"

#include <QAbstractButton>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QString>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

// A pipe is never replaced: the dialog takes its name without the overwrite
// question, and the save then refuses it.
TEST_F(SaveDialog, NameOfAPipeIsTakenWithoutTheOverwriteQuestion) {
    const QString pipe = dir_.filePath(QStringLiteral("pipe.txt"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0644), 0);
    bool asked = false;
    const QString path = AskWith(Settings(), [&](QFileDialog& dialog) {
        AnswerNextModal<QMessageBox>(dialog, [&](QMessageBox& question) {
            asked = true;
            question.button(QMessageBox::No)->click();
        });
        TypeNameAndAccept(dialog, QStringLiteral("pipe.txt"));
        if (dialog.isVisible()) {
            dialog.reject();
        }
    });
    EXPECT_FALSE(asked);
    EXPECT_EQ(path, pipe);
}

}  // namespace
