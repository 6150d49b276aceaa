#include "export/SaveOutcome.h"

namespace {

QString Reason(SaveOutcome outcome) {
    switch (outcome) {
        case SaveOutcome::DiskFull:
            return QStringLiteral("磁盘空间不足！");
        case SaveOutcome::NoPermission:
            return QStringLiteral("没有写入权限！");
        case SaveOutcome::IsFolder:
            return QStringLiteral("该名称是一个文件夹！");
        case SaveOutcome::NoFolder:
            return QStringLiteral("文件夹不存在！");
        case SaveOutcome::CannotWrite:
        case SaveOutcome::Saved:
        case SaveOutcome::Cancelled:
            break;
    }
    return QStringLiteral("无法写入文件！");
}

}  // namespace

QString SaveFailureMessage(SaveOutcome outcome) {
    if (outcome == SaveOutcome::Saved || outcome == SaveOutcome::Cancelled) {
        return {};
    }
    return QStringLiteral("对不起，保存失败：") + Reason(outcome);
}
