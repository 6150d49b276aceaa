#pragma once

#include "app/AppOptions.h"
#include "app/AppServices.h"
#include "app/EventBinding.h"
#include "app/EventLayer.h"
#include "app/MainWindowHandlers.h"
#include "generation/ResultStore.h"
#include "generation/RunController.h"
#include "ui/MainWindow.h"

#include <memory>
#include <vector>

// The main window with everything behind it: the result store, the run
// controller, the handler classes and the bindings between them. Built with
// its controls hidden; Load() raises created and shows it. The program makes
// one; tests make one per case with fake services.
class AppAssembly {
public:
    AppAssembly(const AppServices& services, const AppOptions& options, ModuleState& module);
    // Closes the window if it is still open (so about to be destroyed has run)
    // before the handlers and the window are taken down.
    ~AppAssembly();
    AppAssembly(const AppAssembly&) = delete;
    AppAssembly& operator=(const AppAssembly&) = delete;

    void Load();

    // The main window's binding table, as bound.
    const std::vector<EventBinding::Binding>& MainWindowBindings() const { return bindings_; }

private:
    ResultStore store_;
    RunController run_;
    EventLayer events_;
    std::unique_ptr<MainWindow> window_;
    MainWindowHandlers handlers_;
    std::vector<EventBinding::Binding> bindings_;
};
