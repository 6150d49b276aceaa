#include "MailDomain.h"
#include "generation/ResultStore.h"
#include "ui/MainWindow.h"
#include "ui/PictureBox.h"
#include "ui/TransparentLabel.h"

#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

constexpr int kBlack = 0x000000;
constexpr int kGrey = 0x606060;
constexpr int kWhite = 0xffffff;
constexpr int kAny = -1;

struct Expected {
    const char* name;
    const char* className;
    const char* parent;  // nullptr: the window
    QRect geometry;      // in the parent
    QPoint inWindow;     // top-left in window client coordinates
    const char* text;
    int colour;
    bool enabled;
};

// Written from the layout as the user sees it, row by row.
const std::vector<Expected>& ExpectedControls() {
    static const std::vector<Expected> controls = [] {
        std::vector<Expected> rows{
            {"图片框_banner", "PictureBox", nullptr, {17, 15, 444, 60}, {17, 15}, "", kAny, true},
            {"透明标签1",
             "TransparentLabel",
             nullptr,
             {18, 90, 56, 20},
             {18, 90},
             "起始号码",
             kBlack,
             true},
            {"编辑框1", "QLineEdit", nullptr, {75, 90, 87, 20}, {75, 90}, "", kAny, true},
            {"透明标签_起始号码监控",
             "TransparentLabel",
             nullptr,
             {168, 90, 60, 20},
             {168, 90},
             "已输入0位",
             kGrey,
             true},
            {"透明标签2",
             "TransparentLabel",
             nullptr,
             {18, 117, 56, 20},
             {18, 117},
             "结束号码",
             kBlack,
             true},
            {"编辑框2", "QLineEdit", nullptr, {75, 117, 87, 20}, {75, 117}, "", kAny, true},
            {"透明标签_结束号码监控",
             "TransparentLabel",
             nullptr,
             {168, 117, 60, 20},
             {168, 117},
             "已输入0位",
             kGrey,
             true},
            {"超级列表框1",
             "ResultListView",
             nullptr,
             {18, 149, 208, 256},
             {18, 149},
             "",
             kAny,
             true},
            {"分组框3", "QGroupBox", nullptr, {242, 85, 222, 56}, {242, 85}, "监控器", kAny, true},
            {"分组框1",
             "QGroupBox",
             nullptr,
             {242, 149, 222, 104},
             {242, 149},
             "仪表盘",
             kAny,
             true},
            {"分组框2",
             "QGroupBox",
             nullptr,
             {242, 262, 222, 144},
             {242, 262},
             "控制台",
             kAny,
             true},
            {"透明标签3",
             "TransparentLabel",
             "分组框3",
             {14, 20, 32, 24},
             {256, 105},
             "合计",
             kBlack,
             true},
            {"透明标签4",
             "TransparentLabel",
             "分组框3",
             {41, 20, 77, 24},
             {283, 105},
             "000000000000",
             kBlack,
             true},
            {"透明标签5",
             "TransparentLabel",
             "分组框3",
             {118, 20, 32, 24},
             {360, 105},
             "耗时",
             kBlack,
             true},
            {"透明标签6",
             "TransparentLabel",
             "分组框3",
             {144, 20, 65, 24},
             {386, 105},
             "0:00:00.000",
             kBlack,
             true},
            {"进度条1", "QProgressBar", "分组框1", {17, 63, 191, 20}, {259, 212}, "", kAny, true},
            {"透明标签_进度",
             "TransparentLabel",
             "分组框1",
             {104, 63, 30, 20},
             {346, 212},
             "0%",
             kWhite,
             true},
            {"按钮_开始生成",
             "QPushButton",
             "分组框2",
             {17, 27, 85, 28},
             {259, 289},
             "开始生成",
             kAny,
             true},
            {"按钮_停止生成",
             "QPushButton",
             "分组框2",
             {121, 27, 85, 28},
             {363, 289},
             "停止生成",
             kAny,
             false},
            {"按钮_暂停生成",
             "QPushButton",
             "分组框2",
             {17, 62, 85, 28},
             {259, 324},
             "暂停生成",
             kAny,
             false},
            {"按钮_清空列表",
             "QPushButton",
             "分组框2",
             {121, 63, 85, 28},
             {363, 325},
             "清空列表",
             kAny,
             false},
            {"按钮_保存邮箱",
             "QPushButton",
             "分组框2",
             {17, 99, 85, 28},
             {259, 361},
             "保存邮箱",
             kAny,
             false},
            {"按钮_保存QQ号",
             "QPushButton",
             "分组框2",
             {121, 98, 85, 28},
             {363, 360},
             "保存QQ号",
             kAny,
             false},
        };
        // The twelve digit cells: one row, a 16-pixel pitch, black.
        static const std::vector<QByteArray> cellNames = [] {
            std::vector<QByteArray> names;
            for (int i = 0; i < 12; ++i) {
                names.push_back("图片框" + QByteArray::number(i));
            }
            return names;
        }();
        for (int i = 0; i < 12; ++i) {
            rows.push_back({cellNames[static_cast<std::size_t>(i)].constData(),
                            "PictureBox",
                            "分组框1",
                            {16 + 16 * i, 33, 15, 20},
                            {258 + 16 * i, 182},
                            "",
                            kBlack,
                            true});
        }
        return rows;
    }();
    return controls;
}

QString TextOf(const QObject& control) {
    if (const auto* label = qobject_cast<const TransparentLabel*>(&control)) {
        return label->text();
    }
    if (const auto* edit = qobject_cast<const QLineEdit*>(&control)) {
        return edit->text();
    }
    if (const auto* button = qobject_cast<const QPushButton*>(&control)) {
        return button->text();
    }
    if (const auto* group = qobject_cast<const QGroupBox*>(&control)) {
        return group->title();
    }
    return {};
}

int ColourOf(const QObject& control) {
    if (const auto* label = qobject_cast<const TransparentLabel*>(&control)) {
        return static_cast<int>(label->TextColour().rgb() & 0xffffffU);
    }
    if (const auto* box = qobject_cast<const PictureBox*>(&control)) {
        return static_cast<int>(box->BackgroundColour().rgb() & 0xffffffU);
    }
    return kAny;
}

class MainWindowLayoutTest : public ::testing::Test {
protected:
    template <typename T = QWidget>
    T* Find(const char* name) const {
        return window_->findChild<T*>(QString::fromUtf8(name));
    }

    ResultStore store_{QString::fromLatin1(kMailDomain)};
    std::unique_ptr<MainWindow> window_ = std::make_unique<MainWindow>(store_);
};

TEST_F(MainWindowLayoutTest, EveryControlSitsWhereTheLayoutPutsIt) {
    for (const Expected& row : ExpectedControls()) {
        SCOPED_TRACE(row.name);
        QWidget* control = Find(row.name);
        ASSERT_NE(control, nullptr);
        EXPECT_STREQ(control->metaObject()->className(), row.className);
        const QWidget* parent = row.parent == nullptr ? window_.get() : Find(row.parent);
        EXPECT_EQ(control->parentWidget(), parent);
        EXPECT_EQ(control->geometry(), row.geometry);
        EXPECT_EQ(control->mapTo(window_.get(), QPoint(0, 0)), row.inWindow);
        EXPECT_EQ(TextOf(*control), QString::fromUtf8(row.text));
        if (row.colour != kAny) {
            EXPECT_EQ(ColourOf(*control), row.colour);
        }
        EXPECT_EQ(control->isEnabled(), row.enabled);
        EXPECT_FALSE(control->isHidden()) << "every visual control is shown";
    }
}

TEST_F(MainWindowLayoutTest, WindowIsAFixedToolWindowWithACloseBoxOnly) {
    EXPECT_EQ(window_->minimumSize(), QSize(479, 437));
    EXPECT_EQ(window_->maximumSize(), QSize(479, 437));
    const Qt::WindowFlags flags = window_->windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(window_->isHidden()) << "built hidden; loading shows it";
}

TEST_F(MainWindowLayoutTest, StartPositionCentresTheOuterFrameOnTheWholeScreen) {
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    EXPECT_EQ(window_->CentredPosition(), QPoint(screen.x() + (screen.width() - 485) / 2,
                                                 screen.y() + (screen.height() - 466) / 2));
}

TEST_F(MainWindowLayoutTest, NonVisualPartsAndDockedStatusBar) {
    auto* timer = window_->findChild<QTimer*>(QStringLiteral("时钟1"));
    ASSERT_NE(timer, nullptr);
    EXPECT_FALSE(timer->isActive());
    EXPECT_NE(window_->findChild<QObject*>(QStringLiteral("通用对话框1")), nullptr);

    auto* status = Find<QStatusBar>("状态条1");
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(status->geometry().left(), 0);
    EXPECT_EQ(status->width(), 479);
    EXPECT_EQ(status->geometry().bottom(), 436);
    EXPECT_FALSE(status->isSizeGripEnabled());
    EXPECT_TRUE(status->currentMessage().isEmpty());

    auto* bar = Find<QProgressBar>("进度条1");
    EXPECT_EQ(bar->minimum(), 0);
    EXPECT_EQ(bar->maximum(), 1000);
    EXPECT_EQ(bar->value(), 0);
    EXPECT_FALSE(bar->isTextVisible());

    for (auto* button : window_->findChildren<QPushButton*>()) {
        EXPECT_FALSE(button->autoDefault()) << button->objectName().toStdString();
        EXPECT_FALSE(button->isDefault()) << button->objectName().toStdString();
    }
}

TEST_F(MainWindowLayoutTest, PercentageLabelLiesAboveTheBarAndStaysLegible) {
    window_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
    auto* group = Find("分组框1");
    const QPoint middleOfLabel = Find("透明标签_进度")->geometry().center();
    EXPECT_EQ(group->childAt(middleOfLabel), Find("透明标签_进度"));

    // White text over the empty and over the filled bar: the bar must be
    // dark enough under it in both states.
    auto* bar = Find<QProgressBar>("进度条1");
    for (const int position : {0, 1000}) {
        SCOPED_TRACE(position);
        bar->setValue(position);
        const QImage image = bar->grab().toImage();
        const QColor under = image.pixelColor(image.width() / 2, image.height() / 2);
        EXPECT_LT(under.lightness(), 160);
    }
}

TEST_F(MainWindowLayoutTest, LabelRepaintsWithoutTraceOfTheOldText) {
    window_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
    auto* label = Find<TransparentLabel>("透明标签_进度");
    const QImage before = Find("分组框1")->grab(label->geometry()).toImage();
    label->setText(QStringLiteral("100%"));
    label->setText(QStringLiteral("0%"));
    QApplication::processEvents();
    const QImage after = Find("分组框1")->grab(label->geometry()).toImage();
    EXPECT_EQ(before, after);
}

// The focus cycle: list, start box, end box, then the enabled buttons by tab order.
std::vector<QString> FocusCycle(QWidget& window, bool forward, int steps) {
    std::vector<QString> visited;
    for (int i = 0; i < steps; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab,
                        forward ? Qt::NoModifier : Qt::ShiftModifier);
        visited.push_back(QApplication::focusWidget() != nullptr
                              ? QApplication::focusWidget()->objectName()
                              : QString());
    }
    (void)window;
    return visited;
}

std::vector<QString> Names(std::initializer_list<const char*> names) {
    std::vector<QString> out;
    for (const char* name : names) {
        out.push_back(QString::fromUtf8(name));
    }
    return out;
}

TEST_F(MainWindowLayoutTest, TabCyclesThroughFocusStopsAndSkipsDisabledButtons) {
    window_->show();
    window_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
    Find("超级列表框1")->setFocus();
    EXPECT_EQ(FocusCycle(*window_, true, 4),
              Names({"编辑框1", "编辑框2", "按钮_开始生成", "超级列表框1"}));
    EXPECT_EQ(FocusCycle(*window_, false, 4),
              Names({"按钮_开始生成", "编辑框2", "编辑框1", "超级列表框1"}));

    for (auto* button : window_->findChildren<QPushButton*>()) {
        button->setEnabled(true);
    }
    EXPECT_EQ(FocusCycle(*window_, true, 9),
              Names({"编辑框1", "编辑框2", "按钮_开始生成", "按钮_停止生成", "按钮_暂停生成",
                     "按钮_清空列表", "按钮_保存邮箱", "按钮_保存QQ号", "超级列表框1"}));
    Find("按钮_停止生成")->setEnabled(false);
    EXPECT_EQ(FocusCycle(*window_, false, 3),
              Names({"按钮_保存QQ号", "按钮_保存邮箱", "按钮_清空列表"}));
    EXPECT_EQ(FocusCycle(*window_, false, 3), Names({"按钮_暂停生成", "按钮_开始生成", "编辑框2"}));
}

TEST_F(MainWindowLayoutTest, EscClosesFromEveryFocusStopAndEnterDoesNothing) {
    for (const char* focus : {"编辑框1", "超级列表框1", "按钮_开始生成"}) {
        SCOPED_TRACE(focus);
        window_->show();
        window_->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
        Find(focus)->setFocus();
        QTest::keyClick(Find(focus), Qt::Key_Return);
        QTest::keyClick(Find(focus), Qt::Key_F1);
        EXPECT_TRUE(window_->isVisible());
        QTest::keyClick(Find(focus), Qt::Key_Escape);
        EXPECT_FALSE(window_->isVisible());
    }
}

}  // namespace
