/*
 * Builds the usage line and the help text around the tool's name and the mail domain. Neither text
 * ends in a line feed, because PrintLine adds one.
 */
#include "cli/CliTexts.h"

namespace CliTexts {

QString UsageLine(const QString& executable) {
    return QStringLiteral(
               "用法：%1 起始号码 结束号码 [--numbers | --addresses] [-o 文件] [--lf] "
               "[--quiet]")
        .arg(executable);
}

QString HelpText(const QString& executable, const QString& mailDomain) {
    // Starts with the usage line that a refusal prints, so the two cannot differ. The exit
    // statuses listed at the end must match the constants in CliProgram.h.
    return UsageLine(executable) +
           QStringLiteral(
               "\n\n"
               "为从起始号码到结束号码（含）的每个QQ号写出一行，默认写到标准输出。\n"
               "号码为5到12位阿拉伯数字，不能以0开头；结束号码必须大于起始号码。\n"
               "\n"
               "  --addresses    写邮箱地址（号码@") +
           mailDomain +
           QStringLiteral(
               "），默认\n"
               "  --numbers      只写号码\n"
               "  -o 文件        写入文件：写完后才替换原有文件，失败或中断时原文件不变；\n"
               "                 \"-\" 表示标准输出\n"
               "  --lf           行尾只用 LF（默认 CR LF）\n"
               "  --quiet        不显示进度\n"
               "  -h, --help     显示本说明\n"
               "  -v, --version  显示版本\n"
               "\n"
               "退出状态：0 完成，1 写入失败，2 用法错误或号码不符合要求，130 被中断。");
}

}  // namespace CliTexts
