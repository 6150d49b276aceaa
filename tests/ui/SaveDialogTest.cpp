#include "ChineseText.h"
#include "ModalAnswer.h"
#include "SaveDialogAnswers.h"
#include "ui/QtUserPrompts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <utility>

namespace {

// The dialog's title, the texts of its three labels and of its buttons.
QStringList TextsOf(QFileDialog& dialog) {
    QStringList texts{dialog.windowTitle()};
    for (const char* name : {"lookInLabel", "fileNameLabel", "fileTypeLabel"}) {
        const auto* label = dialog.findChild<QLabel*>(QString::fromLatin1(name));
        texts << (label != nullptr ? label->text() : QString());
    }
    if (const auto* buttons = dialog.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))) {
        for (const QAbstractButton* button : buttons->buttons()) {
            texts << button->text();
        }
    }
    return texts;
}

// The question's text and the texts of its buttons.
QStringList TextsOf(const QMessageBox& box) {
    QStringList texts{box.text()};
    for (const QAbstractButton* button : box.buttons()) {
        texts << button->text();
    }
    return texts;
}

void ExpectChinese(const QStringList& texts, qsizetype count) {
    EXPECT_EQ(texts.size(), count) << texts.join(QLatin1Char('|')).toStdString();
    for (const QString& text : texts) {
        EXPECT_TRUE(HasChineseCharacter(text)) << text.toStdString();
    }
}

// Sets an environment variable for the life of the object.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const QString& value)
        : name_(name), had_(qEnvironmentVariableIsSet(name)), old_(qgetenv(name)) {
        qputenv(name, value.toLocal8Bit());
    }
    ~ScopedVariable() {
        if (had_) {
            qputenv(name_, old_);
        } else {
            qunsetenv(name_);
        }
    }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    const char* name_;
    bool had_;
    QByteArray old_;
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

// Title, "Look in", "File name", "Files of type", "Save", "Cancel"; then the
// overwrite question with its two buttons, declined, so the dialog stays.
TEST_F(SaveDialog, QtTextsOfTheDialogAndTheOverwriteQuestionAreChinese) {
    QFile existing(dir_.filePath(QStringLiteral("list.txt")));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.close();
    QStringList dialogTexts;
    QStringList questionTexts;
    bool stayedOpen = false;
    const QString path = AskWith(Settings(), [&](QFileDialog& dialog) {
        dialogTexts = TextsOf(dialog);
        AnswerNextModal<QMessageBox>(dialog, [&](QMessageBox& question) {
            questionTexts = TextsOf(question);
            question.button(QMessageBox::No)->click();
        });
        TypeNameAndAccept(dialog, QStringLiteral("list.txt"));
        stayedOpen = dialog.isVisible();
        dialog.reject();
    });
    EXPECT_TRUE(path.isEmpty());
    EXPECT_TRUE(stayedOpen);
    ExpectChinese(dialogTexts, 6);
    ExpectChinese(questionTexts, 3);
}

// The file list's cells of one entry, by the dialog's columns, once the list
// has read its folder; empty when the entry does not show within a while.
QStringList FileListRow(const QFileDialog& dialog, const QString& name) {
    const auto* view = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    if (view == nullptr) {
        return {};
    }
    const QAbstractItemModel& model = *view->model();
    QStringList cells;
    const bool shown = QTest::qWaitFor([&] {
        for (int row = 0; row < model.rowCount(view->rootIndex()); ++row) {
            if (model.index(row, 0, view->rootIndex()).data().toString() == name) {
                cells.clear();
                for (int column = 1; column < model.columnCount(view->rootIndex()); ++column) {
                    cells << model.index(row, column, view->rootIndex()).data().toString();
                }
                // The type and the date come a moment after the name.
                return !cells.contains(QString());
            }
        }
        return false;
    });
    return shown ? cells : QStringList{};
}

bool HasLatinLetter(const QString& text) {
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) {
        return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
               (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
    });
}

// Whatever the system's locale (ctest runs this under LANG=C and en_US), the
// size, type and date of a file read as the rest of the dialog does: no
// "182 bytes", "plain text document" or "16 Dec 2026".
TEST_F(SaveDialog, FileListSizeTypeAndDateAreChinese) {
    QFile file(dir_.filePath(QStringLiteral("list.txt")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(QByteArray(182, '1')), 182);
    file.close();
    QStringList cells;
    AskWith(Settings(), [&](QFileDialog& dialog) {
        cells = FileListRow(dialog, QStringLiteral("list.txt"));
        dialog.reject();
    });
    ASSERT_EQ(cells.size(), 3) << cells.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(cells[0].startsWith(QStringLiteral("182"))) << cells[0].toStdString();
    EXPECT_TRUE(HasChineseCharacter(cells[0])) << cells[0].toStdString();
    EXPECT_TRUE(HasChineseCharacter(cells[1])) << cells[1].toStdString();
    for (const QString& cell : cells) {
        EXPECT_FALSE(HasLatinLetter(cell)) << cell.toStdString();
    }
}

// A program started from its own folder, which the user cannot write: the
// first dialog opens in the user's documents folder, or at home without one.
TEST_F(SaveDialog, FirstDialogOpensInDocumentsOrHomeNotInTheWorkingDirectory) {
    const QString startFolder = QDir::currentPath();
    for (const bool hasDocuments : {true, false}) {
        const QTemporaryDir home;
        ASSERT_TRUE(home.isValid());
        const QDir homeDir(home.path());
        ASSERT_TRUE(homeDir.mkdir(QStringLiteral("bin")));
        const QString program = homeDir.filePath(QStringLiteral("bin"));
        ASSERT_TRUE(QFile::setPermissions(
            program, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther));
        if (hasDocuments) {
            ASSERT_TRUE(homeDir.mkdir(QStringLiteral("Documents")));
        }
        const ScopedVariable homeVariable("HOME", home.path());
        const ScopedVariable configVariable("XDG_CONFIG_HOME",
                                            homeDir.filePath(QStringLiteral(".config")));
        ASSERT_TRUE(QDir::setCurrent(program));
        QString opened;
        UserPrompts::SaveDialogSettings settings = Settings();
        settings.folder.clear();
        AskWith(settings, [&](QFileDialog& dialog) {
            opened = dialog.directory().absolutePath();
            dialog.reject();
        });
        ASSERT_TRUE(QDir::setCurrent(startFolder));
        const QString expected =
            hasDocuments ? homeDir.filePath(QStringLiteral("Documents")) : home.path();
        EXPECT_EQ(QDir(opened), QDir(expected)) << opened.toStdString();
    }
}

// The same dialog is shown for every save: the second starts in the folder
// it is given, with no name, wherever the first was left.
TEST_F(SaveDialog, EachSaveStartsInItsFolderWithNoName) {
    ASSERT_TRUE(QDir(dir_.path()).mkdir(QStringLiteral("other")));
    const QString other = dir_.filePath(QStringLiteral("other"));
    QWidget window;
    QtUserPrompts prompts;
    AnswerNextModal<QFileDialog>(window, [&](QFileDialog& dialog) {
        dialog.setDirectory(other);
        TypeNameAndAccept(dialog, QStringLiteral("first"));
    });
    EXPECT_EQ(prompts.AskSavePath(&window, Settings()),
              QDir(other).filePath(QStringLiteral("first.txt")));
    QDir shownFolder;
    QString shownName = QStringLiteral("(not shown)");
    AnswerNextModal<QFileDialog>(window, [&](QFileDialog& dialog) {
        shownFolder = dialog.directory();
        if (const auto* edit = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) {
            shownName = edit->text();
        }
        dialog.reject();
    });
    EXPECT_TRUE(prompts.AskSavePath(&window, Settings()).isEmpty());
    EXPECT_EQ(shownFolder, QDir(dir_.path()));
    EXPECT_EQ(shownName, QString());
}

// A message that comes while another is still shown is shown too, in a box
// of its own, and the first stays until it is answered.
TEST(Messages, MessageWhileAnotherIsShownIsShownToo) {
    QWidget window;
    QtUserPrompts prompts;
    QStringList answered;
    AnswerNextModal<QMessageBox>(window, [&](QMessageBox& first) {
        auto* poll = new QTimer(&window);
        QObject::connect(poll, &QTimer::timeout, poll, [&, poll] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box != nullptr && box != &first) {
                poll->stop();
                answered << box->text();
                box->accept();
            }
        });
        poll->start(10);
        prompts.ShowMessage(&window, QStringLiteral("第二条"));
        answered << first.text() + (first.isVisible() ? QStringLiteral("（仍显示）") : QString());
        first.accept();
    });
    prompts.ShowMessage(&window, QStringLiteral("第一条"));
    EXPECT_EQ(answered,
              (QStringList{QStringLiteral("第二条"), QStringLiteral("第一条（仍显示）")}));
}

// The name's folder must exist: the dialog says so and stays open, and
// nothing is written.
TEST_F(SaveDialog, NameInAFolderThatDoesNotExistIsRefusedInTheDialog) {
    QFile file(dir_.filePath(QStringLiteral("file.txt")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    const struct {
        const char* typed;
        const char* folder;
    } cases[] = {
        {"missing/list.txt", "missing"},
        {"missing/deeper/list", "missing/deeper"},
        {"file.txt/list.txt", "file.txt"},  // a file is no folder
    };
    for (const auto& c : cases) {
        QString warning;
        bool stayedOpen = false;
        const QString path = AskWith(Settings(), [&](QFileDialog& dialog) {
            AnswerNextModal<QMessageBox>(dialog, [&](QMessageBox& box) {
                warning = box.text();
                box.accept();
            });
            TypeNameAndAccept(dialog, QString::fromLatin1(c.typed));
            stayedOpen = dialog.isVisible();
            dialog.reject();
        });
        EXPECT_TRUE(path.isEmpty()) << c.typed;
        EXPECT_TRUE(stayedOpen) << c.typed;
        const QString folder =
            QDir::toNativeSeparators(dir_.filePath(QString::fromLatin1(c.folder)));
        EXPECT_TRUE(warning.contains(folder)) << warning.toStdString();
        EXPECT_TRUE(HasChineseCharacter(warning)) << warning.toStdString();
    }
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("file.txt")});
}

}  // namespace
