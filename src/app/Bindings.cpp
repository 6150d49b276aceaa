/*
 * Builds the tables that join events to handlers. Each row is made of an event kind, the control
 * it comes from where there is one, and a member function tied to its handler object. The
 * functions only return the rows; for the main window, AppAssembly passes them to its EventLayer.
 */
#include "app/Bindings.h"

#include "app/GenerationHandlers.h"
#include "app/SaveHandlers.h"
#include "app/ShellHandlers.h"
#include "ui/LoadingSplashControls.h"
#include "ui/MainWindowControls.h"

#include <functional>

namespace Bindings {
namespace {

using B = EventBinding::Binding;

// The handler `member` of `owner`, as the row's handler.
template <typename Owner, typename Member>
auto Call(Owner& owner, Member member) {
    // bind_front stores the bare address of owner and puts it ahead of whatever arguments the
    // event passes, so one helper serves members with different signatures. The row does not keep
    // the object alive: the owner must exist for as long as the row can be called.
    return std::bind_front(member, &owner);
}

}  // namespace

// The first four rows name no control because they concern the window itself, which the caller
// gives to Bind beside this table. The controls are dereferenced here, so every pointer used from
// ui must be set before the call.
std::vector<B> MainWindowBindings(const MainWindowControls& ui, ShellHandlers& shell,
                                  GenerationHandlers& generation, SaveHandlers& save) {
    using S = ShellHandlers;
    using G = GenerationHandlers;
    using P = SaveHandlers;
    // clang-format off
    return {
        B::Created(                                    Call(shell, &S::OnMainWindowCreated)),
        B::FirstActivated(                             Call(shell, &S::OnMainWindowFirstActivated)),
        B::Idle(                                       Call(shell, &S::OnMainWindowIdle)),
        B::AboutToBeDestroyed(                         Call(shell, &S::OnMainWindowAboutToBeDestroyed)),
        B::Clicked(       *ui.startButton,             Call(generation, &G::StartRun)),
        B::Clicked(       *ui.pauseButton,             Call(generation, &G::PauseOrContinueRun)),
        B::Clicked(       *ui.stopButton,              Call(generation, &G::StopRun)),
        B::Clicked(       *ui.clearButton,             Call(generation, &G::ClearList)),
        B::Clicked(       *ui.saveAddressesButton,     Call(save, &P::SaveMailboxAddresses)),
        B::Clicked(       *ui.saveNumbersButton,       Call(save, &P::SaveAccountNumbers)),
        B::ContentChanged(*ui.startBox,                Call(generation, &G::OnStartNumberChanged)),
        B::KeyPressed(    *ui.startBox,                Call(generation, &G::OnStartNumberKey)),
        B::ContentChanged(*ui.endBox,                  Call(generation, &G::OnEndNumberChanged)),
        B::KeyPressed(    *ui.endBox,                  Call(generation, &G::OnEndNumberKey)),
        B::Tick(          *ui.refreshTimer,            Call(generation, &G::OnTimerTick)),
        B::MouseMoved(    *ui.banner,                  Call(shell, &S::OnBannerMouseMoved)),
        B::DoubleClicked( *ui.banner,                  Call(shell, &S::OnBannerDoubleClicked)),
    };
    // clang-format on
}

// The Created row names no window either, so whoever binds this table has to supply the splash.
// Its ticks come from the splash's own timer, apart from the main window's refreshTimer.
std::vector<B> LoadingSplashBindings(const LoadingSplashControls& ui, ShellHandlers& shell) {
    using S = ShellHandlers;
    // clang-format off
    return {
        B::Created(       Call(shell, &S::OnSplashCreated)),
        B::Tick(*ui.timer, Call(shell, &S::OnSplashTick)),
    };
    // clang-format on
}

}  // namespace Bindings
