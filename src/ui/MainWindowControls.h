#pragma once

#include "dashboard/DashboardFormats.h"
#include "program/CoreMessages.h"
#include "ui/Control.h"
#include "ui/ControlLayout.h"

#include <QString>
#include <QStringView>

#include <array>
#include <cstddef>
#include <utility>

class ResultListModel;

// The layout table of the main window: one row per control, in creation
// order, each one the control's typed handle too. A row holds all that the
// control is at start: its object name (UTF-8), box, caption or text and name
// for assistive technology. The focus stops take the focus in the order of
// their rows unless a row says otherwise. The window makes the controls and
// owns them; the handler classes are handed this table and reach their
// controls through it. A new control is one row here and, where it raises
// events, one binding.
struct MainWindowControls {
    using PictureRow = ControlLayout::PictureRow;
    using LabelRow = ControlLayout::LabelRow;
    using EditBoxRow = ControlLayout::EditBoxRow;
    using ReportListRow = ControlLayout::ReportListRow;
    using GroupBoxRow = ControlLayout::GroupBoxRow;
    using DigitReadoutRow = ControlLayout::DigitReadoutRow;
    using ProgressBarRow = ControlLayout::ProgressBarRow;
    using ButtonRow = ControlLayout::ButtonRow;
    using StatusBarRow = ControlLayout::StatusBarRow;
    using TimerRow = ControlLayout::TimerRow;
    using FileDialogRow = ControlLayout::FileDialogRow;
    using TabPlace = ControlLayout::TabPlace;
    using DigitCells = std::array<Control<PictureRow>, kDigitCells>;

    // The twelve digit cells: one row, 15-pixel cells on a 16-pixel pitch.
    static constexpr int kCellPitch = 16;
    static constexpr ControlLayout::Box kFirstCell{16, 33, 15, 20};
    // Their names and their names for assistive technology, most significant
    // first.
    static constexpr std::array<const char*, kDigitCells> kDigitCellNames{
        "图片框0", "图片框1", "图片框2", "图片框3", "图片框4",  "图片框5",
        "图片框6", "图片框7", "图片框8", "图片框9", "图片框10", "图片框11",
    };
    static constexpr std::array<QStringView, kDigitCells> kDigitCellAccessibleNames{
        u"第1位数字", u"第2位数字", u"第3位数字", u"第4位数字",  u"第5位数字",  u"第6位数字",
        u"第7位数字", u"第8位数字", u"第9位数字", u"第10位数字", u"第11位数字", u"第12位数字",
    };

    // The rows of the report list, which owns them.
    ResultListModel& ResultModel() const;

    ControlTable table;
    // clang-format off
    Control<PictureRow> banner{table, {.name = "图片框_banner", .box = {17, 15, 444, 60}, .background = ControlLayout::kFaceColour, .accessibleName = u"横幅"}};
    Control<LabelRow> startCaption{table, {.name = "透明标签1", .box = {18, 90, 56, 20}, .text = QStringLiteral("起始号码"), .textColour = ControlLayout::kBlack}};
    Control<EditBoxRow> startBox{table, {.name = "编辑框1", .box = {75, 90, 87, 20}, .accessibleName = u"起始号码"}};
    Control<LabelRow> startMonitor{table, {.name = "透明标签_起始号码监控", .box = {168, 90, 60, 20}, .text = DigitCountText(0), .textColour = ControlLayout::kGrey}};
    Control<LabelRow> endCaption{table, {.name = "透明标签2", .box = {18, 117, 56, 20}, .text = QStringLiteral("结束号码"), .textColour = ControlLayout::kBlack}};
    Control<EditBoxRow> endBox{table, {.name = "编辑框2", .box = {75, 117, 87, 20}, .accessibleName = u"结束号码"}};
    Control<LabelRow> endMonitor{table, {.name = "透明标签_结束号码监控", .box = {168, 117, 60, 20}, .text = DigitCountText(0), .textColour = ControlLayout::kGrey}};
    Control<ReportListRow> resultList{table, {.name = "超级列表框1", .box = {18, 149, 208, 256}, .accessibleName = u"结果列表", .tabPlace = TabPlace::First}};
    Control<GroupBoxRow> monitorGroup{table, {.name = "分组框3", .box = {242, 85, 222, 56}, .caption = u"监控器"}};
    Control<LabelRow> totalCaption{table, monitorGroup, {.name = "透明标签3", .box = {14, 20, 32, 24}, .text = QStringLiteral("合计"), .textColour = ControlLayout::kBlack}};
    Control<LabelRow> total{table, monitorGroup, {.name = "透明标签4", .box = {41, 20, 77, 24}, .text = TwelveDigitText(0), .textColour = ControlLayout::kBlack}};
    Control<LabelRow> elapsedCaption{table, monitorGroup, {.name = "透明标签5", .box = {118, 20, 32, 24}, .text = QStringLiteral("耗时"), .textColour = ControlLayout::kBlack}};
    Control<LabelRow> elapsed{table, monitorGroup, {.name = "透明标签6", .box = {144, 20, 65, 24}, .text = ElapsedText(0), .textColour = ControlLayout::kBlack}};
    Control<GroupBoxRow> dashboardGroup{table, {.name = "分组框1", .box = {242, 149, 222, 104}, .caption = u"仪表盘"}};
    // Beneath the cells, over the same row; not drawn: the number the cells
    // show, as text for assistive technology.
    Control<DigitReadoutRow> digitRow{table, dashboardGroup, {.name = "数字行", .box = {kFirstCell.left, kFirstCell.top, kCellPitch * (kDigitCells - 1) + kFirstCell.width, kFirstCell.height}, .accessibleName = u"当前号码"}};
    DigitCells digitCells = MakeDigitCells(table, dashboardGroup, std::make_index_sequence<kDigitCells>());
    Control<ProgressBarRow> progressBar{table, dashboardGroup, {.name = "进度条1", .box = {17, 63, 191, 20}, .accessibleName = u"进度"}};
    Control<LabelRow> progressPercent{table, dashboardGroup, {.name = "透明标签_进度", .box = {104, 63, 30, 20}, .text = PercentText(0, 0), .textColour = ControlLayout::kWhite}};
    Control<GroupBoxRow> consoleGroup{table, {.name = "分组框2", .box = {242, 262, 222, 144}, .caption = u"控制台"}};
    Control<ButtonRow> startButton{table, consoleGroup, {.name = "按钮_开始生成", .box = {17, 27, 85, 28}, .caption = u"开始生成", .enabled = true}};
    Control<ButtonRow> stopButton{table, consoleGroup, {.name = "按钮_停止生成", .box = {121, 27, 85, 28}, .caption = u"停止生成", .enabled = false}};
    Control<ButtonRow> pauseButton{table, consoleGroup, {.name = "按钮_暂停生成", .box = {17, 62, 85, 28}, .caption = u"暂停生成", .enabled = false}};
    Control<ButtonRow> clearButton{table, consoleGroup, {.name = "按钮_清空列表", .box = {121, 63, 85, 28}, .caption = u"清空列表", .enabled = false}};
    Control<ButtonRow> saveAddressesButton{table, consoleGroup, {.name = "按钮_保存邮箱", .box = {17, 99, 85, 28}, .caption = u"保存邮箱", .enabled = false}};
    Control<ButtonRow> saveNumbersButton{table, consoleGroup, {.name = "按钮_保存QQ号", .box = {121, 98, 85, 28}, .caption = u"保存QQ号", .enabled = false}};
    Control<StatusBarRow> statusBar{table, {.name = "状态条1", .height = 20}};
    Control<TimerRow> refreshTimer{table, {.name = "时钟1", .periodMs = 0}};
    // The save dialog that it stands for bears the same name.
    Control<FileDialogRow> saveDialog{table, {.name = "通用对话框1"}};
    // clang-format on

private:
    // Expands to one constructor call per index, which fills the array without writing out twelve
    // rows. The parent must already be constructed.
    template <std::size_t... Index>
    static DigitCells MakeDigitCells(ControlTable& table, const Control<GroupBoxRow>& parent,
                                     std::index_sequence<Index...> /*cells*/) {
        // Braces evaluate their elements from left to right, so the cells are created in index
        // order, the leftmost first.
        return {Control<PictureRow>(table, parent, DigitCell(Index))...};
    }

    static constexpr PictureRow DigitCell(std::size_t index) {
        const int offset = kCellPitch * static_cast<int>(index);
        return {
            .name = kDigitCellNames.at(index),
            .box = {kFirstCell.left + offset, kFirstCell.top, kFirstCell.width, kFirstCell.height},
            .background = ControlLayout::kBlack,
            .accessibleName = kDigitCellAccessibleNames.at(index)};
    }
};
