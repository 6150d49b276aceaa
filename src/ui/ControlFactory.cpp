#include "ui/ControlFactory.h"

#include "dashboard/DashboardFormats.h"
#include "ui/DigitRowReadout.h"
#include "ui/PictureBox.h"
#include "ui/RepaintingProgressBar.h"
#include "ui/ResultListModel.h"
#include "ui/ResultListView.h"
#include "ui/SaveDialogComponent.h"
#include "ui/TextDisplayAccessible.h"
#include "ui/TransparentLabel.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>

#include <algorithm>
#include <limits>

namespace {

using ControlLayout::ControlSpec;

// The bar sits under a white percentage label: a dark groove and a mid-blue
// fill keep white text legible over the empty and the filled part alike.
constexpr const char* kProgressBarStyle =
    "QProgressBar { border: 1px solid #7a7a7a; background: #3b4150; }"
    "QProgressBar::chunk { background: #2f6fd6; }";

QColor ColourOf(int value, const QWidget& window) {
    if (value == ControlLayout::kFaceColour) {
        return window.palette().window().color();
    }
    return QColor::fromRgb(static_cast<QRgb>(value));
}

}  // namespace

ControlFactory::ControlFactory(QWidget& window, ControlLayout::WindowSpec windowSpec)
    : window_(window), windowSpec_(windowSpec) {
    TextDisplayAccessible::Install();
}

template <typename Widget>
Widget* ControlFactory::Place(Widget* widget, const ControlSpec& spec) {
    widget->setObjectName(QString::fromUtf8(spec.name));
    widget->hide();
    widget->setGeometry(spec.left, spec.top, spec.width, spec.height);
    widget->setEnabled(spec.enabled);
    if (!spec.accessibleName.isEmpty()) {
        widget->setAccessibleName(spec.accessibleName.toString());
    }
    placed_.push_back({widget, spec.visible, spec.tabOrder});
    return widget;
}

PictureBox* ControlFactory::Picture(QWidget& parent, const ControlSpec& spec) {
    auto* box = new PictureBox(&parent);
    box->SetBackgroundColour(ColourOf(spec.colour, window_));
    return Place(box, spec);
}

TransparentLabel* ControlFactory::Label(QWidget& parent, const ControlSpec& spec) {
    auto* label = new TransparentLabel(&parent);
    label->SetText(spec.text.toString());
    label->SetTextColour(ColourOf(spec.colour, window_));
    return Place(label, spec);
}

QLineEdit* ControlFactory::EditBox(QWidget& parent, const ControlSpec& spec) {
    auto* box = new QLineEdit(&parent);
    // No length limit (Qt's default is 32,767): pasted text of any length
    // stays whole, its digit count shows, and the checks judge it.
    box->setMaxLength(std::numeric_limits<int>::max());
    return Place(box, spec);
}

ResultListView* ControlFactory::ReportList(QWidget& parent, const ControlSpec& spec,
                                           ResultListModel& model) {
    auto* view = new ResultListView(&parent);
    model.setParent(view);
    view->setModel(&model);
    return Place(view, spec);
}

DigitRowReadout* ControlFactory::DigitRow(QWidget& parent, const ControlSpec& spec) {
    return Place(new DigitRowReadout(&parent), spec);
}

QGroupBox* ControlFactory::GroupBox(QWidget& parent, const ControlSpec& spec) {
    return Place(new QGroupBox(spec.text.toString(), &parent), spec);
}

QPushButton* ControlFactory::PushButton(QWidget& parent, const ControlSpec& spec) {
    auto* button = new QPushButton(spec.text.toString(), &parent);
    button->setAutoDefault(false);
    button->setDefault(false);
    return Place(button, spec);
}

QProgressBar* ControlFactory::ProgressBar(QWidget& parent, const ControlSpec& spec) {
    auto* bar = new RepaintingProgressBar(&parent);
    bar->setRange(0, kProgressFull);
    bar->setValue(0);
    bar->setTextVisible(false);
    bar->setOrientation(Qt::Horizontal);
    bar->setStyleSheet(QString::fromLatin1(kProgressBarStyle));
    bar->setFocusPolicy(Qt::NoFocus);
    return Place(bar, spec);
}

QStatusBar* ControlFactory::StatusBar(QWidget& parent, const ControlSpec& spec) {
    auto* bar = Place(new QStatusBar(&parent), spec);
    bar->setSizeGripEnabled(false);
    bar->setGeometry(0, windowSpec_.clientHeight - spec.height, windowSpec_.clientWidth,
                     spec.height);
    // Named by its layout row, the bar gives its message to assistive
    // technology as its description, whoever shows or clears it.
    QObject::connect(bar, &QStatusBar::messageChanged, bar, &QWidget::setAccessibleDescription);
    return bar;
}

QTimer* ControlFactory::Timer(QObject& parent, const ControlSpec& spec, int periodMs) {
    auto* timer = new QTimer(&parent);
    timer->setObjectName(QString::fromUtf8(spec.name));
    timer->setInterval(periodMs);
    if (periodMs > 0) {
        timers_.emplace_back(timer, periodMs);
    }
    return timer;
}

SaveDialogComponent* ControlFactory::FileDialog(QObject& parent, const ControlSpec& spec) {
    auto* dialog = new SaveDialogComponent(&parent);
    dialog->setObjectName(QString::fromUtf8(spec.name));
    return dialog;
}

void ControlFactory::Finish() {
    for (const Placed& control : placed_) {
        if (control.visible) {
            control.widget->show();
        }
    }
    LinkFocusStops();
    for (const auto& [timer, periodMs] : timers_) {
        timer->start(periodMs);
    }
}

void ControlFactory::LinkFocusStops() {
    std::vector<Placed> stops = placed_;
    std::erase_if(
        stops, [](const Placed& control) { return control.tabOrder == ControlLayout::kNoTabStop; });
    std::ranges::stable_sort(stops, {}, &Placed::tabOrder);
    for (std::size_t i = 0; i < stops.size(); ++i) {
        stops[i].widget->setFocusPolicy(Qt::StrongFocus);
        if (i > 0) {
            QWidget::setTabOrder(stops[i - 1].widget, stops[i].widget);
        }
    }
}
