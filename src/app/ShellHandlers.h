#pragma once

#include <QObject>
#include <QPointer>

#include <functional>

class EventLayer;
class LoadingSplash;
class MainWindow;
class PictureBox;
class RippleEffect;
class RunController;
class SoundOutput;

// The handlers of the window shell: the main window's created, first
// activated, idle and about to be destroyed, the banner's ripples, and the
// loading splash's created and timer tick.
class ShellHandlers final : public QObject {
    Q_OBJECT
public:
    struct Options {
        bool showLoadingSplash = true;
        // While it answers true, the welcome prompt is not played.
        std::function<bool()> assistiveTechnologyActive = [] { return false; };
    };

    ShellHandlers(MainWindow& window, EventLayer& events, RippleEffect& ripple, RunController& run,
                  SoundOutput& sound, Options options);
    ~ShellHandlers() override;
    ShellHandlers(const ShellHandlers&) = delete;
    ShellHandlers& operator=(const ShellHandlers&) = delete;

    // Title, icon and the ripple over the banner.
    void OnMainWindowCreated();
    // The welcome prompt (not over a screen reader) and the loading splash.
    void OnMainWindowFirstActivated();
    // Nothing waits for idle time; the spell ends at once.
    bool OnMainWindowIdle(int msSinceQueueEmpty);
    // Ends a run still in progress so that no row comes after the close, and
    // takes the ripple off the banner.
    void OnMainWindowAboutToBeDestroyed();
    bool OnBannerMouseMoved(int x, int y, int modifiers);
    bool OnBannerDoubleClicked(int x, int y, int modifiers);
    void OnSplashCreated();
    // The first tick, a second after creation, closes the splash.
    void OnSplashTick();

    static constexpr int kRippleFrameMs = 30;
    static constexpr int kSmallRippleSize = 3;
    static constexpr int kSmallRippleStrength = 160;
    static constexpr int kBigRippleSize = 12;
    static constexpr int kBigRippleStrength = 900;

private:
    PictureBox& Banner() const;
    void LoadSplash();

    MainWindow& window_;
    EventLayer& events_;
    RippleEffect& ripple_;
    RunController& run_;
    SoundOutput& sound_;
    Options options_;
    QPointer<LoadingSplash> splash_;
};
