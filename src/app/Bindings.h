#pragma once

#include "app/EventBinding.h"

#include <vector>

class GenerationPanel;
class SavePanel;
class ShellHandlers;

// The program's complete binding table: which handler answers which event of
// which window or control. Nothing is bound or unbound while the program runs.
namespace Bindings {

std::vector<EventBinding::Binding> MainWindowBindings(ShellHandlers& shell,
                                                      GenerationPanel& generation, SavePanel& save);
std::vector<EventBinding::Binding> LoadingSplashBindings(ShellHandlers& shell);

}  // namespace Bindings
