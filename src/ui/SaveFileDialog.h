#pragma once

#include "ui/UserPrompts.h"

#include <QFileDialog>

// Qt's own save dialog, the same on every platform, with the settings of the
// program's save (given again before each time it is shown): one file type, a default suffix,
// confirm before replacing a file, and a path that must exist: a name in a folder that does not
// exist is refused in the dialog, which stays open for another choice.
class SaveFileDialog final : public QFileDialog {
    Q_OBJECT
public:
    explicit SaveFileDialog(QWidget* parent);

    // Sets the file type, the suffix and the folder of the next save, with
    // no name chosen yet.
    void Prepare(const UserPrompts::SaveDialogSettings& settings);

    // The folder that the first dialog of a session opens in: the user's
    // documents folder, or the home folder where there is none.
    static QString DefaultFolder();

    // Refuses a name whose folder does not exist; takes a name that is no
    // regular file without the overwrite question (the save refuses it);
    // otherwise as Qt's dialog.
    void accept() override;

private:
    void RefuseMissingFolder(const QString& folder);
};
