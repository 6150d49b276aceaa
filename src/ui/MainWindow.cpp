#include "ui/MainWindow.h"

#include "media/MediaAssets.h"
#include "ui/PictureBox.h"
#include "ui/ResultListModel.h"
#include "ui/ResultListView.h"

MainWindow::MainWindow(const ResultStore& store)
    : ShellWindow(ControlLayout::kMainWindow, Flags()) {
    BuildControls(ControlLayout::MainWindowControls(), [&store](QWidget* parent) {
        auto* view = new ResultListView(parent);
        // The model lives as long as the view.
        view->setModel(new ResultListModel(store, view));
        return view;
    });
    findChild<PictureBox*>(QStringLiteral("图片框_banner"))
        ->SetPicture(MediaAssets::BannerPicture());
}

Qt::WindowFlags MainWindow::Flags() {
    // A caption with a close box only: no minimise, no maximise.
    return Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
}
