#include "LoadedAppTest.h"
#include "ProgramFacts.h"
#include "app/AppAssembly.h"
#include "app/ModuleState.h"
#include "dashboard/DashboardFormats.h"
#include "generation/ResultStore.h"
#include "generation/RunController.h"
#include "media/MediaAssets.h"
#include "ui/DigitRowReadout.h"
#include "ui/FlatProgressBar.h"
#include "ui/MainWindow.h"
#include "ui/MainWindowControls.h"
#include "ui/PictureBox.h"
#include "ui/ResultListView.h"
#include "ui/TransparentLabel.h"

#include <QAccessible>
#include <QAccessibleEvent>
#include <QAccessibleInterface>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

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

// Every event that the program sends to assistive technology while it lives,
// with its time and, for a name change, the name it told of.
class AccessibleEventRecorder {
public:
    struct Event {
        qint64 ms;
        const QObject* object;
        QAccessible::Event type;
        QString name;
    };

    AccessibleEventRecorder() {
        current_ = this;
        clock_.start();
        previous_ = QAccessible::installUpdateHandler(&AccessibleEventRecorder::Record);
    }
    ~AccessibleEventRecorder() {
        QAccessible::installUpdateHandler(previous_);
        current_ = nullptr;
    }
    AccessibleEventRecorder(const AccessibleEventRecorder&) = delete;
    AccessibleEventRecorder& operator=(const AccessibleEventRecorder&) = delete;

    qint64 Now() const { return clock_.elapsed(); }
    const std::vector<Event>& Events() const { return events_; }
    std::vector<Event> From(const QObject* object) const {
        std::vector<Event> found;
        std::ranges::copy_if(events_, std::back_inserter(found),
                             [object](const Event& event) { return event.object == object; });
        return found;
    }
    // The most events sent within any one second between `fromMs` and `toMs`.
    int MostInOneSecond(qint64 fromMs, qint64 toMs) const {
        int most = 0;
        for (const Event& first : events_) {
            if (first.ms < fromMs || first.ms >= toMs) {
                continue;
            }
            const qint64 end = std::min(first.ms + 1000, toMs);
            const auto inSecond = std::ranges::count_if(events_, [&](const Event& event) {
                return event.ms >= first.ms && event.ms < end;
            });
            most = std::max(most, static_cast<int>(inSecond));
        }
        return most;
    }

private:
    static void Record(QAccessibleEvent* event) {
        // Qt 6.4's AT-SPI bridge drops the table-model events that Qt's item
        // views send; they never reach a reader.
        if (event->type() == QAccessible::TableModelChanged) {
            return;
        }
        // A list cell's event counts as its list's.
        const QObject* object = event->object();
        QAccessibleInterface* iface = event->accessibleInterface();
        if (object == nullptr && iface != nullptr && iface->parent() != nullptr) {
            object = iface->parent()->object();
        }
        QString name;
        if (event->type() == QAccessible::NameChanged && iface != nullptr) {
            name = iface->text(QAccessible::Name);
        }
        current_->events_.push_back({current_->clock_.elapsed(), object, event->type(), name});
    }

    static inline AccessibleEventRecorder* current_ = nullptr;
    QAccessible::UpdateHandler previous_ = nullptr;
    QElapsedTimer clock_;
    std::vector<Event> events_;
};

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
        {"图片框_banner", "横幅", QAccessible::NoRole},
        {"透明标签1", "起始号码", QAccessible::StaticText},
        {"编辑框1", "起始号码", QAccessible::EditableText},
        {"透明标签_起始号码监控", "已输入0位", QAccessible::StaticText},
        {"透明标签2", "结束号码", QAccessible::StaticText},
        {"编辑框2", "结束号码", QAccessible::EditableText},
        {"透明标签_结束号码监控", "已输入0位", QAccessible::StaticText},
        {"超级列表框1", "结果列表", QAccessible::Table},
        {"分组框3", "监控器", QAccessible::Grouping},
        {"透明标签3", "合计", QAccessible::StaticText},
        {"透明标签4", "000000000000", QAccessible::StaticText},
        {"透明标签5", "耗时", QAccessible::StaticText},
        {"透明标签6", "0:00:00.000", QAccessible::StaticText},
        {"分组框1", "仪表盘", QAccessible::Grouping},
        // No digit shown yet: the readout's name alone.
        {"数字行", "当前号码", QAccessible::StaticText},
        {"进度条1", "进度", QAccessible::ProgressBar},
        {"透明标签_进度", "0%", QAccessible::StaticText},
        {"分组框2", "控制台", QAccessible::Grouping},
        {"按钮_开始生成", "开始生成", QAccessible::Button},
        {"按钮_停止生成", "停止生成", QAccessible::Button},
        {"按钮_暂停生成", "暂停生成", QAccessible::Button},
        {"按钮_清空列表", "清空列表", QAccessible::Button},
        {"按钮_保存邮箱", "保存邮箱", QAccessible::Button},
        {"按钮_保存QQ号", "保存QQ号", QAccessible::Button},
        // Named by its message, which is none at start.
        {"状态条1", "", QAccessible::StatusBar},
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
    // The window is a frame named by its title: readers look for the frame to
    // read the title bar and to find the status bar.
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&Window());
    EXPECT_EQ(window->role(), QAccessible::Window);
    EXPECT_EQ(window->text(QAccessible::Name), QString::fromUtf8(ProgramFacts::kWindowTitle));
}

TEST_F(AccessibilityTest, TheDigitCellsAreHiddenBehindOneReadout) {
    const auto tree = Tree();
    for (int i = 0; i < kDigitCells; ++i) {
        const std::string cell = "图片框" + std::to_string(i);
        EXPECT_EQ(tree.count(cell), 0u) << cell << " is reachable";
    }
    // The group box counts and indexes only what it shows.
    QAccessibleInterface* group = Find("分组框1");
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->childCount(), 3) << "the readout, the bar and the percentage";
    for (int i = 0; i < group->childCount(); ++i) {
        QAccessibleInterface* child = group->child(i);
        ASSERT_NE(child, nullptr);
        EXPECT_EQ(group->indexOfChild(child), i);
        EXPECT_EQ(child->parent()->object(), group->object());
    }
    const QAccessibleInterface* cell =
        QAccessible::queryAccessibleInterface(Ui().digitCells.front());
    EXPECT_EQ(group->indexOfChild(cell), -1);
}

TEST_F(AccessibilityTest, CaptionsLabelTheirValues) {
    const struct {
        const char* caption;
        const char* value;
    } pairs[] = {{"透明标签3", "透明标签4"}, {"透明标签5", "透明标签6"}};
    for (const auto& pair : pairs) {
        QAccessibleInterface* caption = Find(pair.caption);
        QAccessibleInterface* value = Find(pair.value);
        ASSERT_NE(caption, nullptr);
        ASSERT_NE(value, nullptr);
        const auto labelledBy = value->relations(QAccessible::Label);
        ASSERT_EQ(labelledBy.size(), 1) << pair.value;
        EXPECT_EQ(labelledBy.front().first->object(), caption->object());
        const auto labelFor = caption->relations(QAccessible::Labelled);
        ASSERT_EQ(labelFor.size(), 1) << pair.caption;
        EXPECT_EQ(labelFor.front().first->object(), value->object());
        EXPECT_TRUE(value->relations(QAccessible::Labelled).isEmpty());
    }
    // The counters name nothing; they describe their boxes.
    EXPECT_TRUE(Find("透明标签_起始号码监控")->relations(QAccessible::AllRelations).isEmpty());
}

TEST_F(AccessibilityTest, TextDisplaysReadWhatTheyShow) {
    // A counter follows its box, and is the box's description too, so a
    // reader hears it with the box; a button follows its changing caption.
    Ui().startBox->setText(QStringLiteral("1234567"));
    EXPECT_EQ(Read("透明标签_起始号码监控", QAccessible::Name), QStringLiteral("已输入7位"));
    EXPECT_EQ(Read("透明标签_起始号码监控", QAccessible::Value), Ui().startMonitor->Text());
    EXPECT_EQ(Read("编辑框1", QAccessible::Description), QStringLiteral("已输入7位"));
    Ui().endBox->setText(QStringLiteral("12"));
    EXPECT_EQ(Read("编辑框2", QAccessible::Description), QStringLiteral("已输入2位"));
    EXPECT_EQ(Read("编辑框1", QAccessible::Description), QStringLiteral("已输入7位"));
    Ui().pauseButton->setText(QStringLiteral("继续生成"));
    EXPECT_EQ(Read("按钮_暂停生成", QAccessible::Name), QStringLiteral("继续生成"));
    Ui().statusBar->showMessage(QStringLiteral("已暂停"));
    EXPECT_EQ(Read("状态条1", QAccessible::Name), QStringLiteral("已暂停"));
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
                   Read("数字行", QAccessible::Value) == number;
        },
        10000));
    EXPECT_EQ(Read("数字行", QAccessible::Name), QStringLiteral("当前号码 ") + number);
    EXPECT_EQ(Read("数字行", QAccessible::Value), number);
    // The text is the number the cells draw.
    for (int i = 0; i < kDigitCells; ++i) {
        const auto cell = static_cast<std::size_t>(i);
        const QImage drawn = Ui().digitCells.at(cell)->CurrentFrame();
        const QImage digit = QImage::fromData(MediaAssets::DigitPicture(number[i].digitValue()));
        EXPECT_EQ(drawn.convertToFormat(QImage::Format_RGB32),
                  digit.convertToFormat(QImage::Format_RGB32))
            << "cell " << i;
    }

    QAccessibleInterface* bar = Find("进度条1");
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(bar->valueInterface(), nullptr);
    // The value follows the drawn bar within an announcement interval.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return bar->valueInterface()->currentValue().toInt() == Ui().progressBar->Position();
        },
        3000));
    EXPECT_EQ(bar->valueInterface()->currentValue().toInt(),
              ProgressPosition(rows, 2000000000 - 10000 + 1));
    EXPECT_EQ(bar->valueInterface()->maximumValue().toInt(), kProgressFull);
    EXPECT_EQ(Read("透明标签_进度", QAccessible::Name), Ui().progressPercent->Text());
    EXPECT_EQ(Ui().progressPercent->Text(), PercentText(rows, 2000000000 - 10000 + 1));

    EXPECT_EQ(Read("透明标签4", QAccessible::Name), Ui().total->Text());
    EXPECT_EQ(Ui().total->Text(), TwelveDigitText(rows));
    EXPECT_EQ(Read("透明标签6", QAccessible::Name), Ui().elapsed->Text());
    EXPECT_EQ(Read("按钮_暂停生成", QAccessible::Name), QStringLiteral("继续生成"));
    EXPECT_EQ(Read("状态条1", QAccessible::Name), QStringLiteral("已暂停"));
    EXPECT_EQ(Ui().statusBar->currentMessage(), QStringLiteral("已暂停"));

    QTest::mouseClick(Ui().stopButton, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return ShownRunState() == RunState::Idle; }, 60000));
}

// Needs Qt's accessibility bridge to be active, which it is only on a real
// display with an accessibility bus: ctest runs this case as
// ui_AccessibilityTest_events in a D-Bus session of its own under Xvfb.
TEST_F(AccessibilityTest, ARunIsToldAtAListenersPace) {
    if (QGuiApplication::platformName() == QStringLiteral("offscreen")) {
        GTEST_SKIP() << "offscreen: Qt sends assistive technology nothing";
    }
    ASSERT_TRUE(QTest::qWaitFor([] { return QAccessible::isActive(); }, 10000))
        << "Qt's accessibility bridge did not come up";
    // The longest run the list holds: seconds long, stopped if still going.
    Ui().startBox->setText(QStringLiteral("10000"));
    Ui().endBox->setText(QStringLiteral("2147493646"));
    const AccessibleEventRecorder recorder;
    Ui().startButton->setFocus();
    QTest::keyClick(Ui().startButton, Qt::Key_Space);
    ASSERT_EQ(ShownRunState(), RunState::Running) << prompts_.messages.size() << " messages";
    const qint64 started = recorder.Now();
    if (!QTest::qWaitFor([&] { return ShownRunState() == RunState::Idle; }, 2500)) {
        QTest::mouseClick(Ui().stopButton, Qt::LeftButton);
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return ShownRunState() == RunState::Idle; }, 60000));
    const qint64 ended = recorder.Now();
    QTest::qWait(1500);  // any notice still waiting would come now
    // The run's end, as the status bar told it; the displays' last values
    // are told with it.
    const auto status = recorder.From(Ui().statusBar);
    ASSERT_FALSE(status.empty());
    const qint64 stopping = status.back().ms - 100;

    // While the run went; its end, with the last values, the buttons and the
    // focus, comes as one short burst.
    EXPECT_LE(recorder.MostInOneSecond(started, stopping), 20);
    for (const PictureBox* cell : Ui().digitCells) {
        EXPECT_TRUE(recorder.From(cell).empty()) << "a digit cell sent an event";
    }
    const struct {
        const QWidget* display;
        QString finalName;
    } displays[] = {
        {&*Ui().digitRow,
         QStringLiteral("当前号码 ") + TwelveDigitText(ShownAccount(ShownRows() - 1))},
        {&*Ui().total, Ui().total->Text()},
        {&*Ui().elapsed, Ui().elapsed->Text()},
        {&*Ui().progressPercent, Ui().progressPercent->Text()},
        {&*Ui().progressBar, QString()},
        {&*Ui().resultList, QString()},
    };
    for (const auto& d : displays) {
        const auto events = recorder.From(d.display);
        ASSERT_GE(events.size(), 2u) << d.display->objectName().toStdString();
        // About once a second while the run went, the first change at once.
        for (std::size_t i = 1; i < events.size(); ++i) {
            if (events[i].ms < stopping) {
                EXPECT_GE(events[i].ms - events[i - 1].ms, 900)
                    << d.display->objectName().toStdString() << " event " << i;
            }
        }
        EXPECT_LT(events.front().ms - started, 200) << d.display->objectName().toStdString();
        if (!d.finalName.isEmpty()) {
            // The last state is told.
            EXPECT_EQ(events.back().name, d.finalName) << d.display->objectName().toStdString();
        }
    }
    // A change of the run's state is told at once, through the status bar.
    EXPECT_LE(status.back().ms, ended);
    EXPECT_EQ(status.back().name, Ui().statusBar->currentMessage());
}

}  // namespace
