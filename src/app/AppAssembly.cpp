#include "app/AppAssembly.h"

#include "MailDomain.h"
#include "app/Bindings.h"
#include "app/ModuleState.h"

AppAssembly::AppAssembly(const AppServices& services, const AppOptions& options,
                         ModuleState& module)
    : store_(QString::fromLatin1(kMailDomain)),
      run_(store_),
      window_(std::make_unique<MainWindow>(store_)),
      handlers_{.parts = {.window = *window_,
                          .store = store_,
                          .run = run_,
                          .events = events_,
                          .module = module,
                          .services = services,
                          .options = options}},
      bindings_(Bindings::MainWindowBindings(window_->Controls(), handlers_)) {
    events_.Bind(*window_, bindings_);
}

AppAssembly::~AppAssembly() {
    window_->close();
}

void AppAssembly::Load() {
    EventLayer::Load(*window_);
}
