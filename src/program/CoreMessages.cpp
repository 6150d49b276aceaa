#include "program/CoreMessages.h"

QString DigitCountText(int count) {
    return u"已输入" + QString::number(count) + u"位";
}

QString ListFullMessage(std::int64_t maxRows) {
    return u"对不起，列表已满（最多" + QString::number(maxRows) + u"行），请先清空列表！";
}

QString ListRoomMessage(std::int64_t remainingRows, std::int64_t lastAccount) {
    return u"对不起，列表最多还能添加" + QString::number(remainingRows) + u"行，结束号码最大为" +
           QString::number(lastAccount) + u"，请返回修改！";
}

QString LeftBehindNote(const QString& name) {
    return u"\r\n原来的内容留在同一文件夹的隐藏文件“" + name + u"”中，可以将它删除。";
}

QString UnknownOptionMessage(const QString& option) {
    return u"对不起，未知的选项：" + option;
}

QString MissingValueMessage(const QString& option) {
    return QStringLiteral("对不起，选项 %1 后面缺少值").arg(option);
}

QString ExtraArgumentMessage(const QString& argument) {
    return u"对不起，多余的参数：" + argument;
}
