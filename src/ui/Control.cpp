/*
 * Makes the control for one layout row through the ControlFactory overload that takes the row's
 * type, and instantiates Control for each row kind that the header declares extern.
 */
#include "ui/Control.h"

#include "ui/ControlFactory.h"
#include "ui/DigitRowReadout.h"
#include "ui/FlatProgressBar.h"
#include "ui/GroupBox.h"
#include "ui/PictureBox.h"
#include "ui/ResultListView.h"
#include "ui/SaveDialogComponent.h"
#include "ui/TransparentLabel.h"

#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>

template <typename Row>
void Control<Row>::MakeWith(ControlFactory& make) {
    // The parent's control must already be made, because Parent() returns a reference to it.
    widget_ = make.Make(Parent(make), row_);
    // Entries later in the table find this widget as their parent; for a row without
    // kHoldsControls the call is discarded at compile time.
    if constexpr (HoldsControls<Row>) {
        HoldControlsIn(*widget_);
    }
}

// A new row type needs a line here: MakeWith is defined only in this file, so other units could
// not link without it.
template class Control<ControlLayout::PictureRow>;
template class Control<ControlLayout::LabelRow>;
template class Control<ControlLayout::EditBoxRow>;
template class Control<ControlLayout::ReportListRow>;
template class Control<ControlLayout::GroupBoxRow>;
template class Control<ControlLayout::DigitReadoutRow>;
template class Control<ControlLayout::ProgressBarRow>;
template class Control<ControlLayout::ButtonRow>;
template class Control<ControlLayout::StatusBarRow>;
template class Control<ControlLayout::TimerRow>;
template class Control<ControlLayout::FileDialogRow>;
