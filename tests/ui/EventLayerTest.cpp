#include "MailDomain.h"
#include "app/EventLayer.h"
#include "generation/ResultStore.h"
#include "ui/MainWindow.h"
#include "ui/PictureBox.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using EventBinding::Binding;

// A main window with bindings of the test's own that write down what fires.
class EventLayerTest : public ::testing::Test {
protected:
    void BindAndLoad(const std::vector<Binding>& bindings) {
        layer_.Bind(*window_, bindings);
        EventLayer::Load(*window_);
        ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
    }
    const MainWindowControls& Ui() const { return window_->Controls(); }
    QLineEdit* Edit() const { return Ui().startBox; }

    ResultStore store_{QString::fromLatin1(kMailDomain)};
    std::unique_ptr<MainWindow> window_ = std::make_unique<MainWindow>(store_);
    EventLayer layer_;
    std::vector<std::string> log_;
};

TEST_F(EventLayerTest, KeyPressedComesFirstAndASwallowedKeyChangesNothing) {
    // Keys that type an ASCII digit pass; everything else is swallowed.
    BindAndLoad({
        Binding::KeyPressed(*Edit(),
                            [this](int code, int modifiers, const QString& text) {
                                // An entry reads code/modifiers/text, so a plain 4 is logged as
                                // "key 52/0/4".
                                log_.push_back("key " + std::to_string(code) + "/" +
                                               std::to_string(modifiers) + "/" +
                                               text.toStdString());
                                // True lets the key through to the box. The explicit range is
                                // narrower than QChar::isDigit(), which also accepts digits of
                                // other scripts, and the length test keeps front() off an empty
                                // text, as the lone Control key delivers.
                                return text.size() == 1 && text.front() >= u'0' &&
                                       text.front() <= u'9';
                            }),
        Binding::ContentChanged(
            *Edit(), [this] { log_.push_back("changed " + Edit()->text().toStdString()); }),
    });
    Edit()->setFocus();
    QTest::keyClick(Edit(), Qt::Key_4);
    QTest::keyClick(Edit(), Qt::Key_X);
    QTest::keyClick(Edit(), Qt::Key_2, Qt::KeypadModifier);
    // Backspace delivers the text "\b", which is no ASCII digit, so the handler swallows it and
    // the box keeps "42".
    QTest::keyClick(Edit(), Qt::Key_Backspace);
    // Sent as single events: QTest would add presses of the modifier keys.
    QKeyEvent ctrlAlone(QEvent::KeyPress, Qt::Key_Control, Qt::ControlModifier);
    QApplication::sendEvent(Edit(), &ctrlAlone);
    QKeyEvent ctrlThree(QEvent::KeyPress, Qt::Key_3, Qt::ControlModifier, QStringLiteral("3"));
    QApplication::sendEvent(Edit(), &ctrlThree);
    // The key's text comes along: digits of other scripts share the codes of
    // the ASCII digits.
    QKeyEvent fullWidthOne(QEvent::KeyPress, Qt::Key_1, Qt::NoModifier, QStringLiteral("１"));
    QApplication::sendEvent(Edit(), &fullWidthOne);
    // A "changed" entry follows its key entry because the handler decides before the box edits its
    // text. The codes are not Qt's own: Qt::Key_Backspace is 0x01000003 but arrives as 8. The
    // keypad 2 gives 50/0, with no trace of the keypad modifier. Control pressed alone reports
    // modifiers 0 although its event carries ControlModifier, while Ctrl+3 reports 1.
    EXPECT_EQ(log_, (std::vector<std::string>{"key 52/0/4", "changed 4", "key 88/0/x", "key 50/0/2",
                                              "changed 42", "key 8/0/\b", "key 17/0/", "key 51/1/3",
                                              "key 49/0/１"}));
    // Ctrl+3 passed the handler; the box itself does not insert a Ctrl chord.
    EXPECT_EQ(Edit()->text(), QStringLiteral("42"));
}

TEST_F(EventLayerTest, ContentChangedFiresForTextSetByTheProgramButNotWhileBuilding) {
    BindAndLoad({Binding::ContentChanged(*Edit(), [this] { log_.emplace_back("changed"); })});
    // The window was built and loaded by now, so an empty log shows that neither step reached the
    // handler.
    EXPECT_TRUE(log_.empty());
    Edit()->setText(QStringLiteral("123"));
    Edit()->clear();
    // setText("123") and clear() each change the text once, which makes two entries.
    EXPECT_EQ(log_.size(), 2U);
}

TEST_F(EventLayerTest, DisabledButtonsRaiseNoClick) {
    BindAndLoad({
        Binding::Clicked(*Ui().startButton, [this] { log_.emplace_back("start"); }),
        Binding::Clicked(*Ui().stopButton, [this] { log_.emplace_back("stop"); }),
    });
    // The stop button is clicked first while it is still disabled. Had that click been raised,
    // "stop" would stand before "start" and the log would hold three entries.
    QTest::mouseClick(Ui().stopButton, Qt::LeftButton);
    QTest::mouseClick(Ui().startButton, Qt::LeftButton);
    Ui().stopButton->setEnabled(true);
    QTest::mouseClick(Ui().stopButton, Qt::LeftButton);
    EXPECT_EQ(log_, (std::vector<std::string>{"start", "stop"}));
}

TEST_F(EventLayerTest, BannerMouseEventsCarryPositionAndModifiers) {
    BindAndLoad({
        Binding::MouseMoved(*Ui().banner,
                            [this](int x, int y, int modifiers) {
                                log_.push_back("move " + std::to_string(x) + "," +
                                               std::to_string(y) + "/" + std::to_string(modifiers));
                                return true;
                            }),
        Binding::DoubleClicked(*Ui().banner,
                               [this](int x, int y, int /*modifiers*/) {
                                   log_.push_back("double " + std::to_string(x) + "," +
                                                  std::to_string(y));
                                   return true;
                               }),
    });
    QWidget* banner = Ui().banner;
    QTest::mouseMove(banner, QPoint(10, 20));
    QTest::mouseDClick(banner, Qt::LeftButton, Qt::ShiftModifier, QPoint(30, 40));
    QTest::mouseDClick(banner, Qt::RightButton, Qt::NoModifier, QPoint(30, 40));
    // Stops the test here because front() on an empty vector is undefined.
    ASSERT_FALSE(log_.empty());
    EXPECT_EQ(log_.front(), "move 10,20/0");
    // The right-button double click lands on the same point, so a count of 1 shows that it was not
    // reported. Counting instead of comparing the whole log leaves room for further move entries.
    EXPECT_EQ(std::count(log_.begin(), log_.end(), std::string("double 30,40")), 1);
}

TEST_F(EventLayerTest, WindowEventsComeInOrderAndDestroyedOnlyOnce) {
    bool visibleAtCreated = true;
    int controlsAtDestroyed = 0;
    layer_.Bind(*window_, std::vector<Binding>{
                              Binding::Created([&] {
                                  visibleAtCreated = window_->isVisible();
                                  log_.emplace_back("created");
                              }),
                              Binding::FirstActivated([this] { log_.emplace_back("activated"); }),
                              Binding::AboutToBeDestroyed([&] {
                                  controlsAtDestroyed = static_cast<int>(
                                      window_->findChildren<QPushButton*>().size());
                                  log_.emplace_back("destroyed");
                              }),
                          });
    EventLayer::Load(*window_);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
    const auto buttons = static_cast<int>(window_->findChildren<QPushButton*>().size());
    ASSERT_GT(buttons, 0);
    // A second activation is not a first one.
    window_->hide();
    window_->show();
    window_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
    QTest::keyClick(window_.get(), Qt::Key_Escape);
    window_->close();
    EXPECT_FALSE(visibleAtCreated);
    EXPECT_EQ(controlsAtDestroyed, buttons) << "the controls still exist";
    EXPECT_EQ(log_, (std::vector<std::string>{"created", "activated", "destroyed"}));
}

TEST_F(EventLayerTest, TimerTicksReachTheirHandler) {
    BindAndLoad({Binding::Tick(*Ui().refreshTimer, [this] { log_.emplace_back("tick"); })});
    // Two ticks are awaited, so a handler that is reached just once does not satisfy the test.
    Ui().refreshTimer->start(10);
    EXPECT_TRUE(QTest::qWaitFor([this] { return log_.size() >= 2; }, 5000));
}

// A row whose control or handler does not fit its event does not compile.
template <auto Row, typename Control, typename Handler>
concept Fits = requires(Control& control, Handler handler) {
    // Row is one of Binding's static factory functions. A call that does not compile makes the
    // concept false instead of breaking the build, which is what lets the assertions below state
    // refusals as well.
    Row(control, handler);
};

using NoArguments = decltype([] {});
using KeyArguments = decltype([](int /*code*/, int /*modifiers*/, const QString& /*text*/) {
    return true;
});
using MouseArguments = decltype([](int /*x*/, int /*y*/, int /*modifiers*/) { return true; });

static_assert(Fits<&Binding::Clicked, QPushButton, NoArguments>);
static_assert(!Fits<&Binding::Clicked, QLineEdit, NoArguments>, "an edit box raises no click");
static_assert(!Fits<&Binding::Clicked, QPushButton, KeyArguments>, "a click delivers no key");
static_assert(Fits<&Binding::KeyPressed, QLineEdit, KeyArguments>);
static_assert(!Fits<&Binding::KeyPressed, QLineEdit, NoArguments>,
              "a key handler says whether the key passes");
static_assert(!Fits<&Binding::KeyPressed, QPushButton, KeyArguments>);
static_assert(Fits<&Binding::MouseMoved, PictureBox, MouseArguments>);
// Both handler shapes take three parameters and return bool; the third parameter, a QString
// against an int, is what tells them apart.
static_assert(!Fits<&Binding::MouseMoved, PictureBox, KeyArguments>);
static_assert(!Fits<&Binding::DoubleClicked, QLineEdit, MouseArguments>);
static_assert(Fits<&Binding::Tick, QTimer, NoArguments>);
static_assert(!Fits<&Binding::Tick, QPushButton, NoArguments>, "only a timer ticks");

}  // namespace
