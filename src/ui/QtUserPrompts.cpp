#include "ui/QtUserPrompts.h"

#include "ui/SaveFileDialog.h"

#include <QMessageBox>

void QtUserPrompts::ShowMessage(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::Information, QStringLiteral("消息"), text, QMessageBox::Ok,
                    parent);
    box.setObjectName(QStringLiteral("消息框"));
    box.exec();
}

QString QtUserPrompts::AskSavePath(QWidget* parent, const SaveDialogSettings& settings) {
    SaveFileDialog dialog(parent, settings);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    return dialog.selectedFiles().constFirst();
}
