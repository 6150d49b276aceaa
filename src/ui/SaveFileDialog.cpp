#include "ui/SaveFileDialog.h"

#include "export/SaveTarget.h"
#include "ui/FileListLocaleProxy.h"
#include "ui/SystemFileDialog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QStandardPaths>

SaveFileDialog::SaveFileDialog(QWidget* parent) : QFileDialog(parent) {
    // The name of the main window's file-dialog row, which it stands for.
    setObjectName(QStringLiteral("通用对话框1"));
    setOption(QFileDialog::DontUseNativeDialog, !PreferSystemFileDialog());
    if (!PreferSystemFileDialog()) {
        // Qt's own dialog lists the files itself; the system's writes its own list.
        setProxyModel(new FileListLocaleProxy(this));
    }
    setOption(QFileDialog::HideNameFilterDetails, true);
    setAcceptMode(QFileDialog::AcceptSave);
    setFileMode(QFileDialog::AnyFile);
}

void SaveFileDialog::Prepare(const UserPrompts::SaveDialogSettings& settings) {
    const QString filter = settings.typeDescription + QStringLiteral(" (") + settings.typePattern +
                           QStringLiteral(")");
    setNameFilter(filter);
    selectNameFilter(filter);
    setDefaultSuffix(settings.defaultSuffix);
    // Without a folder of its own the dialog would open in the working
    // directory, which is the program's folder.
    setDirectory(settings.folder.isEmpty() ? DefaultFolder() : settings.folder);
    // No name yet: selectFile() takes no empty name, so the name box of
    // Qt's own dialog is emptied by hand (the system's starts empty).
    if (auto* name = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) {
        name->clear();
    }
}

QString SaveFileDialog::DefaultFolder() {
    QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir()) {
        return documents;
    }
    return QDir::homePath();
}

void SaveFileDialog::accept() {
    const QStringList files = selectedFiles();
    if (!files.isEmpty()) {
        const QString folder = QFileInfo(files.constFirst()).absolutePath();
        if (!QFileInfo(folder).isDir()) {
            if (!testOption(QFileDialog::DontUseNativeDialog)) {
                // The system's dialog has closed already (a drive that is not
                // there, a stick pulled out): refused here, this dialog would
                // stay modal with nothing on screen. The save refuses the name
                // and says why, as for any folder that is gone.
                QDialog::accept();  // NOLINT(bugprone-parent-virtual-call)
                return;
            }
            RefuseMissingFolder(folder);
            return;
        }
        if (SaveTarget::Inspect(files.constFirst()).Refusal() == SaveOutcome::NotRegularFile) {
            // A device or a pipe is never replaced, so there is nothing to ask:
            // the save refuses the name and says why. QFileDialog's accept is
            // skipped on purpose: it would ask.
            QDialog::accept();  // NOLINT(bugprone-parent-virtual-call)
            return;
        }
    }
    QFileDialog::accept();
}

void SaveFileDialog::RefuseMissingFolder(const QString& folder) {
    // Qt's own words for a folder that is not there, in the language of its catalogue.
    const QString message =
        QCoreApplication::translate("QFileDialog",
                                    "%1\nDirectory not found.\nPlease verify the "
                                    "correct directory name was given.")
            .arg(QDir::toNativeSeparators(folder));
    QMessageBox::warning(this, windowTitle(), message);
}
