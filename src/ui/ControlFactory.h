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
// function per kind of control, each returning the control typed: the object
// name, parent, geometry, text, colour and enabled state come from the row.
// Every widget is created hidden; Finish() then shows the visible ones, links
// the focus stops in tab order and starts the timers that run from the start.
class ControlFactory {
public:
    ControlFactory(QWidget& window, ControlLayout::WindowSpec windowSpec);

    QWidget& Window() { return window_; }

    PictureBox* Picture(QWidget& parent, const ControlLayout::ControlSpec& spec);
    TransparentLabel* Label(QWidget& parent, const ControlLayout::ControlSpec& spec);
    QLineEdit* EditBox(QWidget& parent, const ControlLayout::ControlSpec& spec);
    // The list shows the rows of `store` through a model that it owns.
    ResultListView* ReportList(QWidget& parent, const ControlLayout::ControlSpec& spec,
                               ResultListModel& model);
    // Paints nothing: the text of the digit row for assistive technology.
    DigitRowReadout* DigitRow(QWidget& parent, const ControlLayout::ControlSpec& spec);
    QGroupBox* GroupBox(QWidget& parent, const ControlLayout::ControlSpec& spec);
    QPushButton* PushButton(QWidget& parent, const ControlLayout::ControlSpec& spec);
    QProgressBar* ProgressBar(QWidget& parent, const ControlLayout::ControlSpec& spec);
    // Docked along the bottom edge across the whole client width.
    QStatusBar* StatusBar(QWidget& parent, const ControlLayout::ControlSpec& spec);
    // `periodMs` 0: stopped at start.
    QTimer* Timer(QObject& parent, const ControlLayout::ControlSpec& spec, int periodMs);
    SaveDialogComponent* FileDialog(QObject& parent, const ControlLayout::ControlSpec& spec);

    void Finish();

private:
    struct Placed {
        QWidget* widget;
        bool visible;
        int tabOrder;
    };

    template <typename Widget>
    Widget* Place(Widget* widget, const ControlLayout::ControlSpec& spec);
    void LinkFocusStops();

    QWidget& window_;
    ControlLayout::WindowSpec windowSpec_;
    std::vector<Placed> placed_;
    std::vector<std::pair<QTimer*, int>> timers_;
};
