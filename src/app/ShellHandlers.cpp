#include "app/ShellHandlers.h"

#include "app/Bindings.h"
#include "app/EventLayer.h"
#include "generation/RunController.h"
#include "media/MediaAssets.h"
#include "media/RippleEffect.h"
#include "media/SoundOutput.h"
#include "program/ProgramIdentity.h"
#include "ui/LoadingSplash.h"
#include "ui/MainWindow.h"
#include "ui/PictureBox.h"

#include <QPainter>

#include <utility>

ShellHandlers::ShellHandlers(MainWindow& window, EventLayer& events, RippleEffect& ripple,
                             RunController& run, SoundOutput& sound, Options options)
    : window_(window),
      events_(events),
      ripple_(ripple),
      run_(run),
      sound_(sound),
      options_(std::move(options)) {}

ShellHandlers::~ShellHandlers() {
    // A splash still loaded when the program ends goes with it.
    delete splash_.data();
}

PictureBox& ShellHandlers::Banner() const {
    return *window_.Controls().banner;
}

void ShellHandlers::OnMainWindowCreated() {
    window_.setWindowTitle(ProgramIdentity::WindowTitle());
    // The icon's own size now, the other sizes once the window is up: reading
    // all six and handing them to the window system would hold the window back
    // by about a tenth of its start.
    window_.setWindowIcon(MediaAssets::ProgramIconAtOwnSize());
    PictureBox& banner = Banner();
    ripple_.Attach(&banner, banner.CurrentFrame(), kRippleFrameMs);
    banner.SetOverlay([&ripple = ripple_](QPainter& painter) {
        if (ripple.IsAttached()) {
            ripple.Draw(painter);
        }
    });
}

void ShellHandlers::OnMainWindowFirstActivated() {
    window_.setWindowIcon(MediaAssets::ProgramIcon());
    if (!options_.assistiveTechnologyActive()) {
        sound_.Play(MediaAssets::VoicePrompt1());
    }
    if (options_.showLoadingSplash) {
        LoadSplash();
    }
}

bool ShellHandlers::OnMainWindowIdle(int /*msSinceQueueEmpty*/) {
    return false;
}

void ShellHandlers::OnMainWindowAboutToBeDestroyed() {
    run_.Shutdown();
    Banner().SetOverlay({});
    ripple_.Clear();
}

bool ShellHandlers::OnBannerMouseMoved(int x, int y, int /*modifiers*/) {
    ripple_.DropRipple(x, y, kSmallRippleSize, kSmallRippleStrength);
    return true;
}

bool ShellHandlers::OnBannerDoubleClicked(int x, int y, int /*modifiers*/) {
    ripple_.DropRipple(x, y, kBigRippleSize, kBigRippleStrength);
    return true;
}

void ShellHandlers::LoadSplash() {
    if (!splash_.isNull()) {
        return;
    }
    auto* splash = new LoadingSplash();
    splash->setAttribute(Qt::WA_DeleteOnClose);
    splash_ = splash;
    events_.Bind(*splash, Bindings::LoadingSplashBindings(splash->Controls(), *this));
    EventLayer::Load(*splash);
}

void ShellHandlers::OnSplashCreated() {
    // The splash stands over the main window without taking its focus.
    if (!splash_.isNull()) {
        splash_->raise();
    }
}

void ShellHandlers::OnSplashTick() {
    if (!splash_.isNull()) {
        splash_->close();
    }
}
