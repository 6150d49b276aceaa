#include "MailDomain.h"
#include "generation/ResultStore.h"
#include "ui/ControlNames.h"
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

namespace N = ControlNames;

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
            {N::kBanner, "PictureBox", nullptr, {17, 15, 444, 60}, {17, 15}, "", kAny, true},
            {N::kStartCaption,
             "TransparentLabel",
             nullptr,
             {18, 90, 56, 20},
             {18, 90},
             "起始号码",
             kBlack,
             true},
            {N::kStartBox, "QLineEdit", nullptr, {75, 90, 87, 20}, {75, 90}, "", kAny, true},
            {N::kStartMonitor,
             "TransparentLabel",
             nullptr,
             {168, 90, 60, 20},
             {168, 90},
             "已输入0位",
             kGrey,
             true},
            {N::kEndCaption,
             "TransparentLabel",
             nullptr,
             {18, 117, 56, 20},
             {18, 117},
             "结束号码",
             kBlack,
             true},
            {N::kEndBox, "QLineEdit", nullptr, {75, 117, 87, 20}, {75, 117}, "", kAny, true},
            {N::kEndMonitor,
             "TransparentLabel",
             nullptr,
             {168, 117, 60, 20},
             {168, 117},
             "已输入0位",
             kGrey,
             true},
            {N::kResultList,
             "ResultListView",
             nullptr,
             {18, 149, 208, 256},
             {18, 149},
             "",
             kAny,
             true},
            {N::kMonitorGroup,
             "QGroupBox",
             nullptr,
             {242, 85, 222, 56},
             {242, 85},
             "监控器",
             kAny,
             true},
            {N::kDashboardGroup,
             "QGroupBox",
             nullptr,
             {242, 149, 222, 104},
             {242, 149},
             "仪表盘",
             kAny,
             true},
            {N::kConsoleGroup,
             "QGroupBox",
             nullptr,
             {242, 262, 222, 144},
             {242, 262},
             "控制台",
             kAny,
             true},
            {N::kTotalCaption,
             "TransparentLabel",
             N::kMonitorGroup,
             {14, 20, 32, 24},
             {256, 105},
             "合计",
             kBlack,
             true},
            {N::kTotal,
             "TransparentLabel",
             N::kMonitorGroup,
             {41, 20, 77, 24},
             {283, 105},
             "000000000000",
             kBlack,
             true},
            {N::kElapsedCaption,
             "TransparentLabel",
             N::kMonitorGroup,
             {118, 20, 32, 24},
             {360, 105},
             "耗时",
             kBlack,
             true},
            {N::kElapsed,
             "TransparentLabel",
             N::kMonitorGroup,
             {144, 20, 65, 24},
             {386, 105},
             "0:00:00.000",
             kBlack,
             true},
            {N::kProgressBar,
             "RepaintingProgressBar",
             N::kDashboardGroup,
             {17, 63, 191, 20},
             {259, 212},
             "",
             kAny,
             true},
            {N::kProgressPercent,
             "TransparentLabel",
             N::kDashboardGroup,
             {104, 63, 30, 20},
             {346, 212},
             "0%",
             kWhite,
             true},
            {N::kStartButton,
             "QPushButton",
             N::kConsoleGroup,
             {17, 27, 85, 28},
             {259, 289},
             "开始生成",
             kAny,
             true},
            {N::kStopButton,
             "QPushButton",
             N::kConsoleGroup,
             {121, 27, 85, 28},
             {363, 289},
             "停止生成",
             kAny,
             false},
            {N::kPauseButton,
             "QPushButton",
             N::kConsoleGroup,
             {17, 62, 85, 28},
             {259, 324},
             "暂停生成",
             kAny,
             false},
            {N::kClearButton,
             "QPushButton",
             N::kConsoleGroup,
             {121, 63, 85, 28},
             {363, 325},
             "清空列表",
             kAny,
             false},
            {N::kSaveAddressesButton,
             "QPushButton",
             N::kConsoleGroup,
             {17, 99, 85, 28},
             {259, 361},
             "保存邮箱",
             kAny,
             false},
            {N::kSaveNumbersButton,
             "QPushButton",
             N::kConsoleGroup,
             {121, 98, 85, 28},
             {363, 360},
             "保存QQ号",
             kAny,
             false},
        };
        // The twelve digit cells: one row, a 16-pixel pitch, black.
        for (int i = 0; i < 12; ++i) {
            rows.push_back({N::kDigitCellNames.at(static_cast<std::size_t>(i)),
                            "PictureBox",
                            N::kDashboardGroup,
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
        return label->Text();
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
    auto* timer = Find<QTimer>(N::kRefreshTimer);
    ASSERT_NE(timer, nullptr);
    EXPECT_FALSE(timer->isActive());
    EXPECT_NE(Find<QObject>(N::kSaveDialog), nullptr);

    auto* status = Find<QStatusBar>(N::kStatusBar);
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(status->geometry().left(), 0);
    EXPECT_EQ(status->width(), 479);
    EXPECT_EQ(status->geometry().bottom(), 436);
    EXPECT_FALSE(status->isSizeGripEnabled());
    EXPECT_TRUE(status->currentMessage().isEmpty());

    auto* bar = Find<QProgressBar>(N::kProgressBar);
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
    auto* group = Find(N::kDashboardGroup);
    const QPoint middleOfLabel = Find(N::kProgressPercent)->geometry().center();
    EXPECT_EQ(group->childAt(middleOfLabel), Find(N::kProgressPercent));

    // White text over the empty and over the filled bar: the bar must be
    // dark enough under it in both states.
    auto* bar = Find<QProgressBar>(N::kProgressBar);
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
    auto* label = Find<TransparentLabel>(N::kProgressPercent);
    const QImage before = Find(N::kDashboardGroup)->grab(label->geometry()).toImage();
    label->SetText(QStringLiteral("100%"));
    label->SetText(QStringLiteral("0%"));
    QApplication::processEvents();
    const QImage after = Find(N::kDashboardGroup)->grab(label->geometry()).toImage();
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
    Find(N::kResultList)->setFocus();
    EXPECT_EQ(FocusCycle(*window_, true, 4),
              Names({N::kStartBox, N::kEndBox, N::kStartButton, N::kResultList}));
    EXPECT_EQ(FocusCycle(*window_, false, 4),
              Names({N::kStartButton, N::kEndBox, N::kStartBox, N::kResultList}));

    for (auto* button : window_->findChildren<QPushButton*>()) {
        button->setEnabled(true);
    }
    EXPECT_EQ(
        FocusCycle(*window_, true, 9),
        Names({N::kStartBox, N::kEndBox, N::kStartButton, N::kStopButton, N::kPauseButton,
               N::kClearButton, N::kSaveAddressesButton, N::kSaveNumbersButton, N::kResultList}));
    Find(N::kStopButton)->setEnabled(false);
    EXPECT_EQ(FocusCycle(*window_, false, 3),
              Names({N::kSaveNumbersButton, N::kSaveAddressesButton, N::kClearButton}));
    EXPECT_EQ(FocusCycle(*window_, false, 3),
              Names({N::kPauseButton, N::kStartButton, N::kEndBox}));
}

TEST_F(MainWindowLayoutTest, EscClosesFromEveryFocusStopAndEnterDoesNothing) {
    for (const char* focus : {N::kStartBox, N::kResultList, N::kStartButton}) {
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
