#pragma once

#include "ui/MainWindowControls.h"
#include "ui/ShellWindow.h"

class ResultStore;

// The working window with every control of its layout table; the report list
// shows the rows of `store`. Title and icon are set by the window's created
// handler.
class MainWindow final : public ShellWindow {
    Q_OBJECT
public:
    explicit MainWindow(const ResultStore& store);

    // Every control of the window, typed; valid as long as the window lives.
    const MainWindowControls& Controls() const { return ui_; }

    static Qt::WindowFlags Flags();

private:
    // What assistive technology reads with what: captions and their values,
    // the digit counters with their boxes, the digit row as one text.
    void TieAccessibleTexts();

    MainWindowControls ui_;
};
