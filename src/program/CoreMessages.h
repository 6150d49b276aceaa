#pragma once

#include <QString>
#include <QStringView>

#include <cstdint>

// Every text that the core shows a person: the checks of the numbers and of
// the range, the digit monitor, the list's room, the save's failures and the
// refusals of a command line. The window and the command-line tool show them
// as they are.

// Shown when a text is not an account number.
inline constexpr QStringView kNumberRuleMessage =
    u"对不起，QQ号码不能为空，不能以0开头\r\n且必须是大于等于5位，小于等于12位的阿拉伯数字！";
// Shown when the end number is not greater than the start number.
inline constexpr QStringView kRangeRuleMessage = u"对不起，结束号码必须大于起始号码！";
// Shown when a box holds more than twelve characters.
inline constexpr QStringView kTooManyDigitsMessage = u"对不起，最长支持12位QQ号，请返回修改！";

// The digit monitor's text for a box holding `count` characters.
QString DigitCountText(int count);

// The list holds `maxRows` rows and can take no more.
QString ListFullMessage(std::int64_t maxRows);
// The list can take `remainingRows` more rows, so the range may end at
// `lastAccount` at most.
QString ListRoomMessage(std::int64_t remainingRows, std::int64_t lastAccount);

// A failed save: the common beginning and the reason after it.
inline constexpr QStringView kSaveFailedMessage = u"对不起，保存失败：";
inline constexpr QStringView kDiskFullReason = u"磁盘空间不足！";
inline constexpr QStringView kNoPermissionReason = u"没有写入权限！";
inline constexpr QStringView kIsFolderReason = u"该名称是一个文件夹！";
inline constexpr QStringView kNoFolderReason = u"文件夹不存在！";
// A name relative to a working folder that has since been deleted.
inline constexpr QStringView kNoWorkingFolderReason = u"当前文件夹已被删除，请使用完整路径！";
inline constexpr QStringView kNotRegularFileReason = u"该名称不是普通文件！";
// A name from the window whose text may stand for a name whose bytes are not UTF-8.
inline constexpr QStringView kNameNotUsableReason = u"文件名中有无法识别的字符，请换一个文件名！";
// The file was swapped for another between its check and its use.
inline constexpr QStringView kTargetChangedReason = u"文件在保存过程中被其他程序替换了！";
// Another program, or another save, holds the file locked.
inline constexpr QStringView kFileInUseReason = u"文件正被其他程序使用！";
// The file would grow past the size the system allows (a file-size limit).
inline constexpr QStringView kFileTooLargeReason = u"文件超过了系统允许的大小！";
inline constexpr QStringView kOutOfMemoryReason = u"内存不足！";
inline constexpr QStringView kCannotWriteReason = u"无法写入文件！";
// The new text has replaced the file, but the system reported an error after
// that: it may not outlast a power cut.
inline constexpr QStringView kNotDurableMessage =
    u"对不起，文件可能没有完整保存：系统未能确认新内容已写入磁盘，断电或重启后可能丢失！";
// A save that wrote the file in place stopped, and the earlier text could
// not be put back.
inline constexpr QStringView kPartlyWrittenMessage =
    u"对不起，保存没有完成：文件是在原处改写的，现在只有部分新内容，原来的内容已无法恢复！";
// Added to kNotDurableMessage where the earlier text stayed behind under a
// hidden name of the save's own, `name`, in the file's folder.
QString LeftBehindNote(const QString& name);

// A command line refused, as either program writes it: `option` and
// `argument` as the user wrote them.
QString UnknownOptionMessage(const QString& option);
QString MissingValueMessage(const QString& option);
QString ExtraArgumentMessage(const QString& argument);
