#include "FakePrompts.h"
#include "ProgramFacts.h"
#include "RecordingSoundOutput.h"
#include "TopLevelWindows.h"
#include "app/AppAssembly.h"
#include "app/EventBinding.h"
#include "app/ModuleState.h"
#include "media/MediaAssets.h"
#include "ui/LoadingSplash.h"
#include "ui/MainWindow.h"
#include "ui/MainWindowControls.h"
#include "ui/PictureBox.h"
#include "ui/ResultListModel.h"
#include "ui/WindowTexts.h"

#include <QLineEdit>
#include <QPushButton>

#include <QApplication>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <utility>

namespace {

// Gives null while no splash exists; the splash test polls this for both its arrival and its
// deletion.
LoadingSplash* FindSplash() {
    return FindTopLevel<LoadingSplash>();
}

// Dereferences the lookup unchecked, so call it only while an assembly with its window is alive.
MainWindow& Window() {
    return *FindTopLevel<MainWindow>();
}

class AppAssemblyTest : public ::testing::Test {
protected:
    std::unique_ptr<AppAssembly> Make(bool splash) {
        return std::make_unique<AppAssembly>(AppServices{prompts_, sound_},
                                             AppOptions{.showLoadingSplash = splash}, module_);
    }

    // The assembly is a local of each test body, so it is destroyed before these members that it
    // works with.
    ModuleState module_;
    FakePrompts prompts_;
    RecordingSoundOutput sound_;
};

TEST_F(AppAssemblyTest, LoadingSetsTitleIconRippleAndPlaysTheWelcomeOnce) {
    auto app = Make(false);
    EXPECT_FALSE(module_.ripple.IsAttached()) << "attached by created, not before";
    app->Load();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Window()));
    EXPECT_EQ(Window().windowTitle(), QString::fromUtf8(ProgramFacts::kWindowTitle));
    EXPECT_FALSE(Window().windowIcon().isNull());
    EXPECT_EQ(Window().pos(), Window().CentredPosition());
    EXPECT_TRUE(module_.ripple.IsAttached());
    ASSERT_EQ(sound_.PlayCount(), 1);
    EXPECT_EQ(sound_.PlayedClips().front(), MediaAssets::VoicePrompt1());

    // A second activation plays nothing.
    Window().hide();
    // Hiding first makes the window lose activation, so showing it again really produces a second
    // one.
    Window().show();
    Window().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Window()));
    EXPECT_EQ(sound_.PlayCount(), 1);
}

TEST_F(AppAssemblyTest, PointerOverTheBannerStirsTheWater) {
    auto app = Make(false);
    app->Load();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Window()));
    PictureBox* banner = Window().Controls().banner;
    // Grabs the widget as painted, so the comparisons below see what a user would see.
    const auto shown = [banner] { return banner->grab().toImage(); };
    // The resting picture must be taken before the pointer moves, since both later waits compare
    // with it.
    const QImage calm = shown();
    QTest::mouseMove(banner, QPoint(100, 30));
    EXPECT_TRUE(QTest::qWaitFor([&] { return shown() != calm; }, 5000)) << "ripples show";
    // Rest means pixel-for-pixel equality with the first grab, which also gives the double click a
    // still surface to disturb.
    EXPECT_TRUE(QTest::qWaitFor([&] { return shown() == calm; }, 20000))
        << "the water comes to rest again";
    QTest::mouseDClick(banner, Qt::LeftButton, Qt::NoModifier, QPoint(200, 30));
    EXPECT_TRUE(QTest::qWaitFor([&] { return shown() != calm; }, 5000)) << "ripples show";
}

TEST_F(AppAssemblyTest, ClosingShutsTheRunAndTheRippleDown) {
    auto app = Make(false);
    app->Load();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Window()));
    QTest::keyClick(&Window(), Qt::Key_Escape);
    EXPECT_FALSE(Window().isVisible());
    EXPECT_FALSE(module_.ripple.IsAttached());
    // A start that still reaches the closed window is refused.
    const MainWindowControls& ui = Window().Controls();
    // The range 10000 to 10010 is well formed, so the refusal comes from the closed state and not
    // from the input.
    ui.startBox->setText(QStringLiteral("10000"));
    ui.endBox->setText(QStringLiteral("10010"));
    ui.startButton->click();
    ASSERT_EQ(prompts_.messages.size(), 1u);
    EXPECT_EQ(prompts_.messages.front(), WindowTexts::kClosingMessage.toString());
    ResultListModel* rows = &ui.ResultModel();
    // Synced before counting, so that zero does not merely reflect a row count that was never
    // refreshed.
    rows->SyncRowCount();
    EXPECT_EQ(rows->rowCount(), 0);
}

TEST_F(AppAssemblyTest, SplashComesCentredAndGoesByItself) {
    auto app = Make(true);
    app->Load();
    ASSERT_TRUE(QTest::qWaitFor([] { return FindSplash() != nullptr; }, 5000));
    LoadingSplash* splash = FindSplash();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(splash));
    EXPECT_EQ(splash->size(), QSize(355, 127));
    EXPECT_TRUE(splash->windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(splash->testAttribute(Qt::WA_ShowWithoutActivating));
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // Integer division rounds down: on a 1920 by 1080 screen the splash sits at (782, 476).
    EXPECT_EQ(splash->pos(), QPoint((screen.width() - 355) / 2, (screen.height() - 127) / 2));
    const PictureBox* picture = splash->Controls().picture;
    ASSERT_NE(picture, nullptr);
    EXPECT_FALSE(picture->CurrentFrame().isNull()) << "the loading picture is shown";
    // Looks the splash up again instead of using the pointer, which dangles once the splash has
    // deleted itself.
    EXPECT_TRUE(QTest::qWaitFor([] { return FindSplash() == nullptr; }, 10000))
        << "closed and deleted";
    EXPECT_TRUE(Window().isVisible());
}

TEST_F(AppAssemblyTest, NoVoicePromptTalksOverAScreenReader) {
    bool readerListening = true;
    auto app = std::make_unique<AppAssembly>(
        AppServices{.prompts = prompts_,
                    .sound = sound_,
                    .assistiveTechnologyActive = [&readerListening] { return readerListening; }},
        AppOptions{.showLoadingSplash = false}, module_);
    app->Load();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Window()));
    const MainWindowControls& ui = Window().Controls();
    const auto runToTheEnd = [&ui] {
        ui.startBox->setText(QStringLiteral("12345"));
        ui.endBox->setText(QStringLiteral("12347"));
        QTest::mouseClick(ui.startButton, Qt::LeftButton);
        return QTest::qWaitFor([&ui] { return ui.startButton->isEnabled(); }, 10000);
    };
    ASSERT_TRUE(runToTheEnd());
    EXPECT_EQ(sound_.PlayCount(), 0) << "neither the welcome nor the end of the run";

    // Asked each time: once the reader is gone, the prompt plays again.
    readerListening = false;
    ASSERT_TRUE(runToTheEnd());
    ASSERT_EQ(sound_.PlayCount(), 1);
    EXPECT_EQ(sound_.PlayedClips().front(), MediaAssets::VoicePrompt2());
}

// A control of the layout with no row in the binding table would sit dead in
// the window: every button must answer its click, every number box its
// changes and keys.
TEST_F(AppAssemblyTest, EveryButtonAndNumberBoxOfTheWindowIsBound) {
    using EventBinding::Event;
    auto app = Make(false);
    app->Load();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Window()));
    const auto boundFor = [&app](const QObject* control, Event event) {
        return std::ranges::any_of(app->MainWindowBindings(),
                                   [control, event](const EventBinding::Binding& row) {
                                       return row.Source() == control && row.BoundEvent() == event;
                                   });
    };
    const QList<QPushButton*> buttons = Window().findChildren<QPushButton*>();
    ASSERT_FALSE(buttons.isEmpty());
    for (const QPushButton* button : buttons) {
        EXPECT_TRUE(boundFor(button, Event::Clicked))
            << button->objectName().toStdString() << " has no handler for its click";
    }
    const QList<QLineEdit*> boxes = Window().findChildren<QLineEdit*>();
    ASSERT_FALSE(boxes.isEmpty());
    const std::pair<Event, const char*> boxEvents[] = {{Event::ContentChanged, "its changes"},
                                                       {Event::KeyPressed, "its keys"}};
    for (const QLineEdit* box : boxes) {
        for (const auto& [event, what] : boxEvents) {
            EXPECT_TRUE(boundFor(box, event))
                << box->objectName().toStdString() << " has no handler for " << what;
        }
    }
}

}  // namespace
