#include "ChineseText.h"
#include "MailDomain.h"
#include "ModalAnswer.h"
#include "generation/ResultStore.h"
#include "ui/MainWindow.h"
#include "ui/QtUserPrompts.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The test main loads Qt's catalogue the way the program does.
TEST(QtTexts, MessageBoxButtonIsChinese) {
    QWidget window;
    QString okText;
    // Set up before ShowMessage, since the button can be read only while the box is up; accept()
    // then closes the box so that the call can return.
    AnswerNextModal<QMessageBox>(window, [&](QMessageBox& box) {
        okText = box.button(QMessageBox::Ok) != nullptr ? box.button(QMessageBox::Ok)->text()
                                                        : QString();
        box.accept();
    });
    QtUserPrompts prompts;
    prompts.ShowMessage(&window, QStringLiteral("恭喜，保存成功！"));
    EXPECT_TRUE(HasChineseCharacter(okText)) << okText.toStdString();
}

TEST(QtTexts, NumberBoxContextMenuIsChinese) {
    const ResultStore store{QString::fromLatin1(kMailDomain)};
    const MainWindow window(store);
    for (const char* name : {"编辑框1", "编辑框2"}) {
        auto* box = window.findChild<QLineEdit*>(QString::fromUtf8(name));
        ASSERT_NE(box, nullptr) << name;
        const std::unique_ptr<QMenu> menu(box->createStandardContextMenu());
        int entries = 0;
        for (const QAction* action : menu->actions()) {
            if (!action->isSeparator()) {
                ++entries;
                EXPECT_TRUE(HasChineseCharacter(action->text())) << action->text().toStdString();
            }
        }
        EXPECT_GE(entries, 6) << name;  // undo, redo, cut, copy, paste, delete, select all
    }
}

}  // namespace
