#include "ui/ControlLayout.h"

#include "ui/ControlFactory.h"
#include "ui/ControlNames.h"
#include "ui/PictureBox.h"
#include "ui/ResultListModel.h"
#include "ui/WindowTexts.h"

#include "generation/CoreMessages.h"

#include <QGroupBox>

#include <array>
#include <cstddef>

namespace ControlLayout {
namespace {

namespace N = ControlNames;
namespace T = WindowTexts;
constexpr int kBlack = 0x000000;
constexpr int kGrey = 0x606060;
constexpr int kWhite = 0xffffff;
constexpr int kSplashTickMs = 1000;

constexpr ControlSpec Cell(int index) {
    const auto cell = static_cast<std::size_t>(index);
    return {N::kDigitCellNames.at(cell),
            16 + 16 * index,
            33,
            15,
            20,
            {},
            kBlack,
            true,
            true,
            kNoTabStop,
            T::kDigitCellNames.at(cell)};
}

}  // namespace

MainWindowControls BuildMainWindow(ControlFactory& make, const ResultStore& store) {
    QWidget& window = make.Window();
    MainWindowControls ui;
    // clang-format off
    ui.banner = make.Picture(window, {N::kBanner, 17, 15, 444, 60, {}, kFaceColour, true, true, kNoTabStop, T::kBannerName});
    ui.startCaption = make.Label(window, {N::kStartCaption, 18, 90, 56, 20, T::kStartCaption, kBlack, true, true, kNoTabStop});
    ui.startBox = make.EditBox(window, {N::kStartBox, 75, 90, 87, 20, {}, kBlack, true, true, 1, T::kStartCaption});
    ui.startMonitor = make.Label(window, {N::kStartMonitor, 168, 90, 60, 20, DigitCountText(0), kGrey, true, true, kNoTabStop, T::kStartMonitorName});
    ui.endCaption = make.Label(window, {N::kEndCaption, 18, 117, 56, 20, T::kEndCaption, kBlack, true, true, kNoTabStop});
    ui.endBox = make.EditBox(window, {N::kEndBox, 75, 117, 87, 20, {}, kBlack, true, true, 2, T::kEndCaption});
    ui.endMonitor = make.Label(window, {N::kEndMonitor, 168, 117, 60, 20, DigitCountText(0), kGrey, true, true, kNoTabStop, T::kEndMonitorName});
    ui.resultModel = new ResultListModel(store);
    ui.resultList = make.ReportList(window, {N::kResultList, 18, 149, 208, 256, {}, kBlack, true, true, 0, T::kResultListName}, *ui.resultModel);
    ui.monitorGroup = make.GroupBox(window, {N::kMonitorGroup, 242, 85, 222, 56, T::kMonitorGroup, kBlack, true, true, kNoTabStop});
    ui.totalCaption = make.Label(*ui.monitorGroup, {N::kTotalCaption, 14, 20, 32, 24, T::kTotalCaption, kBlack, true, true, kNoTabStop});
    ui.total = make.Label(*ui.monitorGroup, {N::kTotal, 41, 20, 77, 24, u"000000000000", kBlack, true, true, kNoTabStop, T::kTotalCaption});
    ui.elapsedCaption = make.Label(*ui.monitorGroup, {N::kElapsedCaption, 118, 20, 32, 24, T::kElapsedCaption, kBlack, true, true, kNoTabStop});
    ui.elapsed = make.Label(*ui.monitorGroup, {N::kElapsed, 144, 20, 65, 24, u"0:00:00.000", kBlack, true, true, kNoTabStop, T::kElapsedCaption});
    ui.dashboardGroup = make.GroupBox(window, {N::kDashboardGroup, 242, 149, 222, 104, T::kDashboardGroup, kBlack, true, true, kNoTabStop});
    // Beneath the cells, over the same row.
    ui.digitRow = make.DigitRow(*ui.dashboardGroup, {N::kDigitRow, 16, 33, 191, 20, {}, kNoColour, true, true, kNoTabStop, T::kDigitRowName});
    for (int i = 0; i < kDigitCells; ++i) {
        ui.digitCells.at(static_cast<std::size_t>(i)) = make.Picture(*ui.dashboardGroup, Cell(i));
    }
    ui.progressBar = make.ProgressBar(*ui.dashboardGroup, {N::kProgressBar, 17, 63, 191, 20, {}, kNoColour, true, true, kNoTabStop, T::kProgressBarName});
    ui.progressPercent = make.Label(*ui.dashboardGroup, {N::kProgressPercent, 104, 63, 30, 20, u"0%", kWhite, true, true, kNoTabStop, T::kProgressPercentName});
    ui.consoleGroup = make.GroupBox(window, {N::kConsoleGroup, 242, 262, 222, 144, T::kConsoleGroup, kBlack, true, true, kNoTabStop});
    ui.startButton = make.PushButton(*ui.consoleGroup, {N::kStartButton, 17, 27, 85, 28, T::kStartButton, kBlack, true, true, 3});
    ui.stopButton = make.PushButton(*ui.consoleGroup, {N::kStopButton, 121, 27, 85, 28, T::kStopButton, kBlack, true, false, 4});
    ui.pauseButton = make.PushButton(*ui.consoleGroup, {N::kPauseButton, 17, 62, 85, 28, T::kPauseButton, kBlack, true, false, 5});
    ui.clearButton = make.PushButton(*ui.consoleGroup, {N::kClearButton, 121, 63, 85, 28, T::kClearButton, kBlack, true, false, 6});
    ui.saveAddressesButton = make.PushButton(*ui.consoleGroup, {N::kSaveAddressesButton, 17, 99, 85, 28, T::kSaveAddressesButton, kBlack, true, false, 7});
    ui.saveNumbersButton = make.PushButton(*ui.consoleGroup, {N::kSaveNumbersButton, 121, 98, 85, 28, T::kSaveNumbersButton, kBlack, true, false, 8});
    // Docked: the factory stretches it across the bottom of the client area.
    ui.statusBar = make.StatusBar(window, {N::kStatusBar, 0, 341, 342, 20, {}, kNoColour, true, true, kNoTabStop, T::kStatusBarName});
    ui.refreshTimer = make.Timer(window, {N::kRefreshTimer, 418, 61, 26, 26, {}, kNoColour, false, true, kNoTabStop}, 0);
    ui.saveDialog = make.FileDialog(window, {N::kSaveDialog, 352, 65, 26, 26, {}, kNoColour, false, true, kNoTabStop});
    // clang-format on
    return ui;
}

LoadingSplashControls BuildLoadingSplash(ControlFactory& make) {
    LoadingSplashControls ui;
    // clang-format off
    ui.picture = make.Picture(make.Window(), {N::kSplashPicture, 0, 0, 355, 127, {}, kFaceColour, true, true, kNoTabStop, T::kSplashPictureName});
    ui.timer = make.Timer(*ui.picture, {N::kSplashTimer, 0, 0, 0, 0, {}, kNoColour, false, true, kNoTabStop}, kSplashTickMs);
    // clang-format on
    return ui;
}

}  // namespace ControlLayout
