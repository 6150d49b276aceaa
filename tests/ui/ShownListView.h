#pragma once

#include "ComputedRows.h"
#include "ui/ResultListView.h"

#include <QLineEdit>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

// A shown, active window holding the result list over computed rows, and a
// line edit beside it to take the focus away.
class ShownListView : public ::testing::Test {
protected:
    // Lays the window out, shows it and waits until it is active.
    void ShowWindow() {
        window_.resize(300, 320);
        view_->setGeometry(0, 0, 208, 256);
        other_->setGeometry(0, 280, 100, 20);
        view_->setModel(&model_);
        window_.show();
        window_.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
    }

    ComputedRows model_;  // outlives the view, which is destroyed with window_
    QWidget window_;
    ResultListView* view_ = new ResultListView(&window_);
    QLineEdit* other_ = new QLineEdit(&window_);
};
