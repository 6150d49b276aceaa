#include "ui/LoadingSplash.h"

#include "media/MediaAssets.h"
#include "ui/PictureBox.h"

LoadingSplash::LoadingSplash()
    : ShellWindow(ControlLayout::kLoadingSplash, Qt::Window | Qt::FramelessWindowHint) {
    setAttribute(Qt::WA_ShowWithoutActivating);
    BuildControls(ControlLayout::LoadingSplashControls(), {});
    findChild<PictureBox*>(QStringLiteral("图片框1"))->SetPicture(MediaAssets::LoadingPicture());
}
