#pragma once

#include "dashboard/DashboardFormats.h"
#include "program/CoreMessages.h"
#include "ui/Control.h"
#include "ui/ControlLayout.h"
#include "ui/ControlNames.h"
#include "ui/WindowTexts.h"

#include <array>
#include <cstddef>
#include <utility>

class ResultListModel;

// The layout table of the main window: one row per control, in creation
// order, each one the control's typed handle too. The window makes the
// controls and owns them; the handler classes are handed this table and reach
// their controls through it. A new control is one row here (its name in
// ControlNames, its texts in WindowTexts) and, where it raises events, one
// binding.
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
    using DigitCells = std::array<Control<PictureRow>, kDigitCells>;

    // The twelve digit cells: one row, 15-pixel cells on a 16-pixel pitch.
    static constexpr int kCellPitch = 16;
    static constexpr ControlLayout::Box kFirstCell{16, 33, 15, 20};

    // The rows of the report list, which owns them.
    ResultListModel& ResultModel() const;

    ControlTable table;
    // clang-format off
    Control<PictureRow> banner{table, {.name = ControlNames::kBanner, .box = {17, 15, 444, 60}, .background = ControlLayout::kFaceColour, .accessibleName = WindowTexts::kBannerName}};
    Control<LabelRow> startCaption{table, {.name = ControlNames::kStartCaption, .box = {18, 90, 56, 20}, .text = WindowTexts::kStartCaption.toString(), .textColour = ControlLayout::kBlack}};
    Control<EditBoxRow> startBox{table, {.name = ControlNames::kStartBox, .box = {75, 90, 87, 20}, .tabOrder = 1, .accessibleName = WindowTexts::kStartCaption}};
    Control<LabelRow> startMonitor{table, {.name = ControlNames::kStartMonitor, .box = {168, 90, 60, 20}, .text = DigitCountText(0), .textColour = ControlLayout::kGrey}};
    Control<LabelRow> endCaption{table, {.name = ControlNames::kEndCaption, .box = {18, 117, 56, 20}, .text = WindowTexts::kEndCaption.toString(), .textColour = ControlLayout::kBlack}};
    Control<EditBoxRow> endBox{table, {.name = ControlNames::kEndBox, .box = {75, 117, 87, 20}, .tabOrder = 2, .accessibleName = WindowTexts::kEndCaption}};
    Control<LabelRow> endMonitor{table, {.name = ControlNames::kEndMonitor, .box = {168, 117, 60, 20}, .text = DigitCountText(0), .textColour = ControlLayout::kGrey}};
    Control<ReportListRow> resultList{table, {.name = ControlNames::kResultList, .box = {18, 149, 208, 256}, .tabOrder = 0, .accessibleName = WindowTexts::kResultListName}};
    Control<GroupBoxRow> monitorGroup{table, {.name = ControlNames::kMonitorGroup, .box = {242, 85, 222, 56}, .caption = WindowTexts::kMonitorGroup}};
    Control<LabelRow> totalCaption{table, monitorGroup, {.name = ControlNames::kTotalCaption, .box = {14, 20, 32, 24}, .text = WindowTexts::kTotalCaption.toString(), .textColour = ControlLayout::kBlack}};
    Control<LabelRow> total{table, monitorGroup, {.name = ControlNames::kTotal, .box = {41, 20, 77, 24}, .text = TwelveDigitText(0), .textColour = ControlLayout::kBlack}};
    Control<LabelRow> elapsedCaption{table, monitorGroup, {.name = ControlNames::kElapsedCaption, .box = {118, 20, 32, 24}, .text = WindowTexts::kElapsedCaption.toString(), .textColour = ControlLayout::kBlack}};
    Control<LabelRow> elapsed{table, monitorGroup, {.name = ControlNames::kElapsed, .box = {144, 20, 65, 24}, .text = ElapsedText(0), .textColour = ControlLayout::kBlack}};
    Control<GroupBoxRow> dashboardGroup{table, {.name = ControlNames::kDashboardGroup, .box = {242, 149, 222, 104}, .caption = WindowTexts::kDashboardGroup}};
    // Beneath the cells, over the same row.
    Control<DigitReadoutRow> digitRow{table, dashboardGroup, {.name = ControlNames::kDigitRow, .box = {kFirstCell.left, kFirstCell.top, kCellPitch * (kDigitCells - 1) + kFirstCell.width, kFirstCell.height}, .accessibleName = WindowTexts::kDigitRowName}};
    DigitCells digitCells = MakeDigitCells(table, dashboardGroup, std::make_index_sequence<kDigitCells>());
    Control<ProgressBarRow> progressBar{table, dashboardGroup, {.name = ControlNames::kProgressBar, .box = {17, 63, 191, 20}, .accessibleName = WindowTexts::kProgressBarName}};
    Control<LabelRow> progressPercent{table, dashboardGroup, {.name = ControlNames::kProgressPercent, .box = {104, 63, 30, 20}, .text = PercentText(0, 0), .textColour = ControlLayout::kWhite}};
    Control<GroupBoxRow> consoleGroup{table, {.name = ControlNames::kConsoleGroup, .box = {242, 262, 222, 144}, .caption = WindowTexts::kConsoleGroup}};
    Control<ButtonRow> startButton{table, consoleGroup, {.name = ControlNames::kStartButton, .box = {17, 27, 85, 28}, .caption = WindowTexts::kStartButton, .enabled = true, .tabOrder = 3}};
    Control<ButtonRow> stopButton{table, consoleGroup, {.name = ControlNames::kStopButton, .box = {121, 27, 85, 28}, .caption = WindowTexts::kStopButton, .enabled = false, .tabOrder = 4}};
    Control<ButtonRow> pauseButton{table, consoleGroup, {.name = ControlNames::kPauseButton, .box = {17, 62, 85, 28}, .caption = WindowTexts::kPauseButton, .enabled = false, .tabOrder = 5}};
    Control<ButtonRow> clearButton{table, consoleGroup, {.name = ControlNames::kClearButton, .box = {121, 63, 85, 28}, .caption = WindowTexts::kClearButton, .enabled = false, .tabOrder = 6}};
    Control<ButtonRow> saveAddressesButton{table, consoleGroup, {.name = ControlNames::kSaveAddressesButton, .box = {17, 99, 85, 28}, .caption = WindowTexts::kSaveAddressesButton, .enabled = false, .tabOrder = 7}};
    Control<ButtonRow> saveNumbersButton{table, consoleGroup, {.name = ControlNames::kSaveNumbersButton, .box = {121, 98, 85, 28}, .caption = WindowTexts::kSaveNumbersButton, .enabled = false, .tabOrder = 8}};
    Control<StatusBarRow> statusBar{table, {.name = ControlNames::kStatusBar, .height = 20}};
    Control<TimerRow> refreshTimer{table, {.name = ControlNames::kRefreshTimer, .periodMs = 0}};
    Control<FileDialogRow> saveDialog{table, {.name = ControlNames::kSaveDialog}};
    // clang-format on

private:
    template <std::size_t... Index>
    static DigitCells MakeDigitCells(ControlTable& table, const Control<GroupBoxRow>& parent,
                                     std::index_sequence<Index...> /*cells*/) {
        return {Control<PictureRow>(table, parent, DigitCell(Index))...};
    }

    static constexpr PictureRow DigitCell(std::size_t index) {
        const int offset = kCellPitch * static_cast<int>(index);
        return {
            .name = ControlNames::kDigitCellNames.at(index),
            .box = {kFirstCell.left + offset, kFirstCell.top, kFirstCell.width, kFirstCell.height},
            .background = ControlLayout::kBlack,
            .accessibleName = WindowTexts::kDigitCellNames.at(index)};
    }
};
