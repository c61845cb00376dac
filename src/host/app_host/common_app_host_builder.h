#pragma once

#include <memory>
#include <vector>

#include "host/app_host/app_host_actions_collection.h"
#include "host/app_host/app_host_layers_collection.h"
#include "host/app_host/app_lifecycle_dispatcher.h"
#include "host/app_host/i_app_host_builder.h"
#include "host/ioc/service_container.h"
#include "platform/runtime/type_info.h"

namespace Halden::ApplicationHost {

// Collects the host's settings, modules and actions; Build hands them to the host of this
// platform (on this machine the desktop host).
//
// - A second bootstrap logger first stops the one set before as failed with an
//   operation-canceled error "Logger canceled."; a new logger is started unless it runs already.
// - A second progress monitor fails with "Progress monitor is already defined.".
// - A null action or module is ignored. An action's queue other than Main or Backward fails
//   with a not-implemented error "Queue '{0}' not supported." (after its log line).
// - A module object added twice fails with "Module '{0}' already exists." (its full type name)
//   unless AllowMultiple is given; modules are told apart by identity, and Build forgets them.
class CommonAppHostBuilder final : public IAppHostBuilder {
public:
    CommonAppHostBuilder();

    using IAppHostBuilder::AddModule;

    Ioc::IServiceContainer& ServiceContainer() override;

    IAppHostBuilder& SetApplicationSplash(std::shared_ptr<IAppSplash> splash) override;
    IAppHostBuilder& SetBootstrapLogger(std::shared_ptr<IBootstrapLogger> logger) override;
    IAppHostBuilder&
    SetBootstrapProgessMonitor(std::shared_ptr<IBootstrapProgressMonitor> monitor) override;

    IAppHostBuilder& AddConfigureAction(std::shared_ptr<IAppHostAction> action) override;
    IAppHostBuilder& AddRunAction(std::shared_ptr<IAppHostAction> action) override;

    IAppHostBuilder& AddModule(Runtime::TypeKey moduleType, std::shared_ptr<IAppHostModule> module,
                               AddModuleOptions options) override;

    std::shared_ptr<IAppHost> Build() override;

private:
    void AddAction(std::shared_ptr<IAppHostAction> action, bool configure);
    void Log(const std::string& message);

    std::shared_ptr<Ioc::ServiceContainer> _serviceContainer;
    std::shared_ptr<IAppSplash> _appSplash;
    std::shared_ptr<IBootstrapLogger> _logger;
    std::shared_ptr<IBootstrapProgressMonitor> _progressMonitor;
    // The duplicate check, by identity; cleared by Build.
    std::vector<IAppHostModule*> _modules;
    // Every module ever added, kept for the host.
    std::vector<std::shared_ptr<IAppHostModule>> _attachedModules;
    std::shared_ptr<AppHostLayersCollection> _layers;
    std::shared_ptr<AppHostActionsCollection> _mainConfigureActions;
    std::shared_ptr<AppHostActionsCollection> _mainRunActions;
    std::shared_ptr<AppHostActionsCollection> _backwardConfigureActions;
    std::shared_ptr<AppHostActionsCollection> _backwardRunActions;
    std::shared_ptr<AppLifecycleDispatcher> _lifecycleDispatcher;
};

RUNTIME_TYPE_NAME(CommonAppHostBuilder, "Halden.ApplicationHost.CommonAppHostBuilder")

}  // namespace Halden::ApplicationHost
