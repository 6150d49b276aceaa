#include "FolderFiles.h"
#include "LoadedAppTest.h"
#include "RangeStore.h"
#include "SaveText.h"
#include "app/AppAssembly.h"
#include "app/ModuleState.h"
#include "app/StartRefusal.h"
#include "generation/NumberRules.h"
#include "generation/ResultStore.h"
#include "generation/RunController.h"
#include "media/MediaAssets.h"
#include "program/CoreMessages.h"
#include "ui/FlatProgressBar.h"
#include "ui/MainWindow.h"
#include "ui/MainWindowControls.h"
#include "ui/PictureBox.h"
#include "ui/ResultListView.h"
#include "ui/TransparentLabel.h"
#include "ui/WindowTexts.h"

#include <QApplication>
#include <QClipboard>
#include <QDeadlineTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

#include <cstddef>
#include <memory>

// GoogleTest finds PrintTo through the argument's namespace, so it has to sit in the one QString
// belongs to. The macros open that namespace when Qt is built with one and expand to nothing
// otherwise.
QT_BEGIN_NAMESPACE
// Readable failure output for texts.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << text.toStdString();
}
QT_END_NAMESPACE

namespace {

class GenerationFlowTest : public LoadedAppTest {
protected:
    // setText() sends no key events, so texts that the key handler would swallow can be put into
    // the boxes too.
    void TypeRange(const QString& start, const QString& end) {
        Ui().startBox->setText(start);
        Ui().endBox->setText(end);
    }
    void ClickStart() { QTest::mouseClick(Ui().startButton, Qt::LeftButton); }
    // Queues a left click on the middle of `button`, to be delivered later.
    static void PostClick(QWidget& button) {
        const QPointF middle = QRectF(button.rect()).center();
        const QPointF global = button.mapToGlobal(middle);
        // A button counts a click when the press is followed by the release, so both are queued,
        // in that order.
        for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            // In Qt the held buttons of a release event no longer include the button just
            // released.
            const Qt::MouseButtons held =
                type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
            // postEvent() takes ownership of the event, which therefore has to come from the heap.
            QCoreApplication::postEvent(
                &button,
                new QMouseEvent(type, middle, global, Qt::LeftButton, held, Qt::NoModifier));
        }
    }
    bool WaitForIdle() {
        // Keeps the event loop turning while it waits, and returns false if the run is still not
        // idle after 60 seconds.
        return QTest::qWaitFor([&] { return ShownRunState() == RunState::Idle; }, 60000);
    }
    // The enabled state of start, stop, pause, clear, save addresses, save numbers.
    std::vector<bool> ButtonsEnabled() {
        std::vector<bool> enabled;
        // The controls are wrappers with pointer operators of their own; `&*` yields the plain
        // QPushButton pointer. The expected vectors in the tests rely on this order.
        for (const QPushButton* button :
             {&*Ui().startButton, &*Ui().stopButton, &*Ui().pauseButton, &*Ui().clearButton,
              &*Ui().saveAddressesButton, &*Ui().saveNumbersButton}) {
            enabled.push_back(button->isEnabled());
        }
        return enabled;
    }
    int ListRows() { return Ui().resultList->model()->rowCount(); }
};

TEST_F(GenerationFlowTest, RefusedRangesShowTheirMessageAndStartNothing) {
    // The cases are an empty start, an end with a leading zero, an end equal to the start and a
    // start of 13 digits. In the last one the end is also below the start, yet the message about
    // too many digits is the one expected. The box at fault is a pointer to member, so the table
    // can name it without a window.
    const struct {
        const char* start;
        const char* end;
        QString message;
        Control<ControlLayout::EditBoxRow> MainWindowControls::*boxAtFault;
    } cases[] = {
        {"", "12347", kNumberRuleMessage.toString(), &MainWindowControls::startBox},
        {"12345", "0123456", kNumberRuleMessage.toString(), &MainWindowControls::endBox},
        {"12345", "12345", kRangeRuleMessage.toString(), &MainWindowControls::endBox},
        {"1234567890123", "12345", kTooManyDigitsMessage.toString(), &MainWindowControls::startBox},
    };
    for (const auto& c : cases) {
        // The cases share one window and one recorder; without clearing, the count below would
        // include the messages of earlier cases.
        prompts_.messages.clear();
        TypeRange(QString::fromUtf8(c.start), QString::fromUtf8(c.end));
        ClickStart();
        ASSERT_EQ(prompts_.messages.size(), 1u) << c.start << " " << c.end;
        EXPECT_EQ(prompts_.messages.front(), c.message);
        EXPECT_EQ(ShownRunState(), RunState::Idle);
        EXPECT_EQ(Ui().pauseButton->text(), QStringLiteral("暂停生成"));
        EXPECT_EQ(ShownRows(), 0);
        // The typed texts stay as they were; the box at fault has the focus, its text selected.
        EXPECT_EQ(Ui().startBox->text(), QString::fromUtf8(c.start));
        QLineEdit* box = Ui().*c.boxAtFault;
        EXPECT_TRUE(box->hasFocus()) << box->objectName().toStdString();
        // The selected text is compared with the whole text, which also holds for the empty box,
        // where both are empty.
        EXPECT_EQ(box->selectedText(), box->text()) << box->objectName().toStdString();
    }
}

TEST_F(GenerationFlowTest, ARangeTooBigForTheListIsRefusedBeforeTheRun) {
    // The end has 12 digits and so passes the digit limit; what stops this range is the number of
    // rows.
    TypeRange(QStringLiteral("10000"), QStringLiteral("999999999999"));
    ClickStart();
    ASSERT_EQ(prompts_.messages.size(), 1u);
    EXPECT_TRUE(prompts_.messages.front().startsWith(QStringLiteral("对不起，")));
    // Starting at 10000, a list of 2147483647 rows ends at 10000 + 2147483647 - 1 = 2147493646.
    EXPECT_TRUE(prompts_.messages.front().contains(QStringLiteral("2147493646")))
        << "names the highest end number that fits: " << prompts_.messages.front().toStdString();
    EXPECT_EQ(ShownRunState(), RunState::Idle);
}

TEST(StartRefusal, EachRefusalOfTheRunControllerHasItsOwnMessage) {
    using Result = RunController::StartResult;
    using Number = RunRequest::Number;
    const RunRequest request = RunRequest::Check(u"10000", u"10010", ResultStore::kMaxRows);
    ASSERT_TRUE(request.Passed());
    const struct {
        QString message;
        Result result;
        Number number;
    } cases[] = {
        {WindowTexts::kRunNotEndedMessage.toString(), Result::NotIdle, Number::None},
        {kRangeRuleMessage.toString(), Result::InvalidRange, Number::End},
        {NoRoomMessage(10000, 5), Result::NoRoom, Number::End},
        {WindowTexts::kWorkerFailedMessage.toString(), Result::WorkerNotStarted, Number::None},
        {WindowTexts::kClosingMessage.toString(), Result::ShutDown, Number::None},
    };
    QStringList seen;
    for (const auto& c : cases) {
        const StartRefusal refusal = StartRefusal::Of(c.result, request, 5);
        EXPECT_EQ(refusal.message, c.message) << static_cast<int>(c.result);
        EXPECT_EQ(refusal.number, c.number) << static_cast<int>(c.result);
        EXPECT_FALSE(seen.contains(refusal.message)) << static_cast<int>(c.result);
        seen.append(refusal.message);
    }
}

TEST_F(GenerationFlowTest, AStartClickQueuedBehindTheCloseSaysTheProgramCloses) {
    TypeRange(QStringLiteral("10000"), QStringLiteral("10010"));
    // The click waits in the event queue while the window closes.
    PostClick(*Ui().startButton);
    Window().close();
    // Still no message after close(), so the click has not been delivered yet; processEvents()
    // delivers it to a window that is already closed.
    ASSERT_TRUE(prompts_.messages.empty());
    QCoreApplication::processEvents();
    ASSERT_EQ(prompts_.messages.size(), 1u);
    EXPECT_EQ(prompts_.messages.front(), WindowTexts::kClosingMessage.toString());
    EXPECT_EQ(ShownRunState(), RunState::Idle);
    EXPECT_TRUE(Ui().startButton->isEnabled());
    EXPECT_EQ(ShownRows(), 0);
}

TEST_F(GenerationFlowTest, DigitCountersFollowTheText) {
    QLineEdit* box = Ui().startBox;
    box->setFocus();
    QTest::keyClicks(box, QStringLiteral("12345"));
    EXPECT_EQ(Ui().startMonitor->Text(), QStringLiteral("已输入5位"));
    QTest::keyClicks(box, QStringLiteral("a "));  // not digits: swallowed
    EXPECT_EQ(box->text(), QStringLiteral("12345"));
    QTest::keyClick(box, Qt::Key_Backspace);
    EXPECT_EQ(Ui().startMonitor->Text(), QStringLiteral("已输入4位"));
    box->clear();
    EXPECT_EQ(Ui().startMonitor->Text(), QStringLiteral("已输入0位"));
    // Thirteen digits set by the program are kept and counted without a message: the limit on
    // typing acts on key presses, and the range check on the start click.
    Ui().endBox->setText(QStringLiteral("1234567890123"));
    EXPECT_EQ(Ui().endMonitor->Text(), QStringLiteral("已输入13位"));
    EXPECT_TRUE(prompts_.messages.empty());
}

// Digits of other scripts arrive with the ASCII digits' key codes and are
// swallowed; the ASCII digits between them get in.
TEST_F(GenerationFlowTest, OnlyAsciiDigitsCanBeTyped) {
    QLineEdit* box = Ui().startBox;
    box->setFocus();
    const struct {
        Qt::Key key;
        const char* text;
    } keys[] = {{Qt::Key_1, "1"}, {Qt::Key_1, "１"}, {Qt::Key_3, "٣"},
                {Qt::Key_5, "५"}, {Qt::Key_0, "0"},  {Qt::Key_9, "９"}};
    for (const auto& k : keys) {
        QKeyEvent press(QEvent::KeyPress, k.key, Qt::NoModifier, QString::fromUtf8(k.text));
        QApplication::sendEvent(box, &press);
    }
    // Of the six keys, the ASCII 1 and 0 get in, in that order.
    EXPECT_EQ(box->text(), QStringLiteral("10"));
    EXPECT_EQ(Ui().startMonitor->Text(), QStringLiteral("已输入2位"));
    EXPECT_TRUE(prompts_.messages.empty());
}

// Pasting is not filtered: a long text stays whole and is counted; the start
// click refuses it.
TEST_F(GenerationFlowTest, PastedTextOfAnyLengthIsKeptCountedAndRefusedAtStart) {
    // Longer than the 32767 characters a QLineEdit holds by default, so the test also fails if the
    // box cuts a paste at that limit.
    const QString pasted = QString(40000, QLatin1Char('7'));
    QApplication::clipboard()->setText(pasted);
    QLineEdit* box = Ui().startBox;
    box->setFocus();
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(box->text(), pasted);
    EXPECT_EQ(Ui().startMonitor->Text(), QStringLiteral("已输入40000位"));
    // A valid end, so the message can come from nothing but the pasted start.
    Ui().endBox->setText(QStringLiteral("12346"));
    ClickStart();
    ASSERT_EQ(prompts_.messages.size(), 1u);
    EXPECT_EQ(prompts_.messages.front(), kTooManyDigitsMessage.toString());
    EXPECT_EQ(ShownRunState(), RunState::Idle);
    EXPECT_EQ(box->text(), pasted);
}

TEST_F(GenerationFlowTest, AThirteenthTypedDigitIsRefusedWithItsMessage) {
    QLineEdit* box = Ui().endBox;
    box->setFocus();
    // Twelve digits are the most that may be typed, and reaching the limit gives no message yet.
    QTest::keyClicks(box, QStringLiteral("123456789012"));
    ASSERT_TRUE(prompts_.messages.empty());
    QTest::keyClick(box, Qt::Key_3);
    EXPECT_EQ(box->text(), QStringLiteral("123456789012"));
    ASSERT_EQ(prompts_.messages.size(), 1u);
    EXPECT_EQ(prompts_.messages.front(), kTooManyDigitsMessage.toString());
}

TEST_F(GenerationFlowTest, ARunFillsTheListAndTheDashboard) {
    // Before the first run there is nothing to stop, pause, clear or save, so start alone is
    // enabled.
    EXPECT_EQ(ButtonsEnabled(), (std::vector<bool>{true, false, false, false, false, false}));
    TypeRange(QStringLiteral("12345"), QStringLiteral("12347"));
    ClickStart();
    ASSERT_TRUE(WaitForIdle());
    ASSERT_TRUE(prompts_.messages.empty());
    EXPECT_EQ(ListRows(), 3);
    for (int row = 0; row < 3; ++row) {
        EXPECT_EQ(ShownCell(row, 0), QString::number(row + 1));
        EXPECT_EQ(ShownCell(row, 1), QString::number(12345 + row) + QStringLiteral("@qq.com"));
    }
    EXPECT_EQ(Ui().progressPercent->Text(), QStringLiteral("100%"));
    EXPECT_EQ(Ui().progressBar->value(), 1000);
    EXPECT_EQ(Ui().total->Text(), QStringLiteral("000000000003"));
    // The digit cells show the last account made, 12347, padded with zeros to 12 places, while the
    // total above counts rows.
    const QString digits = QStringLiteral("000000012347");
    for (int i = 0; i < 12; ++i) {
        const PictureBox* cell = Ui().digitCells.at(static_cast<std::size_t>(i));
        const QImage expected = QImage::fromData(MediaAssets::DigitPicture(digits[i].digitValue()));
        EXPECT_EQ(cell->CurrentFrame().convertToFormat(QImage::Format_RGB32),
                  expected.convertToFormat(QImage::Format_RGB32))
            << "cell " << i;
    }
    EXPECT_EQ(sound_.PlayedClips().back(), MediaAssets::VoicePrompt2());
    // Once the run is over, stop and pause are grey and the buttons that need rows are usable.
    EXPECT_EQ(ButtonsEnabled(), (std::vector<bool>{true, false, false, true, true, true}));

    // A second run goes on below the first; its serials carry on.
    TypeRange(QStringLiteral("50000"), QStringLiteral("50001"));
    ClickStart();
    ASSERT_TRUE(WaitForIdle());
    EXPECT_EQ(ListRows(), 5);
    // Row 4 is the last of 3 + 2 rows: its serial 5 counts over both runs, while its account comes
    // from the second range.
    EXPECT_EQ(ShownCell(4, 0), QStringLiteral("5"));
    EXPECT_EQ(ShownCell(4, 1), QStringLiteral("50001@qq.com"));
    EXPECT_EQ(Ui().total->Text(), QStringLiteral("000000000005"));
}

TEST_F(GenerationFlowTest, PauseContinueStopAndClear) {
    // Large enough that the run is still going when the pause click lands.
    TypeRange(QStringLiteral("10000"), QStringLiteral("2000000000"));
    ClickStart();
    // Clicked straight after start, with no wait in between, so the run has little time to get
    // far.
    QTest::mouseClick(Ui().pauseButton, Qt::LeftButton);
    ASSERT_EQ(ShownRunState(), RunState::Paused) << "the run ended before the pause click";
    EXPECT_EQ(Ui().pauseButton->text(), QStringLiteral("继续生成"));
    // While paused, the rows can be saved but not cleared, and the run can still be stopped.
    EXPECT_EQ(ButtonsEnabled(), (std::vector<bool>{false, true, true, false, true, true}));
    const int pausedRows = ShownRows();
    EXPECT_EQ(pausedRows, ListRows()) << "the pause shows every row made before it";
    // Lets the event loop turn for 100 ms so that rows still being made would have time to show
    // up.
    QTest::qWait(100);
    EXPECT_EQ(ShownRows(), pausedRows) << "a paused run adds no row";
    EXPECT_EQ(ListRows(), pausedRows);

    QTest::mouseClick(Ui().pauseButton, Qt::LeftButton);
    EXPECT_EQ(ShownRunState(), RunState::Running);
    EXPECT_EQ(Ui().pauseButton->text(), QStringLiteral("暂停生成"));
    // Saving is disabled again as soon as the run goes on.
    EXPECT_EQ(ButtonsEnabled(), (std::vector<bool>{false, true, true, false, false, false}));
    // Asks for at least two new rows, so one straggler from before the pause would not be enough.
    ASSERT_TRUE(QTest::qWaitFor([&] { return ShownRows() > pausedRows + 1; }, 10000))
        << "the rows go on after continue";

    QTest::mouseClick(Ui().stopButton, Qt::LeftButton);
    ASSERT_TRUE(WaitForIdle());
    const int rows = ListRows();
    EXPECT_EQ(ShownRows(), rows) << "the list shows every row made before the stop";
    // Not a strict comparison with the count seen while running; stopping must merely never lose
    // rows that were there at the pause.
    EXPECT_GE(rows, pausedRows);
    EXPECT_LT(rows, 2000000000 - 10000 + 1) << "the stop ended the run early";
    // Accounts rise by one per row, so 500 rows must end at 10499; a skipped number would push the
    // last account higher.
    EXPECT_EQ(ShownAccount(rows - 1), 10000 + rows - 1) << "no number skipped";
    EXPECT_EQ(Ui().pauseButton->text(), QStringLiteral("暂停生成"));
    EXPECT_NE(Ui().progressPercent->Text(), QStringLiteral("100%"));

    QTest::mouseClick(Ui().clearButton, Qt::LeftButton);
    EXPECT_TRUE(prompts_.messages.empty());
    EXPECT_EQ(ListRows(), 0);
    EXPECT_EQ(Ui().total->Text(), QStringLiteral("000000000000"));
    EXPECT_EQ(Ui().elapsed->Text(), QStringLiteral("0:00:00.000"));
    EXPECT_EQ(Ui().progressPercent->Text(), QStringLiteral("0%"));
    // The second clear finds an empty list, and that is the one that brings up the message.
    QTest::mouseClick(Ui().clearButton, Qt::LeftButton);
    ASSERT_EQ(prompts_.messages.size(), 1u);
    EXPECT_EQ(prompts_.messages.front(), QStringLiteral("对不起，当前列表已是空的！"));
}

// A save while the run is paused writes exactly the rows that the list holds
// at the pause, in list order and with CR LF line ends, and leaves the run
// paused; continued, the run goes on to the whole range, and the saved files
// keep the rows of the pause.
TEST_F(GenerationFlowTest, SaveWhilePausedWritesTheRowsOfThePauseAndTheRunGoesOn) {
    constexpr qint64 kFirst = 10000;
    // The run makes the rows of this range in about a second.
    constexpr qint64 kRows = 200000000;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    TypeRange(QString::number(kFirst), QString::number(kFirst + kRows - 1));
    ClickStart();
    // The rows come fast: the pause is clicked as soon as the list has some.
    const QDeadlineTimer deadline(10000);
    while (ShownRows() == 0 && !deadline.hasExpired()) {
        QThread::yieldCurrentThread();
    }
    QTest::mouseClick(Ui().pauseButton, Qt::LeftButton);
    ASSERT_EQ(ShownRunState(), RunState::Paused) << "the run ended before the pause click";
    const int pausedRows = ShownRows();
    // A few million rows at most, for the files and the text they must hold.
    ASSERT_LT(pausedRows, 20000000) << "the pause came late";
    const RangeStore paused(kFirst, pausedRows);

    const struct {
        QPushButton* button;
        const char* name;
        QByteArray expected;
    } saves[] = {
        {Ui().saveNumbersButton, "numbers.txt", SaveText(paused, SaveKind::AccountNumbers)},
        {Ui().saveAddressesButton, "addresses.txt", SaveText(paused, SaveKind::MailboxAddresses)},
    };
    for (const auto& save : saves) {
        prompts_.messages.clear();
        prompts_.answer = dir.filePath(QString::fromLatin1(save.name));
        QTest::mouseClick(save.button, Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(prompts_.messages.size(), std::size_t{1}, 60000);
        EXPECT_EQ(prompts_.messages.front(), QStringLiteral("恭喜，保存成功！")) << save.name;
        EXPECT_EQ(ReadFile(prompts_.answer), save.expected) << save.name;
        EXPECT_EQ(ShownRunState(), RunState::Paused) << save.name;
        EXPECT_EQ(ShownRows(), pausedRows) << save.name;
    }
    EXPECT_EQ(Ui().pauseButton->text(), QStringLiteral("继续生成"));

    QTest::mouseClick(Ui().pauseButton, Qt::LeftButton);
    EXPECT_EQ(ShownRunState(), RunState::Running);
    ASSERT_TRUE(WaitForIdle());
    ASSERT_EQ(ShownRows(), kRows);
    EXPECT_EQ(ShownAccount(pausedRows), kFirst + pausedRows) << "the run goes on after the pause";
    EXPECT_EQ(ShownAccount(kRows - 1), kFirst + kRows - 1);
    EXPECT_EQ(Ui().progressPercent->Text(), QStringLiteral("100%"));
    for (const auto& save : saves) {
        EXPECT_EQ(ReadFile(dir.filePath(QString::fromLatin1(save.name))), save.expected)
            << save.name;
    }
}

}  // namespace

namespace {

// Where the keyboard focus goes as a run starts, pauses and ends: never to a
// button that goes grey, and never on to the list, where it cannot be seen.
TEST_F(GenerationFlowTest, TheFocusFollowsTheRunThroughTheConsole) {
    // Exactly 2147483647 rows, the most the list takes from this start, so the run does not end by
    // itself while the focus is checked.
    TypeRange(QStringLiteral("10000"), QStringLiteral("2147493646"));
    Ui().startButton->setFocus(Qt::TabFocusReason);
    // Space presses the button that has the focus, so the run is started as a keyboard user would
    // start it.
    QTest::keyClick(Ui().startButton, Qt::Key_Space);
    ASSERT_EQ(ShownRunState(), RunState::Running);
    // operator->() is written out to get the plain pointer that focusWidget() can be compared
    // with.
    EXPECT_EQ(QApplication::focusWidget(), Ui().pauseButton.operator->());
    QTest::keyClick(Ui().pauseButton, Qt::Key_Space);
    ASSERT_EQ(ShownRunState(), RunState::Paused);
    EXPECT_EQ(QApplication::focusWidget(), Ui().pauseButton.operator->());
    // Stopped from the stop button: the focus goes back to the start button.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
    // Stop comes just before pause in the tab order, so one Shift+Tab reaches it.
    ASSERT_EQ(QApplication::focusWidget(), Ui().stopButton.operator->());
    QTest::keyClick(Ui().stopButton, Qt::Key_Space);
    // Waits for idle first, because the start button cannot take the focus until it is enabled
    // again.
    ASSERT_TRUE(WaitForIdle());
    EXPECT_EQ(QApplication::focusWidget(), Ui().startButton.operator->());

    // A run that ends by itself while the pause button has the focus.
    TypeRange(QStringLiteral("10000"), QStringLiteral("10002"));
    // Nothing clears the list in between, so these three rows go below those of the first run; its
    // early stop leaves room for them.
    Ui().startButton->setFocus(Qt::TabFocusReason);
    QTest::keyClick(Ui().startButton, Qt::Key_Space);
    ASSERT_TRUE(WaitForIdle());
    EXPECT_EQ(QApplication::focusWidget(), Ui().startButton.operator->());
}

}  // namespace
