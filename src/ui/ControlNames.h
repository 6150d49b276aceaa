#pragma once

#include "dashboard/DashboardFormats.h"

#include <array>

// The object name of every control of the program's two windows, UTF-8. The
// layout table names its controls with these, the binding table and the
// handlers reach them through the windows' typed control structs, and the
// tests look for them by these names.
namespace ControlNames {

// The main window.
inline constexpr const char* kBanner = "图片框_banner";
inline constexpr const char* kStartCaption = "透明标签1";
inline constexpr const char* kStartBox = "编辑框1";
inline constexpr const char* kStartMonitor = "透明标签_起始号码监控";
inline constexpr const char* kEndCaption = "透明标签2";
inline constexpr const char* kEndBox = "编辑框2";
inline constexpr const char* kEndMonitor = "透明标签_结束号码监控";
inline constexpr const char* kResultList = "超级列表框1";
inline constexpr const char* kMonitorGroup = "分组框3";
inline constexpr const char* kTotalCaption = "透明标签3";
inline constexpr const char* kTotal = "透明标签4";
inline constexpr const char* kElapsedCaption = "透明标签5";
inline constexpr const char* kElapsed = "透明标签6";
inline constexpr const char* kDashboardGroup = "分组框1";
inline constexpr std::array<const char*, kDigitCells> kDigitCellNames{
    "图片框0", "图片框1", "图片框2", "图片框3", "图片框4",  "图片框5",
    "图片框6", "图片框7", "图片框8", "图片框9", "图片框10", "图片框11",
};
// Not drawn: the number of the digit row as text for assistive technology.
inline constexpr const char* kDigitRow = "数字行";
inline constexpr const char* kProgressBar = "进度条1";
inline constexpr const char* kProgressPercent = "透明标签_进度";
inline constexpr const char* kConsoleGroup = "分组框2";
inline constexpr const char* kStartButton = "按钮_开始生成";
inline constexpr const char* kStopButton = "按钮_停止生成";
inline constexpr const char* kPauseButton = "按钮_暂停生成";
inline constexpr const char* kClearButton = "按钮_清空列表";
inline constexpr const char* kSaveAddressesButton = "按钮_保存邮箱";
inline constexpr const char* kSaveNumbersButton = "按钮_保存QQ号";
inline constexpr const char* kStatusBar = "状态条1";
inline constexpr const char* kRefreshTimer = "时钟1";
inline constexpr const char* kSaveDialog = "通用对话框1";

// The loading splash.
inline constexpr const char* kSplashPicture = "图片框1";
inline constexpr const char* kSplashTimer = "时钟2";

}  // namespace ControlNames
