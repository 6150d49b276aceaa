#pragma once

#include "ui/ControlLayout.h"

#include <optional>
#include <utility>
#include <vector>

class DigitRowReadout;
class FlatProgressBar;
class GroupBox;
class PictureBox;
class QLineEdit;
class QObject;
class QPushButton;
class QStatusBar;
class QTimer;
class QWidget;
class ResultStore;
class ResultListView;
class SaveDialogComponent;
class TransparentLabel;

// Makes the controls of one window from the rows of its layout table, one
// function per kind of control, each taking the row type of its kind and
// returning the control typed. Every widget is created hidden; Finish() then
// shows them, links the focus stops in tab order (the order in which they
// were made, but for those that come first) and starts the timers that run
// from the start.
class ControlFactory {
public:
    // A report list shows the rows of `listedRows`; a window without one
    // passes none.
    ControlFactory(QWidget& window, ControlLayout::WindowGeometry geometry,
                   const ResultStore* listedRows = nullptr);

    QWidget& Window() { return window_; }

    PictureBox* Make(QWidget& parent, const ControlLayout::PictureRow& row);
    TransparentLabel* Make(QWidget& parent, const ControlLayout::LabelRow& row);
    QLineEdit* Make(QWidget& parent, const ControlLayout::EditBoxRow& row);
    // The list shows the listed rows through a model that it owns.
    ResultListView* Make(QWidget& parent, const ControlLayout::ReportListRow& row);
    DigitRowReadout* Make(QWidget& parent, const ControlLayout::DigitReadoutRow& row);
    GroupBox* Make(QWidget& parent, const ControlLayout::GroupBoxRow& row);
    QPushButton* Make(QWidget& parent, const ControlLayout::ButtonRow& row);
    FlatProgressBar* Make(QWidget& parent, const ControlLayout::ProgressBarRow& row);
    QStatusBar* Make(QWidget& parent, const ControlLayout::StatusBarRow& row);
    QTimer* Make(QObject& parent, const ControlLayout::TimerRow& row);
    SaveDialogComponent* Make(QObject& parent, const ControlLayout::FileDialogRow& row);

    void Finish();

private:
    struct Placed {
        QWidget* widget;
        std::optional<ControlLayout::TabPlace> tabPlace;  // none: not a focus stop
    };

    template <typename Widget>
    Widget* Place(Widget* widget, const char* name, ControlLayout::Box box,
                  QStringView accessibleName,
                  std::optional<ControlLayout::TabPlace> tabPlace = std::nullopt);
    void LinkFocusStops();

    QWidget& window_;
    ControlLayout::WindowGeometry geometry_;
    const ResultStore* listedRows_;
    std::vector<Placed> placed_;
    std::vector<std::pair<QTimer*, int>> timers_;
};
