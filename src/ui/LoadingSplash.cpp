#include "ui/LoadingSplash.h"

#include "media/MediaAssets.h"
#include "ui/ControlFactory.h"
#include "ui/PictureBox.h"

LoadingSplash::LoadingSplash()
    : ShellWindow(ControlLayout::kLoadingSplash, Qt::Window | Qt::FramelessWindowHint) {
    setAttribute(Qt::WA_ShowWithoutActivating);
    ControlFactory make(*this, ControlLayout::kLoadingSplash);
    ui_ = ControlLayout::BuildLoadingSplash(make);
    make.Finish();
    ui_.picture->SetPicture(MediaAssets::LoadingPicture());
}
