#include "ui/ControlLayout.h"

#include "ui/ControlFactory.h"
#include "ui/ControlNames.h"
#include "ui/PictureBox.h"
#include "ui/ResultListModel.h"

#include <QGroupBox>

#include <array>
#include <cstddef>

namespace ControlLayout {
namespace {

namespace N = ControlNames;
constexpr int kBlack = 0x000000;
constexpr int kGrey = 0x606060;
constexpr int kWhite = 0xffffff;
constexpr int kSplashTickMs = 1000;

// Names for assistive technology, most significant digit first.
constexpr std::array<const char*, kDigitCells> kDigitCellAccessibleNames{
    "第1位数字", "第2位数字", "第3位数字", "第4位数字",  "第5位数字",  "第6位数字",
    "第7位数字", "第8位数字", "第9位数字", "第10位数字", "第11位数字", "第12位数字",
};

constexpr ControlSpec Cell(int index) {
    const auto cell = static_cast<std::size_t>(index);
    return {N::kDigitCellNames.at(cell),
            16 + 16 * index,
            33,
            15,
            20,
            "",
            kBlack,
            true,
            true,
            kNoTabStop,
            kDigitCellAccessibleNames.at(cell)};
}

}  // namespace

MainWindowControls BuildMainWindow(ControlFactory& make, const ResultStore& store) {
    QWidget& window = make.Window();
    MainWindowControls ui;
    // clang-format off
    ui.banner = make.Picture(window, {N::kBanner, 17, 15, 444, 60, "", kFaceColour, true, true, kNoTabStop, "横幅"});
    ui.startCaption = make.Label(window, {N::kStartCaption, 18, 90, 56, 20, "起始号码", kBlack, true, true, kNoTabStop});
    ui.startBox = make.EditBox(window, {N::kStartBox, 75, 90, 87, 20, "", kBlack, true, true, 1, "起始号码"});
    ui.startMonitor = make.Label(window, {N::kStartMonitor, 168, 90, 60, 20, "已输入0位", kGrey, true, true, kNoTabStop, "起始号码位数"});
    ui.endCaption = make.Label(window, {N::kEndCaption, 18, 117, 56, 20, "结束号码", kBlack, true, true, kNoTabStop});
    ui.endBox = make.EditBox(window, {N::kEndBox, 75, 117, 87, 20, "", kBlack, true, true, 2, "结束号码"});
    ui.endMonitor = make.Label(window, {N::kEndMonitor, 168, 117, 60, 20, "已输入0位", kGrey, true, true, kNoTabStop, "结束号码位数"});
    ui.resultModel = new ResultListModel(store);
    ui.resultList = make.ReportList(window, {N::kResultList, 18, 149, 208, 256, "", kBlack, true, true, 0, "结果列表"}, *ui.resultModel);
    ui.monitorGroup = make.GroupBox(window, {N::kMonitorGroup, 242, 85, 222, 56, "监控器", kBlack, true, true, kNoTabStop});
    ui.totalCaption = make.Label(*ui.monitorGroup, {N::kTotalCaption, 14, 20, 32, 24, "合计", kBlack, true, true, kNoTabStop});
    ui.total = make.Label(*ui.monitorGroup, {N::kTotal, 41, 20, 77, 24, "000000000000", kBlack, true, true, kNoTabStop, "合计"});
    ui.elapsedCaption = make.Label(*ui.monitorGroup, {N::kElapsedCaption, 118, 20, 32, 24, "耗时", kBlack, true, true, kNoTabStop});
    ui.elapsed = make.Label(*ui.monitorGroup, {N::kElapsed, 144, 20, 65, 24, "0:00:00.000", kBlack, true, true, kNoTabStop, "耗时"});
    ui.dashboardGroup = make.GroupBox(window, {N::kDashboardGroup, 242, 149, 222, 104, "仪表盘", kBlack, true, true, kNoTabStop});
    // Beneath the cells, over the same row.
    ui.digitRow = make.DigitRow(*ui.dashboardGroup, {N::kDigitRow, 16, 33, 191, 20, "", kNoColour, true, true, kNoTabStop, "当前号码"});
    for (int i = 0; i < kDigitCells; ++i) {
        ui.digitCells.at(static_cast<std::size_t>(i)) = make.Picture(*ui.dashboardGroup, Cell(i));
    }
    ui.progressBar = make.ProgressBar(*ui.dashboardGroup, {N::kProgressBar, 17, 63, 191, 20, "", kNoColour, true, true, kNoTabStop, "进度"});
    ui.progressPercent = make.Label(*ui.dashboardGroup, {N::kProgressPercent, 104, 63, 30, 20, "0%", kWhite, true, true, kNoTabStop, "完成百分比"});
    ui.consoleGroup = make.GroupBox(window, {N::kConsoleGroup, 242, 262, 222, 144, "控制台", kBlack, true, true, kNoTabStop});
    ui.startButton = make.PushButton(*ui.consoleGroup, {N::kStartButton, 17, 27, 85, 28, "开始生成", kBlack, true, true, 3});
    ui.stopButton = make.PushButton(*ui.consoleGroup, {N::kStopButton, 121, 27, 85, 28, "停止生成", kBlack, true, false, 4});
    ui.pauseButton = make.PushButton(*ui.consoleGroup, {N::kPauseButton, 17, 62, 85, 28, "暂停生成", kBlack, true, false, 5});
    ui.clearButton = make.PushButton(*ui.consoleGroup, {N::kClearButton, 121, 63, 85, 28, "清空列表", kBlack, true, false, 6});
    ui.saveAddressesButton = make.PushButton(*ui.consoleGroup, {N::kSaveAddressesButton, 17, 99, 85, 28, "保存邮箱", kBlack, true, false, 7});
    ui.saveNumbersButton = make.PushButton(*ui.consoleGroup, {N::kSaveNumbersButton, 121, 98, 85, 28, "保存QQ号", kBlack, true, false, 8});
    // Docked: the factory stretches it across the bottom of the client area.
    ui.statusBar = make.StatusBar(window, {N::kStatusBar, 0, 341, 342, 20, "", kNoColour, true, true, kNoTabStop, "状态栏"});
    ui.refreshTimer = make.Timer(window, {N::kRefreshTimer, 418, 61, 26, 26, "", kNoColour, false, true, kNoTabStop}, 0);
    ui.saveDialog = make.FileDialog(window, {N::kSaveDialog, 352, 65, 26, 26, "", kNoColour, false, true, kNoTabStop});
    // clang-format on
    return ui;
}

LoadingSplashControls BuildLoadingSplash(ControlFactory& make) {
    LoadingSplashControls ui;
    // clang-format off
    ui.picture = make.Picture(make.Window(), {N::kSplashPicture, 0, 0, 355, 127, "", kFaceColour, true, true, kNoTabStop, "正在加载"});
    ui.timer = make.Timer(*ui.picture, {N::kSplashTimer, 0, 0, 0, 0, "", kNoColour, false, true, kNoTabStop}, kSplashTickMs);
    // clang-format on
    return ui;
}

}  // namespace ControlLayout
