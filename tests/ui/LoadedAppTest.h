#pragma once

#include "FakePrompts.h"
#include "RecordingSoundOutput.h"
#include "app/AppAssembly.h"
#include "app/ModuleState.h"
#include "ui/MainWindow.h"
#include "ui/MainWindowControls.h"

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

    ModuleState module_;
    FakePrompts prompts_;
    RecordingSoundOutput sound_;
    std::unique_ptr<AppAssembly> app_;
};
