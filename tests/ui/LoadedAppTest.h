#pragma once

#include "FakePrompts.h"
#include "RecordingSoundOutput.h"
#include "app/AppAssembly.h"
#include "app/ModuleState.h"
#include "ui/MainWindow.h"
#include "ui/MainWindowControls.h"
#include "ui/ResultListModel.h"

#include <QString>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

// The whole main window with its handlers, fake message boxes and sound,
// loaded and active before each case.
class LoadedAppTest : public ::testing::Test {
protected:
    void SetUp() override {
        app_ = std::make_unique<AppAssembly>(AppServices{prompts_, sound_, false}, module_);
        app_->Load();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&app_->Window()));
    }

    const MainWindowControls& Ui() const { return app_->Window().Controls(); }

    // The rows the result list shows, brought up to date the way the window's
    // refresh timer does.
    int ShownRows() const {
        Ui().resultModel->SyncRowCount();
        return Ui().resultModel->rowCount();
    }
    QString ShownCell(int row, int column) const {
        return Ui().resultModel->index(row, column).data().toString();
    }
    // The account number of a shown row, read from its mailbox address.
    qint64 ShownAccount(int row) const {
        return ShownCell(row, ResultListModel::kAddressColumn).section(u'@', 0, 0).toLongLong();
    }

    ModuleState module_;
    FakePrompts prompts_;
    RecordingSoundOutput sound_;
    std::unique_ptr<AppAssembly> app_;
};
