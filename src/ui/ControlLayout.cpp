/*
 * Lays out the main window and the loading splash from literal rows that fix each control's place,
 * texts, colours, tab order and starting state. The order of statements matters: a group box or
 * picture must be made before the controls that go into it, and among siblings a later control
 * lies above an earlier one. Each builder returns its controls in a struct and does not call the
 * factory's Finish, which is left to the caller.
 */
#include "ui/ControlLayout.h"

#include "dashboard/DashboardFormats.h"
#include "generation/CoreMessages.h"
#include "ui/ControlFactory.h"
#include "ui/ControlNames.h"
#include "ui/PictureBox.h"
#include "ui/ResultListModel.h"
#include "ui/WindowTexts.h"

#include <QGroupBox>

#include <cstddef>

namespace ControlLayout {
namespace {

namespace N = ControlNames;
namespace T = WindowTexts;
constexpr int kBlack = 0x000000;
constexpr int kGrey = 0x606060;
constexpr int kWhite = 0xffffff;
// Above zero, so the splash timer counts as one that runs from the start.
constexpr int kSplashTickMs = 1000;

// The twelve digit cells: one row, 15-pixel cells on a 16-pixel pitch.
constexpr int kCellPitch = 16;
// Measured inside the dashboard group, as are the cells and the readout derived from it.
constexpr Box kFirstCell{16, 33, 15, 20};

// Cell 0 has its left edge at 16 and cell 11 at 16 + 16 * 11 = 192, ending at 207; the pitch
// leaves one pixel between neighbours. An index past the last cell makes at() throw.
PictureRow Cell(std::size_t index) {
    const int offset = kCellPitch * static_cast<int>(index);
    return {.name = N::kDigitCellNames.at(index),
            .box = {kFirstCell.left + offset, kFirstCell.top, kFirstCell.width, kFirstCell.height},
            .background = kBlack,
            .accessibleName = T::kDigitCellNames.at(index)};
}

}  // namespace

// Boxes are relative to the parent, not to the window: the start button at (17, 27) in the console
// group at (242, 262) appears at (259, 289) in the window. Moving a group therefore moves all its
// children with it.
MainWindowControls BuildMainWindow(ControlFactory& make, const ResultStore& store) {
    QWidget& window = make.Window();
    MainWindowControls ui;
    // clang-format off
    ui.banner = make.Picture(window, {.name = N::kBanner, .box = {17, 15, 444, 60}, .background = kFaceColour, .accessibleName = T::kBannerName});
    ui.startCaption = make.Label(window, {.name = N::kStartCaption, .box = {18, 90, 56, 20}, .text = T::kStartCaption, .textColour = kBlack});
    // An empty edit box has no text to be known by, so it borrows its caption's text as accessible
    // name.
    ui.startBox = make.EditBox(window, {.name = N::kStartBox, .box = {75, 90, 87, 20}, .tabOrder = 1, .accessibleName = T::kStartCaption});
    // Starts with the count for no digits, which matches the empty box beside it.
    ui.startMonitor = make.Label(window, {.name = N::kStartMonitor, .box = {168, 90, 60, 20}, .text = DigitCountText(0), .textColour = kGrey, .accessibleName = T::kStartMonitorName});
    ui.endCaption = make.Label(window, {.name = N::kEndCaption, .box = {18, 117, 56, 20}, .text = T::kEndCaption, .textColour = kBlack});
    ui.endBox = make.EditBox(window, {.name = N::kEndBox, .box = {75, 117, 87, 20}, .tabOrder = 2, .accessibleName = T::kEndCaption});
    ui.endMonitor = make.Label(window, {.name = N::kEndMonitor, .box = {168, 117, 60, 20}, .text = DigitCountText(0), .textColour = kGrey, .accessibleName = T::kEndMonitorName});
    ui.resultModel = new ResultListModel(store);
    // Tab order 0 puts the list first in the focus chain, ahead of the edit boxes with 1 and 2,
    // although it is made after them.
    ui.resultList = make.ReportList(window, {.name = N::kResultList, .box = {18, 149, 208, 256}, .tabOrder = 0, .accessibleName = T::kResultListName}, *ui.resultModel);
    ui.monitorGroup = make.GroupBox(window, {.name = N::kMonitorGroup, .box = {242, 85, 222, 56}, .caption = T::kMonitorGroup});
    ui.totalCaption = make.Label(*ui.monitorGroup, {.name = N::kTotalCaption, .box = {14, 20, 32, 24}, .text = T::kTotalCaption, .textColour = kBlack});
    // The caption's box runs from 14 to 46 and this one starts at 41, so the two overlap by 5
    // pixels and the figure, made later, lies above.
    ui.total = make.Label(*ui.monitorGroup, {.name = N::kTotal, .box = {41, 20, 77, 24}, .text = TwelveDigitText(0), .textColour = kBlack, .accessibleName = T::kTotalCaption});
    ui.elapsedCaption = make.Label(*ui.monitorGroup, {.name = N::kElapsedCaption, .box = {118, 20, 32, 24}, .text = T::kElapsedCaption, .textColour = kBlack});
    // Overlaps its caption in the same way, from 144 to 150.
    ui.elapsed = make.Label(*ui.monitorGroup, {.name = N::kElapsed, .box = {144, 20, 65, 24}, .text = ElapsedText(0), .textColour = kBlack, .accessibleName = T::kElapsedCaption});
    ui.dashboardGroup = make.GroupBox(window, {.name = N::kDashboardGroup, .box = {242, 149, 222, 104}, .caption = T::kDashboardGroup});
    // Beneath the cells, over the same row.
    ui.digitRow = make.DigitRow(*ui.dashboardGroup, {.name = N::kDigitRow, .box = {kFirstCell.left, kFirstCell.top, kCellPitch * (kDigitCells - 1) + kFirstCell.width, kFirstCell.height}, .accessibleName = T::kDigitRowName});
    // The cells come after the readout and so lie above it. They span 16 to 207, exactly the
    // readout's width of 16 * 11 + 15 = 191.
    for (std::size_t i = 0; i < ui.digitCells.size(); ++i) {
        ui.digitCells.at(i) = make.Picture(*ui.dashboardGroup, Cell(i));
    }
    ui.progressBar = make.ProgressBar(*ui.dashboardGroup, {.name = N::kProgressBar, .box = {17, 63, 191, 20}, .accessibleName = T::kProgressBarName});
    // Must follow the progress bar: the label at 104 to 134 lies within the bar's 17 to 208 and
    // would be covered if it were made first.
    ui.progressPercent = make.Label(*ui.dashboardGroup, {.name = N::kProgressPercent, .box = {104, 63, 30, 20}, .text = PercentText(0, 0), .textColour = kWhite, .accessibleName = T::kProgressPercentName});
    ui.consoleGroup = make.GroupBox(window, {.name = N::kConsoleGroup, .box = {242, 262, 222, 144}, .caption = T::kConsoleGroup});
    // Only this button starts enabled. The other five keep tab orders 4 to 8, and Tab passes over
    // them for as long as they are disabled.
    ui.startButton = make.PushButton(*ui.consoleGroup, {.name = N::kStartButton, .box = {17, 27, 85, 28}, .caption = T::kStartButton, .enabled = true, .tabOrder = 3});
    ui.stopButton = make.PushButton(*ui.consoleGroup, {.name = N::kStopButton, .box = {121, 27, 85, 28}, .caption = T::kStopButton, .enabled = false, .tabOrder = 4});
    ui.pauseButton = make.PushButton(*ui.consoleGroup, {.name = N::kPauseButton, .box = {17, 62, 85, 28}, .caption = T::kPauseButton, .enabled = false, .tabOrder = 5});
    ui.clearButton = make.PushButton(*ui.consoleGroup, {.name = N::kClearButton, .box = {121, 63, 85, 28}, .caption = T::kClearButton, .enabled = false, .tabOrder = 6});
    ui.saveAddressesButton = make.PushButton(*ui.consoleGroup, {.name = N::kSaveAddressesButton, .box = {17, 99, 85, 28}, .caption = T::kSaveAddressesButton, .enabled = false, .tabOrder = 7});
    ui.saveNumbersButton = make.PushButton(*ui.consoleGroup, {.name = N::kSaveNumbersButton, .box = {121, 98, 85, 28}, .caption = T::kSaveNumbersButton, .enabled = false, .tabOrder = 8});
    // Gives a height and no box, since the bar's position follows from the window's client size.
    ui.statusBar = make.StatusBar(window, {.name = N::kStatusBar, .height = 20, .accessibleName = T::kStatusBarName});
    // Period 0: the timer is made but does not run until something starts it.
    ui.refreshTimer = make.Timer(window, {.name = N::kRefreshTimer, .periodMs = 0});
    ui.saveDialog = make.FileDialog(window, {.name = N::kSaveDialog});
    // clang-format on
    return ui;
}

LoadingSplashControls BuildLoadingSplash(ControlFactory& make) {
    LoadingSplashControls ui;
    // clang-format off
    ui.picture = make.Picture(make.Window(), {.name = N::kSplashPicture, .box = {0, 0, kLoadingSplash.clientWidth, kLoadingSplash.clientHeight}, .background = kFaceColour, .accessibleName = T::kSplashPictureName});
    // A child of the picture, so it is destroyed along with it.
    ui.timer = make.Timer(*ui.picture, {.name = N::kSplashTimer, .periodMs = kSplashTickMs});
    // clang-format on
    return ui;
}

}  // namespace ControlLayout
