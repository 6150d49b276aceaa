// The window's save where Linux reports an error after the new text has taken
// the file's place: on the window's thread and behind the progress dialog,
// the user is told that the file may not last, and by which hidden name the
// earlier text stayed behind; the list stays as it was.
#include "FolderFiles.h"
#include "SaveFlowFixture.h"
#include "SaveText.h"
#include "SystemCallFaults.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdint>
#include <limits>
#include <vector>

namespace {

const QString kNotDurable = QStringLiteral(
    "对不起，文件可能没有完整保存：系统未能确认新内容已写入磁盘，断电或重启后可能丢失！");

class SaveFlowFaults : public SaveFlow, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        SaveFlow::SetUp();
        AppendRange(100000000, 100000);
        // The list (1.8 MB) is written on the window's thread or behind the
        // progress dialog as the case asks, whatever the program's threshold.
        const std::int64_t threshold =
            InBackground() ? 0 : std::numeric_limits<std::int64_t>::max();
        MakePanel(SaveHandlers::Options{.backgroundSaveBytes = threshold});
        path_ = PlaceOldFile(QStringLiteral("list.txt"));
        prompts_.answer = path_;
    }

    static bool InBackground() { return GetParam(); }

    void SaveAndWait() {
        panel_->SaveMailboxAddresses();
        QTRY_VERIFY_WITH_TIMEOUT(!panel_->IsSaving(), 60000);
        ASSERT_EQ(prompts_.messages.size(), 1u);
    }

    QString path_;
};

TEST_P(SaveFlowFaults, FailedFolderSyncIsToldAsMaybeNotSaved) {
    const ScopedSystemFault fault(FaultedCall::FolderSync, EIO);
    SaveAndWait();
    EXPECT_EQ(prompts_.messages.front(), kNotDurable);
    EXPECT_EQ(ReadFile(path_), SaveText(store_, SaveKind::MailboxAddresses));
    EXPECT_EQ(store_.ResultRowCount(), 100000);
}

TEST_P(SaveFlowFaults, EarlierTextLeftBehindIsNamed) {
    const ScopedSystemFault fault(FaultedCall::RemoveSaveName, EROFS);
    SaveAndWait();
    const QStringList hidden =
        QDir(dir_.path()).entryList({QStringLiteral(".vq*")}, QDir::Files | QDir::Hidden);
    ASSERT_EQ(hidden.size(), 1);
    EXPECT_EQ(prompts_.messages.front(),
              kNotDurable + QStringLiteral("\r\n原来的内容留在同一文件夹的隐藏文件“") +
                  hidden.front() + QStringLiteral("”中，可以将它删除。"));
    EXPECT_EQ(ReadFile(dir_.filePath(hidden.front())), kOldBytes);
}

INSTANTIATE_TEST_SUITE_P(OnTheWindowThreadAndBehindTheProgressDialog, SaveFlowFaults,
                         ::testing::Bool());

}  // namespace
