#include "LoadedAppTest.h"
#include "ProgramFacts.h"
#include "app/AppAssembly.h"
#include "app/ModuleState.h"
#include "dashboard/DashboardFormats.h"
#include "generation/ResultStore.h"
#include "generation/RunController.h"
#include "media/MediaAssets.h"
#include "ui/ControlNames.h"
#include "ui/MainWindow.h"
#include "ui/MainWindowControls.h"
#include "ui/PictureBox.h"
#include "ui/TransparentLabel.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

namespace {

namespace N = ControlNames;

// What assistive technology finds in the main window: every interface reached
// from the window's through child() and childCount(), by object name. A table's
// cells are not walked: readers reach them through its table interface, and a
// long list has millions.
std::map<std::string, QAccessibleInterface*> WalkAccessibleTree(QWidget& window) {
    std::map<std::string, QAccessibleInterface*> found;
    std::vector<QAccessibleInterface*> pending{QAccessible::queryAccessibleInterface(&window)};
    while (!pending.empty()) {
        QAccessibleInterface* node = pending.back();
        pending.pop_back();
        if (node->object() != nullptr && !node->object()->objectName().isEmpty()) {
            found.emplace(node->object()->objectName().toStdString(), node);
        }
        if (node->tableInterface() != nullptr) {
            continue;
        }
        for (int i = 0; i < node->childCount(); ++i) {
            if (QAccessibleInterface* child = node->child(i)) {
                pending.push_back(child);
            }
        }
    }
    return found;
}

class AccessibilityTest : public LoadedAppTest {
protected:
    std::map<std::string, QAccessibleInterface*> Tree() { return WalkAccessibleTree(Window()); }

    // The interface of the control named `name`, found by walking the tree.
    QAccessibleInterface* Find(const char* name) {
        const auto tree = Tree();
        const auto it = tree.find(name);
        return it == tree.end() ? nullptr : it->second;
    }
    QString Read(const char* name, QAccessible::Text kind) {
        QAccessibleInterface* node = Find(name);
        return node == nullptr ? QStringLiteral("(not in the tree)") : node->text(kind);
    }
};

TEST_F(AccessibilityTest, EveryControlIsReachedWithItsChineseNameAndRole) {
    const struct {
        const char* control;
        const char* name;
        QAccessible::Role role;  // NoRole: Qt's generic one, not checked
    } cases[] = {
        {N::kBanner, "横幅", QAccessible::NoRole},
        {N::kStartCaption, "起始号码", QAccessible::StaticText},
        {N::kStartBox, "起始号码", QAccessible::EditableText},
        {N::kStartMonitor, "起始号码位数", QAccessible::StaticText},
        {N::kEndCaption, "结束号码", QAccessible::StaticText},
        {N::kEndBox, "结束号码", QAccessible::EditableText},
        {N::kEndMonitor, "结束号码位数", QAccessible::StaticText},
        {N::kResultList, "结果列表", QAccessible::Table},
        {N::kMonitorGroup, "监控器", QAccessible::Grouping},
        {N::kTotalCaption, "合计", QAccessible::StaticText},
        {N::kTotal, "合计", QAccessible::StaticText},
        {N::kElapsedCaption, "耗时", QAccessible::StaticText},
        {N::kElapsed, "耗时", QAccessible::StaticText},
        {N::kDashboardGroup, "仪表盘", QAccessible::Grouping},
        {N::kDigitRow, "当前号码", QAccessible::StaticText},
        {N::kProgressBar, "进度", QAccessible::ProgressBar},
        {N::kProgressPercent, "完成百分比", QAccessible::StaticText},
        {N::kConsoleGroup, "控制台", QAccessible::Grouping},
        {N::kStartButton, "开始生成", QAccessible::Button},
        {N::kStopButton, "停止生成", QAccessible::Button},
        {N::kPauseButton, "暂停生成", QAccessible::Button},
        {N::kClearButton, "清空列表", QAccessible::Button},
        {N::kSaveAddressesButton, "保存邮箱", QAccessible::Button},
        {N::kSaveNumbersButton, "保存QQ号", QAccessible::Button},
        {N::kStatusBar, "状态栏", QAccessible::StatusBar},
    };
    const auto tree = Tree();
    for (const auto& c : cases) {
        const auto it = tree.find(c.control);
        ASSERT_NE(it, tree.end()) << c.control << " is not in the accessible tree";
        EXPECT_EQ(it->second->text(QAccessible::Name), QString::fromUtf8(c.name)) << c.control;
        if (c.role != QAccessible::NoRole) {
            EXPECT_EQ(it->second->role(), c.role) << c.control;
        }
    }
    for (std::size_t i = 0; i < N::kDigitCellNames.size(); ++i) {
        const auto it = tree.find(N::kDigitCellNames.at(i));
        ASSERT_NE(it, tree.end()) << N::kDigitCellNames.at(i);
        EXPECT_EQ(it->second->text(QAccessible::Name), QStringLiteral("第%1位数字").arg(i + 1));
    }
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&Window())->text(QAccessible::Name),
              QString::fromUtf8(ProgramFacts::kWindowTitle));
}

TEST_F(AccessibilityTest, TextDisplaysReadWhatTheyShow) {
    // At start: the layout's texts; the digit row shows no digit yet.
    EXPECT_EQ(Read(N::kTotal, QAccessible::Description), QStringLiteral("000000000000"));
    EXPECT_EQ(Read(N::kElapsed, QAccessible::Description), QStringLiteral("0:00:00.000"));
    EXPECT_EQ(Read(N::kProgressPercent, QAccessible::Description), QStringLiteral("0%"));
    EXPECT_EQ(Read(N::kDigitRow, QAccessible::Description), QString());

    // A counter follows its box; a button follows its changing caption.
    Ui().startBox->setText(QStringLiteral("1234567"));
    EXPECT_EQ(Read(N::kStartMonitor, QAccessible::Description), QStringLiteral("已输入7位"));
    EXPECT_EQ(Read(N::kStartMonitor, QAccessible::Value), Ui().startMonitor->Text());
    Ui().pauseButton->setText(QStringLiteral("继续生成"));
    EXPECT_EQ(Read(N::kPauseButton, QAccessible::Name), QStringLiteral("继续生成"));
}

TEST_F(AccessibilityTest, DashboardValuesMatchTheDisplaysDuringAPausedRun) {
    Ui().startBox->setText(QStringLiteral("10000"));
    Ui().endBox->setText(QStringLiteral("2000000000"));
    QTest::mouseClick(Ui().startButton, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return ShownRows() > 1000 && Ui().elapsed->Text() != QStringLiteral("0:00:00.000"); },
        10000));
    QTest::mouseClick(Ui().pauseButton, Qt::LeftButton);
    ASSERT_EQ(ShownRunState(), RunState::Paused) << "the run ended before the pause click";
    // The refresh ticks bring the dashboard up to the last row the worker made.
    int rows = 0;
    QString number;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            rows = ShownRows();
            number = TwelveDigitText(ShownAccount(rows - 1));
            return Ui().total->Text() == TwelveDigitText(rows) &&
                   Read(N::kDigitRow, QAccessible::Description) == number;
        },
        10000));
    EXPECT_EQ(Read(N::kDigitRow, QAccessible::Description), number);
    EXPECT_EQ(Read(N::kDigitRow, QAccessible::Value), number);
    // The text is the number the cells draw.
    for (int i = 0; i < kDigitCells; ++i) {
        const auto cell = static_cast<std::size_t>(i);
        const QImage drawn = Ui().digitCells.at(cell)->CurrentFrame();
        const QImage digit = QImage::fromData(MediaAssets::DigitPicture(number[i].digitValue()));
        EXPECT_EQ(drawn.convertToFormat(QImage::Format_RGB32),
                  digit.convertToFormat(QImage::Format_RGB32))
            << "cell " << i;
        EXPECT_EQ(Read(N::kDigitCellNames.at(cell), QAccessible::Description), QString(number[i]));
    }

    QAccessibleInterface* bar = Find(N::kProgressBar);
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(bar->valueInterface(), nullptr);
    EXPECT_EQ(bar->valueInterface()->currentValue().toInt(), Ui().progressBar->value());
    EXPECT_EQ(bar->valueInterface()->maximumValue().toInt(), kProgressFull);
    EXPECT_EQ(bar->text(QAccessible::Description), Ui().progressPercent->Text());
    EXPECT_EQ(Read(N::kProgressPercent, QAccessible::Description), Ui().progressPercent->Text());
    EXPECT_EQ(Ui().progressPercent->Text(), PercentText(rows, 2000000000 - 10000 + 1));

    EXPECT_EQ(Read(N::kTotal, QAccessible::Description), Ui().total->Text());
    EXPECT_EQ(Ui().total->Text(), TwelveDigitText(rows));
    EXPECT_EQ(Read(N::kElapsed, QAccessible::Description), Ui().elapsed->Text());
    EXPECT_EQ(Read(N::kPauseButton, QAccessible::Name), QStringLiteral("继续生成"));
    EXPECT_EQ(Read(N::kStatusBar, QAccessible::Description), QStringLiteral("已暂停"));
    EXPECT_EQ(Ui().statusBar->currentMessage(), QStringLiteral("已暂停"));

    QTest::mouseClick(Ui().stopButton, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return ShownRunState() == RunState::Idle; }, 60000));
}

}  // namespace
