#pragma once

#include "ui/Control.h"
#include "ui/ControlLayout.h"
#include "ui/ControlNames.h"
#include "ui/WindowTexts.h"

// The layout table of the loading splash, as MainWindowControls is the main
// window's.
struct LoadingSplashControls {
    static constexpr int kTickMs = 1000;

    ControlTable table;
    // clang-format off
    Control<ControlLayout::PictureRow> picture{table, {.name = ControlNames::kSplashPicture, .box = {0, 0, ControlLayout::kLoadingSplash.clientWidth, ControlLayout::kLoadingSplash.clientHeight}, .background = ControlLayout::kFaceColour, .accessibleName = WindowTexts::kSplashPictureName}};
    Control<ControlLayout::TimerRow> timer{table, picture, {.name = ControlNames::kSplashTimer, .periodMs = kTickMs}};
    // clang-format on
};
