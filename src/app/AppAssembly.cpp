#include "app/AppAssembly.h"

#include "MailDomain.h"
#include "app/Bindings.h"
#include "app/GenerationHandlers.h"
#include "app/ModuleState.h"
#include "app/SaveHandlers.h"
#include "app/ShellHandlers.h"

AppAssembly::AppAssembly(const AppServices& services, const AppOptions& options,
                         ModuleState& module)
    : store_(QString::fromLatin1(kMailDomain)),
      run_(store_),
      window_(std::make_unique<MainWindow>(store_)),
      generation_(std::make_unique<GenerationHandlers>(
          *window_, window_->Controls(), store_, run_, services.prompts,
          GenerationHandlers::Prompts{services.sound, services.assistiveTechnologyActive})),
      save_(std::make_unique<SaveHandlers>(*window_, *window_->Controls().saveDialog, store_, run_,
                                           services.prompts, SaveHandlers::Options{})),
      shell_(std::make_unique<ShellHandlers>(
          *window_, events_, module.ripple, run_, services.sound,
          ShellHandlers::Options{
              .showLoadingSplash = options.showLoadingSplash,
              .assistiveTechnologyActive = services.assistiveTechnologyActive})) {
    events_.Bind(*window_,
                 Bindings::MainWindowBindings(window_->Controls(), *shell_, *generation_, *save_));
}

AppAssembly::~AppAssembly() {
    window_->close();
    shell_.reset();
    window_.reset();
}

void AppAssembly::Load() {
    EventLayer::Load(*window_);
}
