#pragma once

#include "dashboard/DashboardFormats.h"

#include <array>

class DigitRowReadout;
class PictureBox;
class QGroupBox;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QStatusBar;
class QTimer;
class ResultListModel;
class ResultListView;
class SaveDialogComponent;
class TransparentLabel;

// Every control of the main window, typed, filled once when the window builds
// its layout. The window owns the controls; the handler classes are handed
// this struct and reach their controls through it.
struct MainWindowControls {
    PictureBox* banner = nullptr;
    TransparentLabel* startCaption = nullptr;
    QLineEdit* startBox = nullptr;
    TransparentLabel* startMonitor = nullptr;
    TransparentLabel* endCaption = nullptr;
    QLineEdit* endBox = nullptr;
    TransparentLabel* endMonitor = nullptr;
    ResultListView* resultList = nullptr;
    ResultListModel* resultModel = nullptr;  // the model of resultList, which owns it
    QGroupBox* monitorGroup = nullptr;
    TransparentLabel* totalCaption = nullptr;
    TransparentLabel* total = nullptr;
    TransparentLabel* elapsedCaption = nullptr;
    TransparentLabel* elapsed = nullptr;
    QGroupBox* dashboardGroup = nullptr;
    std::array<PictureBox*, kDigitCells> digitCells{};
    DigitRowReadout* digitRow = nullptr;
    QProgressBar* progressBar = nullptr;
    TransparentLabel* progressPercent = nullptr;
    QGroupBox* consoleGroup = nullptr;
    QPushButton* startButton = nullptr;
    QPushButton* stopButton = nullptr;
    QPushButton* pauseButton = nullptr;
    QPushButton* clearButton = nullptr;
    QPushButton* saveAddressesButton = nullptr;
    QPushButton* saveNumbersButton = nullptr;
    QStatusBar* statusBar = nullptr;
    QTimer* refreshTimer = nullptr;
    SaveDialogComponent* saveDialog = nullptr;
};
