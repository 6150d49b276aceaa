#include "export/SystemPaths.h"

#include <QDir>
#include <QFileInfo>

namespace {

bool FolderExists(const QString& filePath) {
    return QFileInfo(QFileInfo(filePath).absolutePath()).isDir();
}

}  // namespace

bool MayNameUndecodableFile(const QString& /*absolutePath*/) {
    return false;  // Windows names are text
}

std::optional<SavePath> AbsoluteSavePath(const SavePath& path) {
    // Windows keeps a process's working folder from being removed.
    return SavePath::FromSystemText(QDir::current().absoluteFilePath(path.Text()));
}

SaveOutcome LookAtSaveTarget(const SavePath& path, bool& exists) {
    const QFileInfo chosen(path.Text());
    exists = false;
    if (!FolderExists(path.Text())) {
        return SaveOutcome::NoFolder;
    }
    if (chosen.isSymLink() && !chosen.exists()) {
        return FolderExists(chosen.symLinkTarget()) ? SaveOutcome::NotRegularFile
                                                    : SaveOutcome::NoFolder;
    }
    if (!chosen.exists()) {
        return SaveOutcome::Saved;
    }
    exists = true;
    if (chosen.isDir()) {
        return SaveOutcome::IsFolder;
    }
    return chosen.isFile() ? SaveOutcome::Saved : SaveOutcome::NotRegularFile;
}
