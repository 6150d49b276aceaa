// Opens and closes the save dialog and the message box 200 times, as 200
// saves do, on a folder of 300 text files, through the prompts the window
// uses, and prints the resident memory and the live heap (what malloc has
// handed out and not had back) every 20 saves, and the heap's growth per
// save. The dialog is closed once it has listed the folder.
// Goal: no growth of the live heap per save (a few hundred bytes of noise).
#include "ResidentMemory.h"
#include "ui/QtUserPrompts.h"
#include "ui/SaveFileDialog.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileSystemModel>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <cstdio>

namespace {

const int kSaves = qEnvironmentVariableIntValue("VELQUIN_BENCH_SAVES") > 0
                       ? qEnvironmentVariableIntValue("VELQUIN_BENCH_SAVES")
                       : 200;
constexpr int kFiles = 300;
constexpr int kWarmUp = 20;

// Rejects the next save dialog once its folder is listed (at once where a
// dialog shown before listed it already).
void CloseNextDialogWhenListed(const QString& folder) {
    QTimer::singleShot(5, [folder] {
        auto* dialog = qobject_cast<SaveFileDialog*>(QApplication::activeModalWidget());
        const auto* model = dialog != nullptr ? dialog->findChild<QFileSystemModel*>() : nullptr;
        if (model == nullptr || model->rowCount(model->index(folder)) < kFiles) {
            CloseNextDialogWhenListed(folder);
            return;
        }
        dialog->reject();
    });
}

// Answers the next message box once it is shown.
void CloseNextMessage() {
    QTimer::singleShot(0, [] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) {
            CloseNextMessage();
            return;
        }
        QTimer::singleShot(20, box, &QDialog::accept);
    });
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QTemporaryDir folder;
    for (int i = 0; i < kFiles; ++i) {
        QFile(folder.filePath(QStringLiteral("list%1.txt").arg(i))).open(QIODevice::WriteOnly);
    }
    QWidget window;
    window.show();
    QtUserPrompts prompts;
    const UserPrompts::SaveDialogSettings settings{QStringLiteral("*.txt"), QStringLiteral("*.txt"),
                                                   QStringLiteral("txt"), folder.path()};
    double firstHeap = 0;
    for (int save = 1; save <= kSaves; ++save) {
        CloseNextDialogWhenListed(folder.path());
        prompts.AskSavePath(&window, settings);
        CloseNextMessage();
        prompts.ShowMessage(&window, QStringLiteral("保存成功！"));
        if (save == kWarmUp) {
            firstHeap = LiveHeapKb();
        }
        if (save % 20 == 0) {
            std::printf("after %3d saves: resident %.2f MB, live heap %.1f KB\n", save,
                        ResidentMb(), LiveHeapKb());
        }
    }
    std::printf("live heap from save %d to %d: %+.2f KB per save\n", kWarmUp, kSaves,
                (LiveHeapKb() - firstHeap) / (kSaves - kWarmUp));
    return 0;
}
