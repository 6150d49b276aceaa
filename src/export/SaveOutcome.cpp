#include "export/SaveOutcome.h"

#include <cerrno>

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
        case SaveOutcome::NotRegularFile:
            return QStringLiteral("该名称不是普通文件！");
        case SaveOutcome::CannotWrite:
        case SaveOutcome::Saved:
        case SaveOutcome::Cancelled:
            break;
    }
    return QStringLiteral("无法写入文件！");
}

}  // namespace

SaveOutcome OutcomeOfSystemError(int error) {
    switch (error) {
        case ENOSPC:
#ifdef EDQUOT
        case EDQUOT:
#endif
            return SaveOutcome::DiskFull;
        case EACCES:
        case EPERM:
        case EROFS:
            return SaveOutcome::NoPermission;
        case EISDIR:
            return SaveOutcome::IsFolder;
        case ENOENT:
        case ENOTDIR:
            return SaveOutcome::NoFolder;
        default:
            return SaveOutcome::CannotWrite;
    }
}

QString SaveFailureMessage(SaveOutcome outcome) {
    if (outcome == SaveOutcome::Saved || outcome == SaveOutcome::Cancelled) {
        return {};
    }
    return QStringLiteral("对不起，保存失败：") + Reason(outcome);
}
