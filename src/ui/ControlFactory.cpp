#include "ui/ControlFactory.h"

#include "dashboard/DashboardFormats.h"
#include "ui/DigitRowReadout.h"
#include "ui/FlatProgressBar.h"
#include "ui/GroupBox.h"
#include "ui/GroupBoxAccessible.h"
#include "ui/PictureBox.h"
#include "ui/ResultListAccessible.h"
#include "ui/ResultListModel.h"
#include "ui/ResultListView.h"
#include "ui/SaveDialogComponent.h"
#include "ui/TextDisplayAccessible.h"
#include "ui/TransparentLabel.h"
#include "ui/WindowAccessible.h"

#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>

#include <algorithm>
#include <cassert>
#include <limits>

namespace {

using ControlLayout::Box;
using ControlLayout::ButtonRow;
using ControlLayout::DigitReadoutRow;
using ControlLayout::EditBoxRow;
using ControlLayout::FileDialogRow;
using ControlLayout::GroupBoxRow;
using ControlLayout::LabelRow;
using ControlLayout::PictureRow;
using ControlLayout::ProgressBarRow;
using ControlLayout::ReportListRow;
using ControlLayout::StatusBarRow;
using ControlLayout::TimerRow;
using ControlLayout::WindowGeometry;

// kFaceColour (-1) is a marker and not a colour: it takes the window's own palette colour at the
// time of the call. Other values are read as 0xrrggbb and come out opaque, as fromRgb ignores the
// alpha byte; 0x606060 gives 96 in each channel.
QColor ColourOf(int value, const QWidget& window) {
    if (value == ControlLayout::kFaceColour) {
        return window.palette().window().color();
    }
    return QColor::fromRgb(static_cast<QRgb>(value));
}

}  // namespace

ControlFactory::ControlFactory(QWidget& window, WindowGeometry geometry,
                               const ResultStore* listedRows)
    : window_(window), geometry_(geometry), listedRows_(listedRows) {
    // The constructor runs ahead of every Make, so these are installed before the first control
    // exists.
    WindowAccessible::Install();
    GroupBoxAccessible::Install();
    TextDisplayAccessible::Install();
    ResultListAccessible::Install();
}

template <typename Widget>
Widget* ControlFactory::Place(Widget* widget, const char* name, Box box, QStringView accessibleName,
                              std::optional<ControlLayout::TabPlace> tabPlace) {
    widget->setObjectName(QString::fromUtf8(name));
    widget->hide();
    widget->setGeometry(box.left, box.top, box.width, box.height);
    if (!accessibleName.isEmpty()) {
        widget->setAccessibleName(accessibleName.toString());
    }
    placed_.push_back({widget, tabPlace});
    return widget;
}

PictureBox* ControlFactory::Make(QWidget& parent, const PictureRow& row) {
    auto* box = new PictureBox(&parent);
    box->SetBackgroundColour(ColourOf(row.background, window_));
    return Place(box, row.name, row.box, row.accessibleName);
}

TransparentLabel* ControlFactory::Make(QWidget& parent, const LabelRow& row) {
    auto* label = new TransparentLabel(&parent);
    label->SetText(row.text);
    label->SetTextColour(ColourOf(row.textColour, window_));
    return Place(label, row.name, row.box, row.accessibleName);
}

QLineEdit* ControlFactory::Make(QWidget& parent, const EditBoxRow& row) {
    auto* box = new QLineEdit(&parent);
    // No length limit (Qt's default is 32,767): pasted text of any length
    // stays whole, its digit count shows, and the checks judge it.
    box->setMaxLength(std::numeric_limits<int>::max());
    return Place(box, row.name, row.box, row.accessibleName, row.tabPlace);
}

ResultListView* ControlFactory::Make(QWidget& parent, const ReportListRow& row) {
    assert(listedRows_ != nullptr);
    auto* view = new ResultListView(&parent);
    view->setModel(new ResultListModel(*listedRows_, view));
    return Place(view, row.name, row.box, row.accessibleName, row.tabPlace);
}

DigitRowReadout* ControlFactory::Make(QWidget& parent, const DigitReadoutRow& row) {
    return Place(new DigitRowReadout(&parent), row.name, row.box, row.accessibleName);
}

GroupBox* ControlFactory::Make(QWidget& parent, const GroupBoxRow& row) {
    return Place(new GroupBox(row.caption.toString(), &parent), row.name, row.box, {});
}

QPushButton* ControlFactory::Make(QWidget& parent, const ButtonRow& row) {
    auto* button = new QPushButton(row.caption.toString(), &parent);
    button->setAutoDefault(false);
    button->setDefault(false);
    button->setEnabled(row.enabled);
    return Place(button, row.name, row.box, {}, row.tabPlace);
}

FlatProgressBar* ControlFactory::Make(QWidget& parent, const ProgressBarRow& row) {
    auto* bar = new FlatProgressBar(&parent);
    bar->setRange(0, kProgressFull);
    bar->setValue(0);
    bar->setTextVisible(false);
    bar->setOrientation(Qt::Horizontal);
    bar->setFocusPolicy(Qt::NoFocus);
    return Place(bar, row.name, row.box, row.accessibleName);
}

QStatusBar* ControlFactory::Make(QWidget& parent, const StatusBarRow& row) {
    // Computed from the geometry given to the constructor, not from the window's current size: a
    // client height of 400 and a bar of 20 put the top at 380.
    const Box docked{0, geometry_.clientHeight - row.height, geometry_.clientWidth, row.height};
    auto* bar = Place(new QStatusBar(&parent), row.name, docked, {});
    bar->setSizeGripEnabled(false);
    // Assistive technology reads the message as the bar's name (Qt's own
    // interface for a status bar without a name of its own), and Qt tells it
    // whenever the message changes.
    return bar;
}

QTimer* ControlFactory::Make(QObject& parent, const TimerRow& row) {
    auto* timer = new QTimer(&parent);
    timer->setObjectName(QString::fromUtf8(row.name));
    timer->setInterval(row.periodMs);
    // A period of 0 means stopped at start, so such a timer is left out of the list. Starting it
    // would make it fire on every pass of the event loop.
    if (row.periodMs > 0) {
        timers_.emplace_back(timer, row.periodMs);
    }
    return timer;
}

SaveDialogComponent* ControlFactory::Make(QObject& parent, const FileDialogRow& row) {
    auto* dialog = new SaveDialogComponent(&parent);
    dialog->setObjectName(QString::fromUtf8(row.name));
    return dialog;
}

// While the window itself is still hidden, show() only marks a control to appear together with it.
// Timers start last, after the controls are shown and the tab chain is linked.
void ControlFactory::Finish() {
    for (const Placed& control : placed_) {
        control.widget->show();
    }
    LinkFocusStops();
    for (const auto& [timer, periodMs] : timers_) {
        timer->start(periodMs);
    }
}

void ControlFactory::LinkFocusStops() {
    std::vector<Placed> stops = placed_;
    std::erase_if(stops, [](const Placed& control) { return !control.tabPlace.has_value(); });
    // Stable: the stops of one place keep the order in which they were made.
    std::ranges::stable_sort(stops, {}, [](const Placed& control) { return *control.tabPlace; });
    for (std::size_t i = 0; i < stops.size(); ++i) {
        stops[i].widget->setFocusPolicy(Qt::StrongFocus);
        if (i > 0) {
            QWidget::setTabOrder(stops[i - 1].widget, stops[i].widget);
        }
    }
}
