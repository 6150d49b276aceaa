/*
 * Builds the splash's controls from its layout table, sets the loading picture and clears the
 * native caption at each show and after later title changes.
 */
#include "ui/LoadingSplash.h"

#include "media/MediaAssets.h"
#include "ui/ControlFactory.h"
#include "ui/PictureBox.h"
#include "ui/WindowCaption.h"

#include <QEvent>

LoadingSplash::LoadingSplash()
    : ShellWindow(ControlLayout::kLoadingSplash, Qt::Window | Qt::FramelessWindowHint) {
    setAttribute(Qt::WA_ShowWithoutActivating);
    ControlFactory make(*this, ControlLayout::kLoadingSplash);
    ControlSlot::MakeAll(ui_.table, make);
    make.Finish();
    ui_.picture->SetPicture(MediaAssets::LoadingPicture());
}

void LoadingSplash::showEvent(QShowEvent* event) {
    ShellWindow::showEvent(event);
    // The native window exists now and is not mapped yet.
    ClearNativeCaption(*this);
}

void LoadingSplash::changeEvent(QEvent* event) {
    ShellWindow::changeEvent(event);
    // Before the native window exists there is no caption to clear; showEvent does it then.
    if (event->type() == QEvent::WindowTitleChange && testAttribute(Qt::WA_WState_Created)) {
        ClearNativeCaption(*this);
    }
}
