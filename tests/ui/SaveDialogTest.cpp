#include "ui/QtUserPrompts.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Runs `answer` on the save dialog once it is open and returns what the real
// prompt gives back.
QString AskWith(const UserPrompts::SaveDialogSettings& settings,
                const std::function<void(QFileDialog&)>& answer) {
    QWidget window;
    QtUserPrompts prompts;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, &window, [&] {
        if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
            poll.stop();
            answer(*dialog);
        }
    });
    poll.start();
    return prompts.AskSavePath(&window, settings);
}

void TypeNameAndAccept(QFileDialog& dialog, const QString& name) {
    auto* edit = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(edit, nullptr);
    edit->setText(name);
    QMetaObject::invokeMethod(&dialog, "accept");
}

class SaveDialog : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
    UserPrompts::SaveDialogSettings Settings() const {
        return {QStringLiteral("文本文件（*.TXT）"), QStringLiteral("*.txt"), QStringLiteral("txt"),
                dir_.path()};
    }
    QTemporaryDir dir_;
};

TEST_F(SaveDialog, OpensInTheGivenFolderWithTheTextFileType) {
    const QString path = AskWith(Settings(), [&](QFileDialog& dialog) {
        EXPECT_EQ(dialog.acceptMode(), QFileDialog::AcceptSave);
        EXPECT_EQ(QDir(dialog.directory()), QDir(dir_.path()));
        EXPECT_EQ(dialog.nameFilters(), QStringList{QStringLiteral("文本文件（*.TXT） (*.txt)")});
        // The selected type shows its description only.
        EXPECT_EQ(dialog.selectedNameFilter(), QStringLiteral("文本文件（*.TXT）"));
        EXPECT_FALSE(dialog.testOption(QFileDialog::DontConfirmOverwrite));
        dialog.reject();
    });
    EXPECT_TRUE(path.isEmpty());
}

TEST_F(SaveDialog, NameWithoutExtensionGetsTxtAndAnotherExtensionStays) {
    const struct {
        const char* typed;
        const char* saved;
    } cases[] = {{"list", "list.txt"}, {"list.txt", "list.txt"}, {"name.csv", "name.csv"}};
    for (const auto& c : cases) {
        const QString path = AskWith(Settings(), [&](QFileDialog& dialog) {
            TypeNameAndAccept(dialog, QString::fromLatin1(c.typed));
        });
        EXPECT_EQ(path, QDir(dir_.path()).filePath(QString::fromLatin1(c.saved))) << c.typed;
    }
}

}  // namespace
