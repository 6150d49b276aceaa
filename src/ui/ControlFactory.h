#pragma once

#include "ui/ControlLayout.h"

#include <QHash>
#include <QString>

#include <functional>

class QObject;
class QWidget;

// Turns rows of a layout table into Qt objects with the row's object name,
// parent, geometry, text, colour and enabled state. Every widget is created
// hidden; the caller shows the visible ones once all of them exist.
class ControlFactory {
public:
    using ReportListMaker = std::function<QWidget*(QWidget* parent)>;

    ControlFactory(QWidget& window, ReportListMaker makeReportList);

    // Creates the control of `spec`; its parent must have been created before.
    QObject* Create(const ControlLayout::ControlSpec& spec);

private:
    QObject* CreateObject(const ControlLayout::ControlSpec& spec, QWidget* parent) const;
    QWidget* CreateWidget(const ControlLayout::ControlSpec& spec, QWidget* parent) const;
    QObject* ParentOf(const ControlLayout::ControlSpec& spec) const;

    QWidget& window_;
    ReportListMaker makeReportList_;
    QHash<QString, QObject*> created_;
};
