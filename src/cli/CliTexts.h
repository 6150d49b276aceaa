#pragma once

#include <QString>
#include <QStringView>

// Every text of velquin-cli that a person reads: its usage and help, its own
// refusals of the arguments and the words of its progress line. The core's
// messages (number checks, save failures, the refusals that both programs
// write) are in CoreMessages.h.
namespace CliTexts {

// `executable` is the tool's file name.
QString UsageLine(const QString& executable);
// The whole help; `mailDomain` is the domain of the addresses it writes.
QString HelpText(const QString& executable, const QString& mailDomain);

inline constexpr QStringView kOutputTwice = u"对不起，选项 -o 只能给一次！";
inline constexpr QStringView kOutputWithoutName = u"对不起，选项 -o 后面缺少文件名！";
inline constexpr QStringView kTwoKinds = u"对不起，--numbers 和 --addresses 只能选一个！";
inline constexpr QStringView kNumbersMissing = u"对不起，请给出起始号码和结束号码！";

// The progress line's words: after the row counts, after the rate, before
// the time left.
inline constexpr QStringView kRows = u" 行";
inline constexpr QStringView kRowsPerSecond = u" 行/秒";
inline constexpr QStringView kTimeLeft = u"剩余 ";

}  // namespace CliTexts
