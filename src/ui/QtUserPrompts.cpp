#include "ui/QtUserPrompts.h"

#include <QFileDialog>
#include <QMessageBox>

void QtUserPrompts::ShowMessage(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::Information, QStringLiteral("消息"), text, QMessageBox::Ok,
                    parent);
    box.setObjectName(QStringLiteral("消息框"));
    box.exec();
}

QString QtUserPrompts::AskSavePath(QWidget* parent, const SaveDialogSettings& settings) {
    // Qt's own dialog on every platform, so that the settings behave the same everywhere.
    QFileDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("通用对话框1"));
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setOption(QFileDialog::HideNameFilterDetails, true);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    const QString filter = settings.typeDescription + QStringLiteral(" (") + settings.typePattern +
                           QStringLiteral(")");
    dialog.setNameFilter(filter);
    dialog.selectNameFilter(filter);
    dialog.setDefaultSuffix(settings.defaultSuffix);
    if (!settings.folder.isEmpty()) {
        dialog.setDirectory(settings.folder);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    return dialog.selectedFiles().constFirst();
}
