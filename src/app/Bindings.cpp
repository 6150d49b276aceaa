#include "app/Bindings.h"

#include "app/ShellHandlers.h"
#include "ui/GenerationPanel.h"
#include "ui/SavePanel.h"

namespace Bindings {
namespace {

using EventBinding::Action;
using EventBinding::Binding;
using EventBinding::Event;
using EventBinding::IdleHandler;
using EventBinding::KeyHandler;
using EventBinding::MouseHandler;

constexpr const char* kWindow = nullptr;

template <typename Owner>
Action Call(Owner& owner, void (Owner::*handler)()) {
    return [&owner, handler] { (owner.*handler)(); };
}

template <typename Owner>
KeyHandler CallKey(Owner& owner, bool (Owner::*handler)(int, int)) {
    return [&owner, handler](int code, int modifiers) { return (owner.*handler)(code, modifiers); };
}

template <typename Owner>
MouseHandler CallMouse(Owner& owner, bool (Owner::*handler)(int, int, int)) {
    return [&owner, handler](int x, int y, int modifiers) {
        return (owner.*handler)(x, y, modifiers);
    };
}

template <typename Owner>
IdleHandler CallIdle(Owner& owner, bool (Owner::*handler)(int)) {
    return [&owner, handler](int ms) { return (owner.*handler)(ms); };
}

}  // namespace

std::vector<Binding> MainWindowBindings(ShellHandlers& shell, GenerationPanel& generation,
                                        SavePanel& save) {
    using S = ShellHandlers;
    using G = GenerationPanel;
    using P = SavePanel;
    // clang-format off
    return {
        {kWindow,           Event::Created,            Call(shell, &S::OnMainWindowCreated)},
        {kWindow,           Event::FirstActivated,     Call(shell, &S::OnMainWindowFirstActivated)},
        {kWindow,           Event::Idle,               CallIdle(shell, &S::OnMainWindowIdle)},
        {kWindow,           Event::AboutToBeDestroyed, Call(shell, &S::OnMainWindowAboutToBeDestroyed)},
        {"按钮_开始生成",   Event::Clicked,            Call(generation, &G::StartRun)},
        {"按钮_暂停生成",   Event::Clicked,            Call(generation, &G::PauseOrContinueRun)},
        {"按钮_停止生成",   Event::Clicked,            Call(generation, &G::StopRun)},
        {"按钮_清空列表",   Event::Clicked,            Call(generation, &G::ClearList)},
        {"按钮_保存邮箱",   Event::Clicked,            Call(save, &P::SaveMailboxAddresses)},
        {"按钮_保存QQ号",   Event::Clicked,            Call(save, &P::SaveAccountNumbers)},
        {"编辑框1",         Event::ContentChanged,     Call(generation, &G::OnStartNumberChanged)},
        {"编辑框1",         Event::KeyPressed,         CallKey(generation, &G::OnStartNumberKey)},
        {"编辑框2",         Event::ContentChanged,     Call(generation, &G::OnEndNumberChanged)},
        {"编辑框2",         Event::KeyPressed,         CallKey(generation, &G::OnEndNumberKey)},
        {"时钟1",           Event::Tick,               Call(generation, &G::OnTimerTick)},
        {"图片框_banner",   Event::MouseMoved,         CallMouse(shell, &S::OnBannerMouseMoved)},
        {"图片框_banner",   Event::DoubleClicked,      CallMouse(shell, &S::OnBannerDoubleClicked)},
    };
    // clang-format on
}

std::vector<Binding> LoadingSplashBindings(ShellHandlers& shell) {
    using S = ShellHandlers;
    // clang-format off
    return {
        {kWindow,  Event::Created, Call(shell, &S::OnSplashCreated)},
        {"时钟2",  Event::Tick,    Call(shell, &S::OnSplashTick)},
    };
    // clang-format on
}

}  // namespace Bindings
