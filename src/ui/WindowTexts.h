#pragma once

#include <QString>
#include <QStringView>

#include <cstdint>

// The texts of the window program that a person reads, but for the controls'
// texts at start, which their rows in the layout tables hold: captions that
// change, column titles, status lines, messages, and the answers of its
// command line. The core's messages are in CoreMessages.h.
namespace WindowTexts {

// The title of every message box and of the save's progress dialog.
inline constexpr QStringView kMessageTitle = u"消息";
// The object name of the message box, by which tests and tools find it.
inline constexpr QStringView kMessageBoxName = u"消息框";

// The pause button's caption, as the handlers set it: while a run goes or
// none is paused (its caption at start), and while a run is paused.
inline constexpr QStringView kPauseButton = u"暂停生成";
inline constexpr QStringView kContinueButton = u"继续生成";

// The result list's column titles.
inline constexpr QStringView kSerialColumn = u"序号";
inline constexpr QStringView kAddressColumn = u"QQ邮箱地址";

// Status lines.
inline constexpr QStringView kRunningStatus = u"正在生成……";
inline constexpr QStringView kPausedStatus = u"已暂停";
inline constexpr QStringView kStoppingStatus = u"正在停止……";
inline constexpr QStringView kListClearedStatus = u"列表已清空";
QString RunCompletedStatus(std::int64_t rows);
QString RunStoppedStatus(std::int64_t rows);

// Messages.
inline constexpr QStringView kWorkerFailedMessage = u"对不起，系统无法启动生成线程，请稍后再试！";
inline constexpr QStringView kRunNotEndedMessage = u"对不起，上一次生成尚未结束，请稍后再试！";
inline constexpr QStringView kClosingMessage = u"对不起，程序正在关闭，无法开始生成！";
inline constexpr QStringView kListAlreadyEmptyMessage = u"对不起，当前列表已是空的！";
inline constexpr QStringView kNothingToSaveMessage = u"对不起，没有可供保存的内容！";
inline constexpr QStringView kSavedMessage = u"恭喜，保存成功！";
QString StartFailedMessage(const QString& reason);
// On standard error when the window program finds no display to open its window on.
inline constexpr QStringView kNoDisplayMessage = u"对不起，无法打开图形显示，窗口无法创建！";

// The save dialog's file type and the progress dialog of a long save.
inline constexpr QStringView kTextFileType = u"文本文件（*.TXT）";
inline constexpr QStringView kSavingProgress = u"正在保存，请稍候……";
inline constexpr QStringView kCancelButton = u"取消";
// The object name of the progress dialog.
inline constexpr QStringView kSaveProgressName = u"保存进度";

// The command line of the window program.
QString CommandLineUsage(const QString& executable);

}  // namespace WindowTexts
