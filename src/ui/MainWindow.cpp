#include "ui/MainWindow.h"

#include "media/MediaAssets.h"
#include "ui/ControlFactory.h"
#include "ui/FixedFrame.h"
#include "ui/GroupBox.h"
#include "ui/PictureBox.h"
#include "ui/TransparentLabel.h"

#include <QLineEdit>

MainWindow::MainWindow(const ResultStore& store)
    : ShellWindow(ControlLayout::kMainWindow, Flags()) {
    ControlFactory make(*this, ControlLayout::kMainWindow, &store);
    ControlSlot::MakeAll(ui_.table, make);
    make.Finish();
    ui_.banner->SetPicture(MediaAssets::BannerImage());
    TieAccessibleTexts();
}

void MainWindow::TieAccessibleTexts() {
    TransparentLabel::TieCaption(*ui_.totalCaption, *ui_.total);
    TransparentLabel::TieCaption(*ui_.elapsedCaption, *ui_.elapsed);
    ui_.startMonitor->Describe(*ui_.startBox);
    ui_.endMonitor->Describe(*ui_.endBox);
    // The readout beneath the cells reads their number as one text.
    for (PictureBox* cell : ui_.digitCells) {
        ui_.dashboardGroup->HideFromAssistiveTechnology(*cell);
    }
}

Qt::WindowFlags MainWindow::Flags() {
    // A caption with a close box only: no minimise, no maximise, and a frame
    // that does not size.
    return Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
           FixedSizeFrameFlags();
}
