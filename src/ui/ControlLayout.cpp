#include "ui/ControlLayout.h"

#include <array>

namespace ControlLayout {
namespace {

using enum Kind;
constexpr int kBlack = 0x000000;
constexpr int kGrey = 0x606060;
constexpr int kWhite = 0xffffff;
constexpr const char* kWindow = nullptr;
constexpr const char* kMonitor = "分组框3";
constexpr const char* kDashboard = "分组框1";
constexpr const char* kConsole = "分组框2";

constexpr ControlSpec Cell(const char* name, int index) {
    return {name,   PictureBox, kDashboard, 16 + 16 * index, 33, 15, 20, "",
            kBlack, true,       true,       kNoTabStop,      0};
}

// clang-format off
constexpr std::array kMainControls{
    ControlSpec{"图片框_banner", PictureBox, kWindow, 17, 15, 444, 60, "", kFaceColour, true, true, kNoTabStop, 0},
    ControlSpec{"透明标签1", TransparentLabel, kWindow, 18, 90, 56, 20, "起始号码", kBlack, true, true, kNoTabStop, 0},
    ControlSpec{"编辑框1", EditBox, kWindow, 75, 90, 87, 20, "", kBlack, true, true, 1, 0},
    ControlSpec{"透明标签_起始号码监控", TransparentLabel, kWindow, 168, 90, 60, 20, "已输入0位", kGrey, true, true, kNoTabStop, 0},
    ControlSpec{"透明标签2", TransparentLabel, kWindow, 18, 117, 56, 20, "结束号码", kBlack, true, true, kNoTabStop, 0},
    ControlSpec{"编辑框2", EditBox, kWindow, 75, 117, 87, 20, "", kBlack, true, true, 2, 0},
    ControlSpec{"透明标签_结束号码监控", TransparentLabel, kWindow, 168, 117, 60, 20, "已输入0位", kGrey, true, true, kNoTabStop, 0},
    ControlSpec{"超级列表框1", ReportList, kWindow, 18, 149, 208, 256, "", kBlack, true, true, 0, 0},
    ControlSpec{"分组框3", GroupBox, kWindow, 242, 85, 222, 56, "监控器", kBlack, true, true, kNoTabStop, 0},
    ControlSpec{"透明标签3", TransparentLabel, kMonitor, 14, 20, 32, 24, "合计", kBlack, true, true, kNoTabStop, 0},
    ControlSpec{"透明标签4", TransparentLabel, kMonitor, 41, 20, 77, 24, "000000000000", kBlack, true, true, kNoTabStop, 0},
    ControlSpec{"透明标签5", TransparentLabel, kMonitor, 118, 20, 32, 24, "耗时", kBlack, true, true, kNoTabStop, 0},
    ControlSpec{"透明标签6", TransparentLabel, kMonitor, 144, 20, 65, 24, "0:00:00.000", kBlack, true, true, kNoTabStop, 0},
    ControlSpec{"分组框1", GroupBox, kWindow, 242, 149, 222, 104, "仪表盘", kBlack, true, true, kNoTabStop, 0},
    Cell("图片框0", 0), Cell("图片框1", 1), Cell("图片框2", 2), Cell("图片框3", 3),
    Cell("图片框4", 4), Cell("图片框5", 5), Cell("图片框6", 6), Cell("图片框7", 7),
    Cell("图片框8", 8), Cell("图片框9", 9), Cell("图片框10", 10), Cell("图片框11", 11),
    ControlSpec{"进度条1", ProgressBar, kDashboard, 17, 63, 191, 20, "", kNoColour, true, true, kNoTabStop, 0},
    ControlSpec{"透明标签_进度", TransparentLabel, kDashboard, 104, 63, 30, 20, "0%", kWhite, true, true, kNoTabStop, 0},
    ControlSpec{"分组框2", GroupBox, kWindow, 242, 262, 222, 144, "控制台", kBlack, true, true, kNoTabStop, 0},
    ControlSpec{"按钮_开始生成", PushButton, kConsole, 17, 27, 85, 28, "开始生成", kBlack, true, true, 3, 0},
    ControlSpec{"按钮_停止生成", PushButton, kConsole, 121, 27, 85, 28, "停止生成", kBlack, true, false, 4, 0},
    ControlSpec{"按钮_暂停生成", PushButton, kConsole, 17, 62, 85, 28, "暂停生成", kBlack, true, false, 5, 0},
    ControlSpec{"按钮_清空列表", PushButton, kConsole, 121, 63, 85, 28, "清空列表", kBlack, true, false, 6, 0},
    ControlSpec{"按钮_保存邮箱", PushButton, kConsole, 17, 99, 85, 28, "保存邮箱", kBlack, true, false, 7, 0},
    ControlSpec{"按钮_保存QQ号", PushButton, kConsole, 121, 98, 85, 28, "保存QQ号", kBlack, true, false, 8, 0},
    // Docked: the window stretches it across the bottom of the client area.
    ControlSpec{"状态条1", StatusBar, kWindow, 0, 341, 342, 20, "", kNoColour, true, true, kNoTabStop, 0},
    ControlSpec{"时钟1", Timer, kWindow, 418, 61, 26, 26, "", kNoColour, false, true, kNoTabStop, 0},
    ControlSpec{"通用对话框1", FileDialog, kWindow, 352, 65, 26, 26, "", kNoColour, false, true, kNoTabStop, 0},
};

constexpr std::array kSplashControls{
    ControlSpec{"图片框1", PictureBox, kWindow, 0, 0, 355, 127, "", kFaceColour, true, true, kNoTabStop, 0},
    ControlSpec{"时钟2", Timer, "图片框1", 0, 0, 0, 0, "", kNoColour, false, true, kNoTabStop, 1000},
};
// clang-format on

}  // namespace

std::span<const ControlSpec> MainWindowControls() {
    return kMainControls;
}
std::span<const ControlSpec> LoadingSplashControls() {
    return kSplashControls;
}

}  // namespace ControlLayout
