/*
 * Pins the exact texts shown after a save: one per outcome, and the longer form used when the
 * earlier text stayed behind in a hidden file. An outcome with nothing to report gives an empty
 * string.
 */
#include "export/SaveOutcome.h"
#include "export/SaveResult.h"

#include <QString>

#include <gtest/gtest.h>

namespace {

TEST(SaveOutcome, FailuresSayWhyAndOthersSayNothing) {
    // The texts are written out in full here, so any change of wording has to be made in this
    // table as well.
    const struct {
        SaveOutcome outcome;
        QString message;
    } cases[] = {
        {SaveOutcome::Saved, QString()},
        {SaveOutcome::Cancelled, QString()},
        {SaveOutcome::DiskFull, QStringLiteral("对不起，保存失败：磁盘空间不足！")},
        {SaveOutcome::NoPermission, QStringLiteral("对不起，保存失败：没有写入权限！")},
        {SaveOutcome::IsFolder, QStringLiteral("对不起，保存失败：该名称是一个文件夹！")},
        {SaveOutcome::NoFolder, QStringLiteral("对不起，保存失败：文件夹不存在！")},
        {SaveOutcome::NoWorkingFolder,
         QStringLiteral("对不起，保存失败：当前文件夹已被删除，请使用完整路径！")},
        {SaveOutcome::NotRegularFile, QStringLiteral("对不起，保存失败：该名称不是普通文件！")},
        {SaveOutcome::NameNotUsable,
         QStringLiteral("对不起，保存失败：文件名中有无法识别的字符，请换一个文件名！")},
        {SaveOutcome::TargetChanged,
         QStringLiteral("对不起，保存失败：文件在保存过程中被其他程序替换了！")},
        {SaveOutcome::FileInUse, QStringLiteral("对不起，保存失败：文件正被其他程序使用！")},
        {SaveOutcome::FileTooLarge, QStringLiteral("对不起，保存失败：文件超过了系统允许的大小！")},
        {SaveOutcome::OutOfMemory, QStringLiteral("对不起，保存失败：内存不足！")},
        {SaveOutcome::CannotWrite, QStringLiteral("对不起，保存失败：无法写入文件！")},
        {SaveOutcome::NotDurable,
         QStringLiteral("对不起，文件可能没有完整保存：系统未能确认新内容已写入磁盘，"
                        "断电或重启后可能丢失！")},
        {SaveOutcome::PartlyWritten,
         QStringLiteral("对不起，保存没有完成：文件是在原处改写的，现在只有部分新内容，"
                        "原来的内容已无法恢复！")},
    };
    for (const auto& c : cases) {
        // A scoped enum has no stream output of its own, so its number is printed to identify the
        // failing row.
        EXPECT_EQ(SaveFailureMessage(c.outcome), c.message) << static_cast<int>(c.outcome);
    }
}

// The earlier text that stayed behind is named, so that the user can find it;
// only a save that did not plainly succeed has anything to say.
TEST(SaveResult, LeftBehindFileIsNamedAfterTheMessage) {
    // The note about the hidden file follows the failure text after a line break, with the file
    // name in quotes.
    EXPECT_EQ(SaveResult(SaveOutcome::NotDurable, QStringLiteral(".vqAbC123xyz789")).Message(),
              QStringLiteral("对不起，文件可能没有完整保存：系统未能确认新内容已写入磁盘，"
                             "断电或重启后可能丢失！\r\n原来的内容留在同一文件夹的隐藏文件"
                             "“.vqAbC123xyz789”中，可以将它删除。"));
    // Without a file name the result adds nothing to the plain failure text.
    EXPECT_EQ(SaveResult(SaveOutcome::NotDurable).Message(),
              SaveFailureMessage(SaveOutcome::NotDurable));
    // Success outweighs the name: a file left behind by a good save is not mentioned.
    EXPECT_TRUE(SaveResult(SaveOutcome::Saved, QStringLiteral(".vqx")).Message().isEmpty());
}

}  // namespace
