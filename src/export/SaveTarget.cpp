#include "export/SaveTarget.h"

#include "export/SystemNames.h"

#include <QDir>
#include <QFileInfo>

#include <utility>

namespace {

bool FolderExists(const QString& filePath) {
    return QFileInfo(QFileInfo(filePath).absolutePath()).isDir();
}

// A link whose target does not exist: when the target's folder is missing the
// name leads nowhere, otherwise it leads to no regular file.
SaveOutcome DanglingLinkRefusal(const QFileInfo& link) {
    return FolderExists(link.symLinkTarget()) ? SaveOutcome::NotRegularFile : SaveOutcome::NoFolder;
}

}  // namespace

SaveTarget::SaveTarget(SaveOutcome refusal, QString filePath, bool exists)
    : refusal_(refusal), filePath_(std::move(filePath)), exists_(exists) {}

SaveTarget SaveTarget::Inspect(const QString& chosenPath) {
    const QFileInfo chosen(chosenPath);
    const QString path = chosen.absoluteFilePath();
    if (NamesSystemDevice(chosenPath)) {
        return {SaveOutcome::NotRegularFile, path, true};
    }
    if (!FolderExists(path)) {
        return {SaveOutcome::NoFolder, path, false};
    }
    if (chosen.isSymLink() && !chosen.exists()) {
        return {DanglingLinkRefusal(chosen), path, false};
    }
    if (!chosen.exists()) {
        return {SaveOutcome::Saved, path, false};
    }
    if (chosen.isDir()) {
        return {SaveOutcome::IsFolder, path, true};
    }
    if (!chosen.isFile()) {
        return {SaveOutcome::NotRegularFile, path, true};
    }
    return {SaveOutcome::Saved, chosen.isSymLink() ? chosen.canonicalFilePath() : path, true};
}
