#pragma once

#include "app/EventBinding.h"

#include <vector>

class ShellHandlers;
struct LoadingSplashControls;
struct MainWindowControls;
struct MainWindowHandlers;

// The program's complete binding table: which handler answers which event of
// which window or control. Nothing is bound or unbound while the program runs.
namespace Bindings {

std::vector<EventBinding::Binding> MainWindowBindings(const MainWindowControls& ui,
                                                      MainWindowHandlers& handlers);
std::vector<EventBinding::Binding> LoadingSplashBindings(const LoadingSplashControls& ui,
                                                         ShellHandlers& shell);

}  // namespace Bindings
