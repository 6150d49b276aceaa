#include "ui/QtUserPrompts.h"

#include "ui/SaveFileDialog.h"
#include "ui/WindowTexts.h"

#include <QMessageBox>

void QtUserPrompts::ShowMessage(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::Information, WindowTexts::kMessageTitle.toString(), text,
                    QMessageBox::Ok, parent);
    box.setObjectName(WindowTexts::kMessageBoxName.toString());
    box.exec();
}

QString QtUserPrompts::AskSavePath(QWidget* parent, const SaveDialogSettings& settings) {
    SaveFileDialog dialog(parent, settings);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    return dialog.selectedFiles().constFirst();
}
