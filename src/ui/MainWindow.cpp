#include "ui/MainWindow.h"

#include "media/MediaAssets.h"
#include "ui/ControlFactory.h"
#include "ui/PictureBox.h"

#include <future>

MainWindow::MainWindow(const ResultStore& store)
    : ShellWindow(ControlLayout::kMainWindow, Flags()) {
    // The banner decodes on a thread of its own while the controls are made.
    std::future<DecodedPicture> banner =
        std::async(std::launch::async, &DecodedPicture::Decode, MediaAssets::BannerPicture());
    ControlFactory make(*this, ControlLayout::kMainWindow, &store);
    ControlSlot::MakeAll(ui_.table, make);
    make.Finish();
    ui_.banner->ShowPicture(banner.get());
}

Qt::WindowFlags MainWindow::Flags() {
    // A caption with a close box only: no minimise, no maximise.
    return Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
}
