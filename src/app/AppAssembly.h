#pragma once

#include "app/AppOptions.h"
#include "app/AppServices.h"
#include "app/EventLayer.h"
#include "generation/ResultStore.h"
#include "generation/RunController.h"
#include "ui/MainWindow.h"

#include <memory>

class GenerationHandlers;
class SaveHandlers;
class ShellHandlers;
struct ModuleState;

// The main window with everything behind it: the result store, the run
// controller, the handler classes and the bindings between them. Built with
// its controls hidden; Load() raises created and shows it. The program makes
// one; tests make one per case with fake services.
class AppAssembly {
public:
    AppAssembly(const AppServices& services, const AppOptions& options, ModuleState& module);
    // Closes the window if it is still open (so about to be destroyed has run)
    // before anything is taken down.
    ~AppAssembly();
    AppAssembly(const AppAssembly&) = delete;
    AppAssembly& operator=(const AppAssembly&) = delete;

    void Load();

private:
    ResultStore store_;
    RunController run_;
    EventLayer events_;
    std::unique_ptr<MainWindow> window_;
    std::unique_ptr<GenerationHandlers> generation_;
    std::unique_ptr<SaveHandlers> save_;
    std::unique_ptr<ShellHandlers> shell_;
};
