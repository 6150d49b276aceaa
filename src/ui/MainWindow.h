#pragma once

#include "ui/ShellWindow.h"

class ResultStore;

// The working window with every control of its layout table; the report list
// shows the rows of `store`. Controls are found by their object names
// (findChild<QPushButton*>("按钮_开始生成")). Title and icon are set by the
// window's created handler.
class MainWindow final : public ShellWindow {
    Q_OBJECT
public:
    explicit MainWindow(const ResultStore& store);

    static Qt::WindowFlags Flags();
};
