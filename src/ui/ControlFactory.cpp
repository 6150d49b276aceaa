#include "ui/ControlFactory.h"

#include "ui/PictureBox.h"
#include "ui/SaveDialogComponent.h"
#include "ui/TransparentLabel.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>

namespace {

using ControlLayout::ControlSpec;
using ControlLayout::Kind;

// The bar sits under a white percentage label: a dark groove and a mid-blue
// fill keep white text legible over the empty and the filled part alike.
constexpr const char* kProgressBarStyle =
    "QProgressBar { border: 1px solid #7a7a7a; background: #3b4150; }"
    "QProgressBar::chunk { background: #2f6fd6; }";

constexpr int kProgressMaximum = 1000;

QColor ColourOf(int value, const QWidget& window) {
    if (value == ControlLayout::kFaceColour) {
        return window.palette().window().color();
    }
    return QColor::fromRgb(static_cast<QRgb>(value));
}

QWidget* MakePictureBox(const ControlSpec& spec, QWidget* parent) {
    auto* box = new PictureBox(parent);
    box->SetBackgroundColour(ColourOf(spec.colour, *parent->window()));
    return box;
}

QWidget* MakeLabel(const ControlSpec& spec, QWidget* parent) {
    auto* label = new TransparentLabel(parent);
    label->setText(QString::fromUtf8(spec.text));
    label->SetTextColour(ColourOf(spec.colour, *parent->window()));
    return label;
}

QWidget* MakeButton(const ControlSpec& spec, QWidget* parent) {
    auto* button = new QPushButton(QString::fromUtf8(spec.text), parent);
    button->setAutoDefault(false);
    button->setDefault(false);
    return button;
}

QWidget* MakeProgressBar(QWidget* parent) {
    auto* bar = new QProgressBar(parent);
    bar->setRange(0, kProgressMaximum);
    bar->setValue(0);
    bar->setTextVisible(false);
    bar->setOrientation(Qt::Horizontal);
    bar->setStyleSheet(QString::fromLatin1(kProgressBarStyle));
    bar->setFocusPolicy(Qt::NoFocus);
    return bar;
}

QWidget* MakeStatusBar(QWidget* parent) {
    auto* bar = new QStatusBar(parent);
    bar->setSizeGripEnabled(false);
    return bar;
}

}  // namespace

ControlFactory::ControlFactory(QWidget& window, ReportListMaker makeReportList)
    : window_(window), makeReportList_(std::move(makeReportList)) {}

QObject* ControlFactory::Create(const ControlSpec& spec) {
    QObject* parentObject = ParentOf(spec);
    auto* parentWidget = qobject_cast<QWidget*>(parentObject);
    QObject* control = CreateObject(spec, parentWidget);
    if (control->parent() != parentObject) {
        control->setParent(parentObject);
    }
    control->setObjectName(QString::fromUtf8(spec.name));
    if (auto* widget = qobject_cast<QWidget*>(control)) {
        widget->hide();
        widget->setGeometry(spec.left, spec.top, spec.width, spec.height);
        widget->setEnabled(spec.enabled);
    }
    created_.insert(control->objectName(), control);
    return control;
}

QObject* ControlFactory::ParentOf(const ControlSpec& spec) const {
    if (spec.parent == nullptr) {
        return &window_;
    }
    return created_.value(QString::fromUtf8(spec.parent), &window_);
}

QObject* ControlFactory::CreateObject(const ControlSpec& spec, QWidget* parent) const {
    switch (spec.kind) {
        case Kind::Timer: {
            auto* timer = new QTimer();
            timer->setInterval(spec.periodMs);
            return timer;
        }
        case Kind::FileDialog:
            return new SaveDialogComponent();
        default:
            return CreateWidget(spec, parent != nullptr ? parent : &window_);
    }
}

QWidget* ControlFactory::CreateWidget(const ControlSpec& spec, QWidget* parent) const {
    switch (spec.kind) {
        case Kind::PictureBox:
            return MakePictureBox(spec, parent);
        case Kind::TransparentLabel:
            return MakeLabel(spec, parent);
        case Kind::EditBox:
            return new QLineEdit(parent);
        case Kind::ReportList:
            return makeReportList_(parent);
        case Kind::GroupBox:
            return new QGroupBox(QString::fromUtf8(spec.text), parent);
        case Kind::PushButton:
            return MakeButton(spec, parent);
        case Kind::ProgressBar:
            return MakeProgressBar(parent);
        case Kind::StatusBar:
            return MakeStatusBar(parent);
        default:
            return new QWidget(parent);
    }
}
