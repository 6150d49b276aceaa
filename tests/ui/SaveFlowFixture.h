#pragma once

#include "FakePrompts.h"
#include "app/SaveHandlers.h"
#include "generation/ResultStore.h"
#include "generation/RunController.h"
#include "ui/SaveDialogComponent.h"

#include <QFile>
#include <QProgressDialog>
#include <QString>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

inline const QString kSaveSucceeded = QStringLiteral("恭喜，保存成功！");
inline const QByteArray kOldBytes = "old\r\n";

// The save buttons' handlers over a list of their own, in a folder of their
// own, with the save dialog answered by FakePrompts.
class SaveFlow : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        MakePanel(SaveHandlers::Options{});
    }

    void MakePanel(SaveHandlers::Options options) {
        panel_ = std::make_unique<SaveHandlers>(window_, dialog_, store_, run_, prompts_, options);
    }

    // Even the shortest list is then written behind the progress dialog.
    void SaveEveryListInTheBackground() { MakePanel({.backgroundSaveBytes = 0}); }

    void AppendRange(std::int64_t first, std::int64_t rows) {
        store_.AppendConsecutiveRows(first, rows);
    }

    QString PlaceOldFile(const QString& name) {
        QString path = dir_.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(kOldBytes) == kOldBytes.size());
        return path;
    }

    // Saves `rows` rows from 100000000 up with `save` over an earlier file
    // "keep.txt", behind the progress dialog however short the list; returns
    // the earlier file's path. The save is still going on its return.
    QString StartSaveOverOldFile(std::int64_t rows, void (SaveHandlers::*save)()) {
        AppendRange(100000000, rows);
        QString old = PlaceOldFile(QStringLiteral("keep.txt"));
        SaveEveryListInTheBackground();
        prompts_.answer = old;
        (panel_.get()->*save)();
        return old;
    }

    QProgressDialog* ProgressDialog() const {
        return window_.findChild<QProgressDialog*>(QStringLiteral("保存进度"));
    }

    QTemporaryDir dir_;
    QWidget window_;
    SaveDialogComponent dialog_;
    ResultStore store_{QStringLiteral("qq.com")};
    RunController run_{store_};
    FakePrompts prompts_;
    std::unique_ptr<SaveHandlers> panel_;
};
