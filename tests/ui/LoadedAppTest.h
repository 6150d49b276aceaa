#pragma once

#include "FakePrompts.h"
#include "RecordingSoundOutput.h"
#include "TopLevelWindows.h"
#include "app/AppAssembly.h"
#include "app/ModuleState.h"
#include "generation/RunState.h"
#include "ui/MainWindow.h"
#include "ui/MainWindowControls.h"
#include "ui/ResultListModel.h"
#include "ui/WindowTexts.h"

#include <QPushButton>

#include <QString>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

// The whole main window with its handlers, fake message boxes and sound,
// loaded and active before each case.
class LoadedAppTest : public ::testing::Test {
protected:
    void SetUp() override {
        app_ = std::make_unique<AppAssembly>(AppServices{prompts_, sound_},
                                             AppOptions{.showLoadingSplash = false}, module_);
        app_->Load();
        ASSERT_NE(FindTopLevel<MainWindow>(), nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Window()));
    }

    static MainWindow& Window() { return *FindTopLevel<MainWindow>(); }
    static const MainWindowControls& Ui() { return Window().Controls(); }

    // The state of the run as the window shows it: start is live only while
    // no run goes on, and the pause button offers to continue a paused one.
    static RunState ShownRunState() {
        if (Ui().startButton->isEnabled()) {
            return RunState::Idle;
        }
        return Ui().pauseButton->text() == WindowTexts::kContinueButton ? RunState::Paused
                                                                        : RunState::Running;
    }

    // The rows the result list shows, brought up to date the way the window's
    // refresh timer does.
    static int ShownRows() {
        Ui().ResultModel().SyncRowCount();
        return Ui().ResultModel().rowCount();
    }
    static QString ShownCell(int row, int column) {
        return Ui().ResultModel().index(row, column).data().toString();
    }
    // The account number of a shown row, read from its mailbox address.
    static qint64 ShownAccount(int row) {
        return ShownCell(row, ResultListModel::kAddressColumn).section(u'@', 0, 0).toLongLong();
    }

    ModuleState module_;
    FakePrompts prompts_;
    RecordingSoundOutput sound_;
    std::unique_ptr<AppAssembly> app_;
};
