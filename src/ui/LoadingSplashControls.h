#pragma once

#include "ui/Control.h"
#include "ui/ControlLayout.h"

// The layout table of the loading splash, as MainWindowControls is the main
// window's.
struct LoadingSplashControls {
    static constexpr int kTickMs = 1000;

    ControlTable table;
    // clang-format off
    Control<ControlLayout::PictureRow> picture{table, {.name = "图片框1", .box = {0, 0, ControlLayout::kLoadingSplash.clientWidth, ControlLayout::kLoadingSplash.clientHeight}, .background = ControlLayout::kFaceColour, .accessibleName = u"正在加载"}};
    Control<ControlLayout::TimerRow> timer{table, picture, {.name = "时钟2", .periodMs = kTickMs}};
    // clang-format on
};
