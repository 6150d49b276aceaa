#pragma once

#include "ui/ControlLayout.h"

#include <utility>
#include <vector>

class DigitRowReadout;
class PictureBox;
class QGroupBox;
class QLineEdit;
class QObject;
class QProgressBar;
class QPushButton;
class QStatusBar;
class QTimer;
class QWidget;
class ResultListModel;
class ResultListView;
class SaveDialogComponent;
class TransparentLabel;

// Makes the controls of one window from the rows of its layout table, one
// function per kind of control, each taking the row type of its kind and
// returning the control typed. Every widget is created hidden; Finish() then
// shows them, links the focus stops in tab order and starts the timers that
// run from the start.
class ControlFactory {
public:
    ControlFactory(QWidget& window, ControlLayout::WindowGeometry geometry);

    QWidget& Window() { return window_; }

    PictureBox* Picture(QWidget& parent, const ControlLayout::PictureRow& row);
    TransparentLabel* Label(QWidget& parent, const ControlLayout::LabelRow& row);
    QLineEdit* EditBox(QWidget& parent, const ControlLayout::InputRow& row);
    // The list shows the rows of `store` through a model that it owns.
    ResultListView* ReportList(QWidget& parent, const ControlLayout::InputRow& row,
                               ResultListModel& model);
    // Paints nothing: the text of the digit row for assistive technology.
    DigitRowReadout* DigitRow(QWidget& parent, const ControlLayout::DisplayRow& row);
    QGroupBox* GroupBox(QWidget& parent, const ControlLayout::GroupBoxRow& row);
    QPushButton* PushButton(QWidget& parent, const ControlLayout::ButtonRow& row);
    QProgressBar* ProgressBar(QWidget& parent, const ControlLayout::DisplayRow& row);
    QStatusBar* StatusBar(QWidget& parent, const ControlLayout::StatusBarRow& row);
    QTimer* Timer(QObject& parent, const ControlLayout::TimerRow& row);
    SaveDialogComponent* FileDialog(QObject& parent, const ControlLayout::FileDialogRow& row);

    void Finish();

private:
    static constexpr int kNoTabStop = -1;

    struct Placed {
        QWidget* widget;
        int tabOrder;
    };

    template <typename Widget>
    Widget* Place(Widget* widget, const char* name, ControlLayout::Box box,
                  QStringView accessibleName, int tabOrder = kNoTabStop);
    void LinkFocusStops();

    QWidget& window_;
    ControlLayout::WindowGeometry geometry_;
    std::vector<Placed> placed_;
    std::vector<std::pair<QTimer*, int>> timers_;
};
