#include "export/SaveOutcome.h"

#include <QString>

#include <gtest/gtest.h>

namespace {

TEST(SaveOutcome, FailuresSayWhyAndOthersSayNothing) {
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
        {SaveOutcome::NotRegularFile, QStringLiteral("对不起，保存失败：该名称不是普通文件！")},
        {SaveOutcome::NameNotUsable,
         QStringLiteral("对不起，保存失败：文件名中有无法识别的字符，请换一个文件名！")},
        {SaveOutcome::TargetChanged,
         QStringLiteral("对不起，保存失败：文件在保存过程中被其他程序替换了！")},
        {SaveOutcome::CannotWrite, QStringLiteral("对不起，保存失败：无法写入文件！")},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SaveFailureMessage(c.outcome), c.message) << static_cast<int>(c.outcome);
    }
}

}  // namespace
