#include "ui/QtUserPrompts.h"

#include "ui/SaveFileDialog.h"
#include "ui/WindowTexts.h"

#include <QMessageBox>
#include <QPixmapCache>

void QtUserPrompts::ShowMessage(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::Information, WindowTexts::kMessageTitle.toString(), text,
                    QMessageBox::Ok, parent);
    box.setObjectName(WindowTexts::kMessageBoxName.toString());
    box.exec();
    DropPixmapsOfGoneDialogs();
}

QString QtUserPrompts::AskSavePath(QWidget* parent, const SaveDialogSettings& settings) {
    QString chosen;
    {
        SaveFileDialog dialog(parent, settings);
        if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) {
            chosen = dialog.selectedFiles().constFirst();
        }
    }
    DropPixmapsOfGoneDialogs();
    return chosen;
}

void QtUserPrompts::DropPixmapsOfGoneDialogs() {
    // The icons that each dialog and message box draws stay in Qt's pixmap
    // cache under keys of their own, which no later one finds again: some
    // 40 KB a save, up to the cache's 10 MB. Dropped once the dialog is gone,
    // the process stays flat however many times the user saves.
    QPixmapCache::clear();
}
