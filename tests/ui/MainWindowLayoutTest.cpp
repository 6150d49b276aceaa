#include "MailDomain.h"
#include "ProgramFacts.h"
#include "dashboard/DashboardFormats.h"
#include "generation/ResultStore.h"
#include "media/MediaAssets.h"
#include "program/CoreMessages.h"
#include "ui/DigitRowReadout.h"
#include "ui/FlatProgressBar.h"
#include "ui/GroupBox.h"
#include "ui/MainWindow.h"
#include "ui/MainWindowControls.h"
#include "ui/PictureBox.h"
#include "ui/ResultListView.h"
#include "ui/TransparentLabel.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGroupBox>
#include <QImage>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <utility>
#include <vector>

namespace {

// Accepts null, so that a failure message or trace can be built even when a lookup found no
// widget.
std::string NameOf(const QWidget* widget) {
    return widget == nullptr ? "(none)" : widget->objectName().toStdString();
}

class MainWindowLayoutTest : public ::testing::Test {
protected:
    // The template parameter hides the namespace alias of the same letter inside this method. The
    // search goes down through all levels, so a control inside a group is found from the window,
    // and the result is null when no child has both the name and the type.
    template <typename T = QWidget>
    T* Find(const char* name) const {
        return window_->findChild<T*>(QString::fromUtf8(name));
    }
    const MainWindowControls& Ui() const { return window_->Controls(); }

    // Every visual control: each named widget of the window and of its group
    // boxes, found by walking the widget tree, so that a new row of the layout
    // is checked here without being listed.
    std::vector<QWidget*> VisualControls() const {
        std::vector<QWidget*> controls;
        // Goes two levels deep: the window's own children, then those of its group boxes. A group
        // is listed before what it holds. The inner parts of other widgets, such as a list's
        // viewport, are left out because their owners lay them out.
        for (QWidget* child : Named(*window_)) {
            controls.push_back(child);
            if (qobject_cast<QGroupBox*>(child) != nullptr) {
                const std::vector<QWidget*> held = Named(*child);
                controls.insert(controls.end(), held.begin(), held.end());
            }
        }
        return controls;
    }

    // Direct children without a name are skipped, and so are names starting with "qt_", which Qt
    // gives to its own helper widgets.
    static std::vector<QWidget*> Named(const QWidget& parent) {
        std::vector<QWidget*> named;
        for (QWidget* child : parent.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (!child->objectName().isEmpty() && !child->objectName().startsWith(u"qt_")) {
                named.push_back(child);
            }
        }
        return named;
    }

    ResultStore store_{QString::fromLatin1(kMailDomain)};
    // Must stay below the store: members are built in order and destroyed in reverse, so the store
    // exists before the window takes it and outlives it.
    std::unique_ptr<MainWindow> window_ = std::make_unique<MainWindow>(store_);
};

TEST_F(MainWindowLayoutTest, EveryControlIsShownInsideItsParentUnderItsOwnName) {
    const std::vector<QWidget*> controls = VisualControls();
    const MainWindowControls& ui = Ui();
    // Controls inside a group, and the one docked to the window, are found too.
    const QWidget* found[] = {ui.digitCells.back(), ui.progressPercent, ui.statusBar};
    // Checked first because the loop further down would pass without testing anything if the walk
    // found no controls.
    for (const QWidget* expected : found) {
        EXPECT_NE(std::find(controls.begin(), controls.end(), expected), controls.end())
            << NameOf(expected) << " is found inside its group or the window";
    }
    std::set<QString> names;
    for (QWidget* control : controls) {
        SCOPED_TRACE(NameOf(control));
        // The insert reports false when the name is already in the set, which is how a duplicate
        // shows.
        EXPECT_TRUE(names.insert(control->objectName()).second) << "a name is unique in its window";
        // The window has not been shown, so isVisible() would be false for its children;
        // isHidden() tells whether a control was itself hidden.
        EXPECT_FALSE(control->isHidden());
        QWidget* parent = control->parentWidget();
        EXPECT_TRUE(parent == window_.get() || qobject_cast<QGroupBox*>(parent) != nullptr);
        // A control's geometry is given in its parent's coordinates, the same ones rect() uses, so
        // the two compare directly. Touching the edge still counts as inside.
        EXPECT_TRUE(parent->rect().contains(control->geometry())) << "inside " << NameOf(parent);
    }
}

TEST_F(MainWindowLayoutTest, NoTwoControlsOverlapButTheLabelsAndDisplaysMadeToShareSpace) {
    const MainWindowControls& ui = Ui();
    // The pairs that must overlap. Anything not listed here must keep clear of its neighbours, so
    // a new overlay in the layout needs an entry.
    std::set<std::pair<const QWidget*, const QWidget*>> sharing{
        {ui.totalCaption, ui.total},
        {ui.elapsedCaption, ui.elapsed},
        {ui.progressBar, ui.progressPercent},
    };
    // The readout lies beneath the whole row of cells, so it shares space with each one, while the
    // cells must not overlap one another.
    for (PictureBox* cell : ui.digitCells) {
        sharing.insert({ui.digitRow, cell});
    }
    const std::vector<QWidget*> controls = VisualControls();
    for (const QWidget* a : controls) {
        for (const QWidget* b : controls) {
            // The address order takes each pair once and skips a control paired with itself.
            // Controls with different parents are passed over because their geometries are in
            // different coordinates.
            if (a >= b || a->parentWidget() != b->parentWidget()) {
                continue;
            }
            // The pairs above were written in reading order, but a and b come in address order, so
            // both directions are looked up.
            const bool shares = sharing.contains({a, b}) || sharing.contains({b, a});
            // Works both ways: an unlisted overlap fails, and so does a listed pair that has moved
            // apart.
            EXPECT_EQ(a->geometry().intersects(b->geometry()), shares)
                << NameOf(a) << " and " << NameOf(b);
        }
    }
}

TEST_F(MainWindowLayoutTest, PictureBoxesAreTheSizeOfTheirPictures) {
    const MainWindowControls& ui = Ui();
    const QSize digit = QImage::fromData(MediaAssets::DigitPicture(0)).size();
    // A picture that cannot be decoded gives an empty size; stopping here keeps that from being
    // reported as a wrong cell size.
    ASSERT_FALSE(digit.isEmpty());
    for (const PictureBox* cell : ui.digitCells) {
        EXPECT_EQ(cell->size(), digit) << NameOf(cell);
    }
    const QSize banner = QImage::fromData(MediaAssets::BannerPicture()).size();
    ASSERT_FALSE(banner.isEmpty());
    EXPECT_EQ(ui.banner->size(), banner);
}

TEST_F(MainWindowLayoutTest, TheDigitCellsAreOneRowOnePixelApartOverTheReadout) {
    const MainWindowControls& ui = Ui();
    const QRect first = ui.digitCells.front()->geometry();
    // The width of a cell plus the one-pixel gap. With cells 20 wide the pitch is 21, so the cell
    // at index 2 must lie 42 to the right of the first, at the same height and size.
    const int pitch = first.width() + 1;
    for (std::size_t i = 1; i < ui.digitCells.size(); ++i) {
        SCOPED_TRACE(i);
        const QRect cell = ui.digitCells.at(i)->geometry();
        EXPECT_EQ(cell, first.translated(pitch * static_cast<int>(i), 0)) << "one pixel apart";
    }
    // The union of the first and last cell spans the whole row, gaps included.
    EXPECT_EQ(ui.digitRow->geometry(), first.united(ui.digitCells.back()->geometry()))
        << "the readout lies under exactly the row of cells";
    // Beneath: a point of a cell finds the cell.
    EXPECT_EQ(ui.dashboardGroup->childAt(first.center()), ui.digitCells.front());
}

TEST_F(MainWindowLayoutTest, ThePercentageSitsOnTheMiddleOfTheBarAtItsHeight) {
    const QRect bar = Ui().progressBar->geometry();
    const QRect label = Ui().progressPercent->geometry();
    EXPECT_EQ(label.top(), bar.top());
    EXPECT_EQ(label.height(), bar.height());
    EXPECT_TRUE(bar.contains(label));
    // The centres may differ by up to the label's own width, so a label 40 wide may sit 40 pixels
    // to either side.
    EXPECT_LE(std::abs(label.center().x() - bar.center().x()), label.width());
    // childAt() returns the topmost child at a point, so this checks the stacking order and not
    // just the place.
    EXPECT_EQ(Ui().dashboardGroup->childAt(label.center()), Ui().progressPercent)
        << "above the bar";
}

TEST_F(MainWindowLayoutTest, ButtonsStandInTwoColumnsOfThreeAndTheirCaptionsFit) {
    const MainWindowControls& ui = Ui();
    const std::pair<QPushButton*, QPushButton*> rows[] = {
        {ui.startButton, ui.stopButton},
        {ui.pauseButton, ui.clearButton},
        {ui.saveAddressesButton, ui.saveNumbersButton},
    };
    // Carries the lower edge of the row before. Starting at 0 makes the first row begin below the
    // top edge of the group.
    int lastBottom = 0;
    for (const auto& [left, right] : rows) {
        SCOPED_TRACE(NameOf(left));
        EXPECT_EQ(left->size(), rows[0].first->size());
        EXPECT_EQ(right->size(), left->size());
        for (const QPushButton* button : {left, right}) {
            const QFontMetrics metrics = button->fontMetrics();
            // The comparison is strict, so at least one pixel is left beside the caption. It uses
            // the button's own font, so a wider font on another system fails here.
            EXPECT_LT(metrics.horizontalAdvance(button->text()), button->width()) << NameOf(button);
            EXPECT_LT(metrics.height(), button->height()) << NameOf(button);
        }
        EXPECT_EQ(left->x(), rows[0].first->x());
        EXPECT_EQ(right->x(), rows[0].second->x());
        EXPECT_LT(left->geometry().right(), right->x());
        EXPECT_LE(std::abs(left->y() - right->y()), 1) << "the columns differ by a pixel at most";
        // bottom() is the last row of pixels inside a rectangle: a button at y 20 and 25 high ends
        // at 44, and the next row may start at 45.
        EXPECT_GT(std::min(left->y(), right->y()), lastBottom);
        lastBottom = std::max(left->geometry().bottom(), right->geometry().bottom());
    }
}

TEST_F(MainWindowLayoutTest, NumberRowsReadCaptionBoxCounterOnOneLine) {
    const MainWindowControls& ui = Ui();
    const std::vector<QWidget*> rows[] = {{ui.startCaption, ui.startBox, ui.startMonitor},
                                          {ui.endCaption, ui.endBox, ui.endMonitor}};
    // Each row is listed from left to right: place and height are compared with the caption at
    // index 0, the horizontal order with the neighbour before.
    for (const auto& row : rows) {
        for (std::size_t i = 1; i < row.size(); ++i) {
            SCOPED_TRACE(NameOf(row[i]));
            EXPECT_EQ(row[i]->y(), row[0]->y());
            EXPECT_EQ(row[i]->height(), row[0]->height());
            EXPECT_LT(row[i - 1]->geometry().right(), row[i]->x());
        }
    }
    // Between the two rows the boxes are what must line up, with the end box wholly below the
    // start box.
    EXPECT_EQ(ui.startBox->x(), ui.endBox->x());
    EXPECT_LT(ui.startBox->geometry().bottom(), ui.endBox->y());
}

TEST_F(MainWindowLayoutTest, GroupsStackOnTheRightOfTheList) {
    const MainWindowControls& ui = Ui();
    const QWidget* groups[] = {ui.monitorGroup, ui.dashboardGroup, ui.consoleGroup};
    // The groups are listed from top to bottom, and the first sets the left edge and width for the
    // others.
    for (std::size_t i = 0; i < std::size(groups); ++i) {
        SCOPED_TRACE(NameOf(groups[i]));
        EXPECT_EQ(groups[i]->x(), groups[0]->x());
        EXPECT_EQ(groups[i]->width(), groups[0]->width());
        EXPECT_GT(groups[i]->x(), ui.resultList->geometry().right());
        if (i > 0) {
            EXPECT_GT(groups[i]->y(), groups[i - 1]->geometry().bottom());
        }
    }
    // The list starts level with the second group, not with the first.
    EXPECT_EQ(ui.resultList->y(), ui.dashboardGroup->y());
}

TEST_F(MainWindowLayoutTest, StartTextsComeFromTheirFormattersAndRows) {
    const MainWindowControls& ui = Ui();
    const std::pair<const TransparentLabel*, QString> labels[] = {
        {ui.startCaption, QStringLiteral("起始号码")}, {ui.startMonitor, DigitCountText(0)},
        {ui.endCaption, QStringLiteral("结束号码")},   {ui.endMonitor, DigitCountText(0)},
        {ui.totalCaption, QStringLiteral("合计")},     {ui.total, TwelveDigitText(0)},
        {ui.elapsedCaption, QStringLiteral("耗时")},   {ui.elapsed, ElapsedText(0)},
        {ui.progressPercent, PercentText(0, 0)},
    };
    for (const auto& [label, text] : labels) {
        EXPECT_EQ(label->Text(), text) << NameOf(label);
    }
    const std::pair<const QPushButton*, QStringView> buttons[] = {
        {ui.startButton, u"开始生成"},         {ui.stopButton, u"停止生成"},
        {ui.pauseButton, u"暂停生成"},         {ui.clearButton, u"清空列表"},
        {ui.saveAddressesButton, u"保存邮箱"}, {ui.saveNumbersButton, u"保存QQ号"},
    };
    for (const auto& [button, caption] : buttons) {
        EXPECT_EQ(button->text(), caption.toString()) << NameOf(button);
        EXPECT_EQ(button->isEnabled(), button == ui.startButton) << NameOf(button);
    }
    EXPECT_EQ(ui.monitorGroup->title(), QStringLiteral("监控器"));
    EXPECT_EQ(ui.dashboardGroup->title(), QStringLiteral("仪表盘"));
    EXPECT_EQ(ui.consoleGroup->title(), QStringLiteral("控制台"));
    EXPECT_TRUE(ui.startBox->text().isEmpty());
    EXPECT_TRUE(ui.endBox->text().isEmpty());
}

// The lightest and the darkest pixel that a control shows in the window, with
// whatever lies beneath it; `inset` leaves out rows at its top and bottom.
std::pair<int, int> LightnessRange(QWidget& window, const QWidget& control, int inset = 0) {
    // mapTo() is needed because a control in a group has coordinates relative to that group. With
    // an inset of 10, a control 30 high is read from its middle 10 rows.
    const QRect area =
        QRect(control.mapTo(&window, QPoint(0, 0)), control.size()).adjusted(0, inset, 0, -inset);
    // Grabs the window rather than the control, so that what shows through a transparent label is
    // in the picture too. The loops use the picture's own size, which is larger than the area on a
    // scaled screen.
    const QImage image = window.grab(area).toImage();
    // Each bound starts at the opposite end, so the first pixel replaces both. An empty picture
    // returns 0 and 255, which fails the black checks instead of passing them.
    int lightest = 0;
    int darkest = 255;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const int lightness = image.pixelColor(x, y).lightness();
            lightest = std::max(lightest, lightness);
            darkest = std::min(darkest, lightness);
        }
    }
    return {lightest, darkest};
}

TEST_F(MainWindowLayoutTest, DrawnColoursCellsBlackCaptionsBlackCountersGreyPercentageWhite) {
    window_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
    const MainWindowControls& ui = Ui();
    for (PictureBox* cell : ui.digitCells) {
        // Lightest and darkest both being 0 means that each pixel of the cell is black.
        EXPECT_EQ(LightnessRange(*window_, *cell), std::make_pair(0, 0))
            << NameOf(cell) << " is plain black until a digit is put in";
    }
    // The darkest pixels of a text are the ones its strokes cover whole.
    for (const TransparentLabel* caption :
         {&*ui.startCaption, &*ui.endCaption, &*ui.totalCaption}) {
        EXPECT_LT(LightnessRange(*window_, *caption).second, 0x20) << NameOf(caption);
    }
    for (const TransparentLabel* counter : {&*ui.startMonitor, &*ui.endMonitor}) {
        const int darkest = LightnessRange(*window_, *counter).second;
        // Grey 0x60 is 96, so the darkest pixel may lie between 80 and 112, which leaves room for
        // smoothed strokes.
        EXPECT_GE(darkest, 0x60 - 0x10) << NameOf(counter);
        EXPECT_LE(darkest, 0x60 + 0x10) << NameOf(counter);
    }
    // The middle rows, away from the bar's frame. The bar beneath stays darker
    // than 160 (PercentageLabelLiesAboveTheBarAndStaysLegible); the thin
    // strokes of "0%" cover few pixels whole, so white shows a little below 255.
    const int inset = ui.progressPercent->height() / 3;
    EXPECT_GT(LightnessRange(*window_, *ui.progressPercent, inset).first, 0xd0)
        << "white text over the dark bar";
}

TEST_F(MainWindowLayoutTest, WindowIsAFixedToolWindowWithACloseBoxOnly) {
    const QSize client(ProgramFacts::kMainClientWidth, ProgramFacts::kMainClientHeight);
    // Equal minimum and maximum sizes are what keep the user from resizing the window.
    EXPECT_EQ(window_->minimumSize(), client);
    EXPECT_EQ(window_->maximumSize(), client);
    const Qt::WindowFlags flags = window_->windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(window_->isHidden()) << "built hidden; loading shows it";
}

TEST_F(MainWindowLayoutTest, StartPositionCentresTheOuterFrameOnTheWholeScreen) {
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // Uses the whole screen, taskbar included, and the size with the frame. On a screen starting
    // at x 0 and 1920 wide, a frame 800 wide would start at 560. Adding the screen's origin keeps
    // this right when the primary screen does not start at zero.
    EXPECT_EQ(window_->CentredPosition(),
              QPoint(screen.x() + (screen.width() - ProgramFacts::kMainOuterWidth) / 2,
                     screen.y() + (screen.height() - ProgramFacts::kMainOuterHeight) / 2));
}

TEST_F(MainWindowLayoutTest, NonVisualPartsAndDockedStatusBar) {
    auto* timer = Find<QTimer>("时钟1");
    ASSERT_NE(timer, nullptr);
    EXPECT_FALSE(timer->isActive());
    EXPECT_NE(Find<QObject>("通用对话框1"), nullptr);

    auto* status = Find<QStatusBar>("状态条1");
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(status->geometry().left(), 0);
    EXPECT_EQ(status->width(), ProgramFacts::kMainClientWidth);
    EXPECT_EQ(status->geometry().bottom(), ProgramFacts::kMainClientHeight - 1);
    EXPECT_FALSE(status->isSizeGripEnabled());
    EXPECT_TRUE(status->currentMessage().isEmpty());

    auto* bar = Find<QProgressBar>("进度条1");
    EXPECT_EQ(bar->minimum(), 0);
    EXPECT_EQ(bar->maximum(), kProgressFull);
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
    label->SetText(QStringLiteral("100%"));
    label->SetText(QStringLiteral("0%"));
    QApplication::processEvents();
    const QImage after = Find("分组框1")->grab(label->geometry()).toImage();
    EXPECT_EQ(before, after);
}

// The focus cycle: list, start box, end box, then the enabled buttons by tab order.
std::vector<QString> FocusCycle(QWidget& window, bool forward, int steps) {
    std::vector<QString> visited;
    for (int i = 0; i < steps; ++i) {
        // The key goes to whichever widget has the focus at that moment, so each step continues
        // from the one before. The caller must have an active window and set the first focus
        // itself.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab,
                        forward ? Qt::NoModifier : Qt::ShiftModifier);
        // Records the widget reached, not the one left, so the starting widget appears only when
        // the cycle comes back to it.
        visited.push_back(QApplication::focusWidget() != nullptr
                              ? QApplication::focusWidget()->objectName()
                              : QString());
    }
    (void)window;
    return visited;
}

// Turns the name constants into the type FocusCycle returns, so that a whole path is compared at
// once.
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
