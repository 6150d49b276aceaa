/*
 * Builds the texts that need a value at run time, by joining it to fixed wording or filling a
 * placeholder.
 */
#include "ui/WindowTexts.h"

namespace WindowTexts {

QString RunCompletedStatus(std::int64_t rows) {
    // QString::number adds no group separators, so 12000 rows are shown as 12000.
    return u"生成完毕，共生成 " + QString::number(rows) + u" 个邮箱地址";
}

QString RunStoppedStatus(std::int64_t rows) {
    return u"已停止，本次生成 " + QString::number(rows) + u" 个邮箱地址";
}

QString StartFailedMessage(const QString& reason) {
    return u"对不起，主窗口无法创建：" + reason;
}

QString CommandLineUsage(const QString& executable) {
    // The executable's name replaces %1 in the first line.
    return QStringLiteral(
               "用法：%1 [选项]\n"
               "\n"
               "打开窗口，按QQ号码范围批量生成QQ邮箱地址列表。\n"
               "\n"
               "  -h, --help     显示本说明并退出\n"
               "  -v, --version  显示版本并退出\n"
               "\n"
               "Qt 自身的选项（如 -platform、-style、-reverse）交给 Qt 处理。\n"
               "退出状态：0 正常结束，1 窗口无法创建，2 用法错误。\n")
        .arg(executable);
}

}  // namespace WindowTexts
