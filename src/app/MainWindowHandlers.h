#pragma once

#include "app/AppOptions.h"
#include "app/AppServices.h"
#include "app/GenerationHandlers.h"
#include "app/ModuleState.h"
#include "app/SaveHandlers.h"
#include "app/ShellHandlers.h"
#include "ui/MainWindow.h"

class EventLayer;
class ResultStore;
class RunController;

// The handler classes of the main window. Each member is made from the parts
// of the assembly, in the order of the members, and they are taken down in
// the reverse order. A new handler class is one member here; the binding
// table binds its handlers to their events.
struct MainWindowHandlers {
    // What the handlers are made from; all but the services outlive them.
    struct Parts {
        MainWindow& window;
        ResultStore& store;
        RunController& run;
        EventLayer& events;
        ModuleState& module;
        AppServices services;
        AppOptions options;
    };

    Parts parts;
    // clang-format off
    GenerationHandlers generation{parts.window, parts.window.Controls(), parts.store, parts.run, parts.services.prompts, GenerationHandlers::Prompts{parts.services.sound, parts.services.assistiveTechnologyActive}};
    SaveHandlers save{parts.window, *parts.window.Controls().saveDialog, parts.store, parts.run, parts.services.prompts, SaveHandlers::Options{}};
    ShellHandlers shell{parts.window, parts.events, parts.module.ripple, parts.run, parts.services.sound, ShellHandlers::Options{.showLoadingSplash = parts.options.showLoadingSplash, .assistiveTechnologyActive = parts.services.assistiveTechnologyActive}};
    // clang-format on
};
