#include "app/Bindings.h"

#include "app/MainWindowHandlers.h"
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

std::vector<B> MainWindowBindings(const MainWindowControls& ui, MainWindowHandlers& handlers) {
    using S = ShellHandlers;
    using G = GenerationHandlers;
    using P = SaveHandlers;
    // clang-format off
    return {
        B::Created(                                    Call(handlers.shell, &S::OnMainWindowCreated)),
        B::FirstActivated(                             Call(handlers.shell, &S::OnMainWindowFirstActivated)),
        B::Idle(                                       Call(handlers.shell, &S::OnMainWindowIdle)),
        B::AboutToBeDestroyed(                         Call(handlers.shell, &S::OnMainWindowAboutToBeDestroyed)),
        B::Clicked(       *ui.startButton,             Call(handlers.generation, &G::StartRun)),
        B::Clicked(       *ui.pauseButton,             Call(handlers.generation, &G::PauseOrContinueRun)),
        B::Clicked(       *ui.stopButton,              Call(handlers.generation, &G::StopRun)),
        B::Clicked(       *ui.clearButton,             Call(handlers.generation, &G::ClearList)),
        B::Clicked(       *ui.saveAddressesButton,     Call(handlers.save, &P::SaveMailboxAddresses)),
        B::Clicked(       *ui.saveNumbersButton,       Call(handlers.save, &P::SaveAccountNumbers)),
        B::ContentChanged(*ui.startBox,                Call(handlers.generation, &G::OnStartNumberChanged)),
        B::KeyPressed(    *ui.startBox,                Call(handlers.generation, &G::OnStartNumberKey)),
        B::ContentChanged(*ui.endBox,                  Call(handlers.generation, &G::OnEndNumberChanged)),
        B::KeyPressed(    *ui.endBox,                  Call(handlers.generation, &G::OnEndNumberKey)),
        B::Tick(          *ui.refreshTimer,            Call(handlers.generation, &G::OnTimerTick)),
        B::MouseMoved(    *ui.banner,                  Call(handlers.shell, &S::OnBannerMouseMoved)),
        B::DoubleClicked( *ui.banner,                  Call(handlers.shell, &S::OnBannerDoubleClicked)),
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
