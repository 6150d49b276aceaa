#pragma once

#include "ui/ControlLayout.h"
#include "ui/ControlSlot.h"

#include <utility>

// Row types of controls that other controls may go into.
template <typename Row>
concept HoldsControls = Row::kHoldsControls;

// A control of a window's layout table: its row, and once the window has
// built the table, the control made from it, typed by its kind (Row::Widget).
// It reads as a pointer to that control: ui.startButton->setEnabled(true).
template <typename Row>
class Control final : public ControlSlot {
public:
    using Widget = typename Row::Widget;

    // A control of the window itself.
    Control(ControlTable& table, Row row) : ControlSlot(table, nullptr), row_(std::move(row)) {}
    // A control inside `parent`, which holds controls.
    template <HoldsControls ParentRow>
    Control(ControlTable& table, const Control<ParentRow>& parent, Row row)
        : ControlSlot(table, &parent), row_(std::move(row)) {}

    Widget* operator->() const { return widget_; }
    Widget& operator*() const { return *widget_; }
    // Implicit, as a pointer to the control would be.
    operator Widget*() const { return widget_; }

private:
    void MakeWith(ControlFactory& make) override;

    Row row_;
    Widget* widget_ = nullptr;
};

extern template class Control<ControlLayout::PictureRow>;
extern template class Control<ControlLayout::LabelRow>;
extern template class Control<ControlLayout::EditBoxRow>;
extern template class Control<ControlLayout::ReportListRow>;
extern template class Control<ControlLayout::GroupBoxRow>;
extern template class Control<ControlLayout::DigitReadoutRow>;
extern template class Control<ControlLayout::ProgressBarRow>;
extern template class Control<ControlLayout::ButtonRow>;
extern template class Control<ControlLayout::StatusBarRow>;
extern template class Control<ControlLayout::TimerRow>;
extern template class Control<ControlLayout::FileDialogRow>;
