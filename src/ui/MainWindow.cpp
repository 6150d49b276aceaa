#include "ui/MainWindow.h"

#include "media/MediaAssets.h"
#include "ui/ControlFactory.h"
#include "ui/PictureBox.h"

MainWindow::MainWindow(const ResultStore& store)
    : ShellWindow(ControlLayout::kMainWindow, Flags()) {
    ControlFactory make(*this, ControlLayout::kMainWindow, &store);
    ControlSlot::MakeAll(ui_.table, make);
    make.Finish();
    ui_.banner->SetPicture(MediaAssets::BannerImage());
}

Qt::WindowFlags MainWindow::Flags() {
    // A caption with a close box only: no minimise, no maximise.
    return Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
}
