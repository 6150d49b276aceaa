// Opens and closes the save dialog 200 times, as 200 saves do, on a folder of
// 300 text files, through the prompts the window uses, and prints the
// resident memory every 20 dialogs and its growth per dialog. The dialog is
// closed by a timer once it has listed the folder.
// Goal: no growth per dialog beyond a few KB (glibc's own noise).
#include "ResidentMemory.h"
#include "ui/QtUserPrompts.h"
#include "ui/SaveFileDialog.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileSystemModel>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

namespace {

constexpr int kDialogs = 200;
constexpr int kFiles = 300;

// Rejects the next save dialog once its folder is listed.
void CloseNextDialogWhenListed() {
    QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<SaveFileDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr) {
            CloseNextDialogWhenListed();
            return;
        }
        auto* model = dialog->findChild<QFileSystemModel*>();
        QObject::connect(model, &QFileSystemModel::directoryLoaded, dialog, &QDialog::reject);
        QTimer::singleShot(2000, dialog, &QDialog::reject);
    });
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QTemporaryDir folder;
    for (int i = 0; i < kFiles; ++i) {
        QFile(folder.filePath(QStringLiteral("list%1.txt").arg(i))).open(QIODevice::WriteOnly);
    }
    QtUserPrompts prompts;
    const UserPrompts::SaveDialogSettings settings{QStringLiteral("*.txt"), QStringLiteral("*.txt"),
                                                   QStringLiteral("txt"), folder.path()};
    double first = 0;
    for (int dialog = 1; dialog <= kDialogs; ++dialog) {
        CloseNextDialogWhenListed();
        prompts.AskSavePath(nullptr, settings);
        if (dialog == 20) {
            first = ResidentMb();
        }
        if (dialog % 20 == 0) {
            std::printf("after %3d dialogs: %.2f MB\n", dialog, ResidentMb());
        }
    }
    std::printf("growth from dialog 20 to %d: %.1f KB per dialog\n", kDialogs,
                (ResidentMb() - first) * 1024 / (kDialogs - 20));
    return 0;
}
