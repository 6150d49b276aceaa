#include "FakePrompts.h"
#include "FolderFiles.h"
#include "SaveFlowFixture.h"
#include "SaveText.h"
#include "app/SaveHandlers.h"
#include "export/BackgroundSave.h"
#include "generation/ResultStore.h"
#include "generation/RunController.h"
#include "ui/SaveDialogComponent.h"

#include <QDir>
#include <QFile>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

TEST_F(SaveFlow, EmptyListSaysSoWithoutDialog) {
    panel_->SaveMailboxAddresses();
    panel_->SaveAccountNumbers();
    EXPECT_TRUE(prompts_.dialogs.empty());
    // Two equal messages, one for each handler call, and nothing besides.
    EXPECT_EQ(prompts_.messages,
              std::vector<QString>(2, QStringLiteral("对不起，没有可供保存的内容！")));
    EXPECT_TRUE(Entries(dir_.path()).isEmpty());
}

TEST_F(SaveFlow, CancelledDialogWritesAndSaysNothing) {
    AppendRange(12345, 3);
    const QString old = PlaceOldFile(QStringLiteral("keep.txt"));
    // An empty answer stands for a cancelled dialog.
    prompts_.answer.clear();
    panel_->SaveAccountNumbers();
    EXPECT_EQ(prompts_.dialogs.size(), 1u);
    EXPECT_TRUE(prompts_.messages.empty());
    EXPECT_EQ(Entries(dir_.path()), QStringList{QStringLiteral("keep.txt")});
    EXPECT_EQ(ReadFile(old), kOldBytes);
}

TEST_F(SaveFlow, BothKindsWriteExactBytesWithTheDialogSettings) {
    AppendRange(10000, 2);
    AppendRange(55555, 1);
    const struct {
        void (SaveHandlers::*handler)();
        const char* name;
        QByteArray expected;
    } cases[] = {
        {&SaveHandlers::SaveAccountNumbers, "numbers.txt", "10000\r\n10001\r\n55555\r\n"},
        {&SaveHandlers::SaveMailboxAddresses, "mail.txt",
         "10000@qq.com\r\n10001@qq.com\r\n55555@qq.com\r\n"},
    };
    for (const auto& c : cases) {
        prompts_.answer = dir_.filePath(QString::fromLatin1(c.name));
        (panel_.get()->*c.handler)();
        EXPECT_EQ(ReadFile(prompts_.answer), c.expected) << c.name;
        ASSERT_FALSE(prompts_.messages.empty());
        EXPECT_EQ(prompts_.messages.back(), kSaveSucceeded) << c.name;
    }
    ASSERT_EQ(prompts_.dialogs.size(), 2u);
    for (const auto& settings : prompts_.dialogs) {
        EXPECT_EQ(settings.typeDescription, QStringLiteral("文本文件（*.TXT）"));
        EXPECT_EQ(settings.typePattern, QStringLiteral("*.txt"));
        EXPECT_EQ(settings.defaultSuffix, QStringLiteral("txt"));
    }
    // The first dialog opens in the system's default folder, the next in the
    // folder of the previous save.
    EXPECT_TRUE(prompts_.dialogs[0].folder.isEmpty());
    EXPECT_EQ(QDir(prompts_.dialogs[1].folder), QDir(dir_.path()));
}

TEST_F(SaveFlow, FailureSaysWhyAndKeepsTheOldFile) {
    AppendRange(12345, 3);
    const QString old = PlaceOldFile(QStringLiteral("keep.txt"));
    ASSERT_TRUE(QDir(dir_.path()).mkdir(QStringLiteral("folder.txt")));
    ASSERT_TRUE(QFile::link(dir_.filePath(QStringLiteral("missing.txt")),
                            dir_.filePath(QStringLiteral("dangling.txt"))));
    const QStringList entries = {QStringLiteral("dangling.txt"), QStringLiteral("folder.txt"),
                                 QStringLiteral("keep.txt")};
    const struct {
        const char* name;
        QString message;
    } cases[] = {
        {"folder.txt", QStringLiteral("对不起，保存失败：该名称是一个文件夹！")},
        {"dangling.txt", QStringLiteral("对不起，保存失败：该名称不是普通文件！")},
    };
    for (const auto& c : cases) {
        prompts_.messages.clear();
        prompts_.answer = dir_.filePath(QString::fromLatin1(c.name));
        panel_->SaveMailboxAddresses();
        EXPECT_EQ(prompts_.messages, std::vector<QString>{c.message}) << c.name;
    }
    EXPECT_EQ(ReadFile(old), kOldBytes);
    EXPECT_EQ(Entries(dir_.path()), entries);
}

TEST_F(SaveFlow, LongSaveRunsBehindProgressDialogAndSucceeds) {
    AppendRange(100000000, 200000);
    SaveEveryListInTheBackground();
    prompts_.answer = dir_.filePath(QStringLiteral("long.txt"));
    panel_->SaveMailboxAddresses();
    ASSERT_TRUE(panel_->IsSaving());
    EXPECT_NE(ProgressDialog(), nullptr);
    QTRY_VERIFY_WITH_TIMEOUT(!panel_->IsSaving(), 60000);
    EXPECT_EQ(prompts_.messages, std::vector<QString>{kSaveSucceeded});
    EXPECT_EQ(ReadFile(prompts_.answer), SaveText(store_, SaveKind::MailboxAddresses));
    QTRY_COMPARE(window_.findChild<QProgressDialog*>(), nullptr);
}

// A list of a few megabytes takes seconds on a slow disk (a USB stick writes
// 2 MB/s): it is saved behind the progress dialog, not on the window's thread.
TEST_F(SaveFlow, ListOfAFewMegabytesIsSavedBehindTheProgressDialog) {
    AppendRange(100000000, 100000);  // 1.8 MB of addresses
    prompts_.answer = dir_.filePath(QStringLiteral("list.txt"));
    panel_->SaveMailboxAddresses();
    EXPECT_TRUE(panel_->IsSaving());
    EXPECT_NE(ProgressDialog(), nullptr);
    QTRY_VERIFY_WITH_TIMEOUT(!panel_->IsSaving(), 60000);
    EXPECT_EQ(prompts_.messages, std::vector<QString>{kSaveSucceeded});
    EXPECT_EQ(ReadFile(prompts_.answer), SaveText(store_, SaveKind::MailboxAddresses));
}

// The cancel comes after the new file has taken the target's place (the save
// is done, its end not yet handled): the file holds the new text, and the user
// is told so.
TEST_F(SaveFlow, CancelAfterTheReplacementSaysSaved) {
    const QString old = StartSaveOverOldFile(100000, &SaveHandlers::SaveMailboxAddresses);
    QProgressDialog* progress = ProgressDialog();
    ASSERT_NE(progress, nullptr);
    ASSERT_TRUE(QThreadPool::globalInstance()->waitForDone(60000));
    ASSERT_TRUE(panel_->IsSaving());
    progress->findChild<QPushButton*>()->click();
    QTRY_VERIFY_WITH_TIMEOUT(!panel_->IsSaving(), 60000);
    EXPECT_EQ(prompts_.messages, std::vector<QString>{kSaveSucceeded});
    EXPECT_EQ(ReadFile(old), SaveText(store_, SaveKind::MailboxAddresses));
    EXPECT_EQ(Entries(dir_.path()), QStringList{QStringLiteral("keep.txt")});
}

// The save's end is handled while the progress dialog's setValue hands out
// events (a window-modal dialog does): the dialog must outlive that call.
TEST_F(SaveFlow, EndHandledInsideTheProgressDialogsSetValue) {
    AppendRange(100000000, 100000);
    SaveEveryListInTheBackground();
    prompts_.answer = dir_.filePath(QStringLiteral("list.txt"));
    panel_->SaveMailboxAddresses();
    QPointer<QProgressDialog> progress = ProgressDialog();
    ASSERT_NE(progress, nullptr);
    progress->setValue(1);  // shown from here on
    ASSERT_TRUE(QThreadPool::globalInstance()->waitForDone(60000));
    ASSERT_TRUE(panel_->IsSaving());
    progress->setValue(kBackgroundSaveProgressMaximum - 1);
    EXPECT_FALSE(panel_->IsSaving());  // the end was handled within the call
    EXPECT_EQ(prompts_.messages, std::vector<QString>{kSaveSucceeded});
    QTRY_VERIFY(progress.isNull());
}

// 100,000,000 rows make 1.8 GB of text: the save is far from done when it is
// cancelled or its panel goes away.
TEST_F(SaveFlow, CancelledLongSaveKeepsTheOldFileAndSaysNothing) {
    const QString old = StartSaveOverOldFile(100000000, &SaveHandlers::SaveAccountNumbers);
    QProgressDialog* progress = ProgressDialog();
    ASSERT_NE(progress, nullptr);
    auto* cancelButton = progress->findChild<QPushButton*>();
    ASSERT_NE(cancelButton, nullptr);
    EXPECT_EQ(cancelButton->text(), QStringLiteral("取消"));
    // The save's progress reaches the dialog while it runs.
    QTRY_VERIFY_WITH_TIMEOUT(progress->value() > 0, 60000);
    ASSERT_TRUE(panel_->IsSaving());
    cancelButton->click();
    QTRY_VERIFY_WITH_TIMEOUT(!panel_->IsSaving(), 60000);
    EXPECT_TRUE(prompts_.messages.empty());
    EXPECT_EQ(ReadFile(old), kOldBytes);
    EXPECT_EQ(Entries(dir_.path()), QStringList{QStringLiteral("keep.txt")});
}

TEST_F(SaveFlow, ClosingDuringLongSaveKeepsTheOldFile) {
    const QString old = StartSaveOverOldFile(100000000, &SaveHandlers::SaveMailboxAddresses);
    ASSERT_TRUE(panel_->IsSaving());
    panel_.reset();
    EXPECT_EQ(ReadFile(old), kOldBytes);
    EXPECT_EQ(Entries(dir_.path()), QStringList{QStringLiteral("keep.txt")});
    EXPECT_TRUE(prompts_.messages.empty());
}

}  // namespace
