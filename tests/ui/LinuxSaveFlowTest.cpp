// The window's save and names that only Linux can put in a folder: a pipe,
// and a name whose bytes are not UTF-8.
#include "FolderFiles.h"
#include "SaveFlowFixture.h"
#include "app/SaveHandlers.h"

#include <QFile>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A pipe is no regular file to replace: the save says so, and the pipe stays.
TEST_F(SaveFlow, PipeIsRefusedWithAMessage) {
    AppendRange(12345, 3);
    const QString pipe = dir_.filePath(QStringLiteral("pipe.txt"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0644), 0);
    prompts_.answer = pipe;
    panel_->SaveMailboxAddresses();
    EXPECT_EQ(prompts_.messages,
              std::vector<QString>{QStringLiteral("对不起，保存失败：该名称不是普通文件！")});
    EXPECT_EQ(Entries(dir_.path()), QStringList{QStringLiteral("pipe.txt")});
    struct stat named {};
    ASSERT_EQ(::lstat(QFile::encodeName(pipe).constData(), &named), 0);
    EXPECT_TRUE(S_ISFIFO(named.st_mode));
}

// The dialog shows a name whose bytes are not UTF-8 with U+FFFD in their
// place; that text would name another file, so the save refuses it.
TEST_F(SaveFlow, NameThatCannotBeShownIsRefusedWithAMessage) {
    AppendRange(12345, 3);
    const QByteArray folder = QFile::encodeName(dir_.path());
    const QByteArray undecodable = folder + "/\xfe.txt";
    {
        QFile file;
        const int handle = ::open(undecodable.constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
        ASSERT_TRUE(handle >= 0 &&
                    file.open(handle, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle));
        file.write(kOldBytes);
    }
    const QStringList before = Entries(dir_.path());
    prompts_.answer = QFile::decodeName(undecodable);
    panel_->SaveAccountNumbers();
    EXPECT_EQ(prompts_.messages,
              std::vector<QString>{
                  QStringLiteral("对不起，保存失败：文件名中有无法识别的字符，请换一个文件名！")});
    EXPECT_EQ(Entries(dir_.path()), before);
    QFile file;
    const int handle = ::open(undecodable.constData(), O_RDONLY | O_CLOEXEC);
    ASSERT_TRUE(handle >= 0 &&
                file.open(handle, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle));
    EXPECT_EQ(file.readAll(), kOldBytes);
}

}  // namespace
