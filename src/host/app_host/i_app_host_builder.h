#pragma once

#include <concepts>
#include <cstdint>
#include <memory>

#include "host/app_host/i_app_host.h"
#include "host/app_host/i_app_host_action.h"
#include "host/app_host/i_app_host_module.h"
#include "host/app_host/i_app_splash.h"
#include "host/app_host/i_bootstrap_logger.h"
#include "host/app_host/i_bootstrap_progress_monitor.h"
#include "host/ioc/i_service_container.h"
#include "platform/runtime/flags.h"
#include "platform/runtime/type_info.h"

namespace Halden {

enum class AddModuleOptions : std::int32_t {
    None = 0,
    // The same module object may be added more than once.
    AllowMultiple = 1,
};
RUNTIME_FLAG_ENUM(AddModuleOptions)

// Collects the start-up settings, modules and actions of the host until Build. Every setter and
// adder returns the builder, so calls chain.
class IAppHostBuilder {
public:
    virtual ~IAppHostBuilder() = default;

    virtual Ioc::IServiceContainer& ServiceContainer() = 0;

    virtual IAppHostBuilder& SetApplicationSplash(std::shared_ptr<IAppSplash> splash) = 0;
    virtual IAppHostBuilder& SetBootstrapLogger(std::shared_ptr<IBootstrapLogger> logger) = 0;
    virtual IAppHostBuilder&
    SetBootstrapProgessMonitor(std::shared_ptr<IBootstrapProgressMonitor> monitor) = 0;

    virtual IAppHostBuilder& AddConfigureAction(std::shared_ptr<IAppHostAction> action) = 0;
    virtual IAppHostBuilder& AddRunAction(std::shared_ptr<IAppHostAction> action) = 0;

    // `moduleType` names the module in log lines and errors; the template below passes the
    // module's static type.
    virtual IAppHostBuilder& AddModule(Runtime::TypeKey moduleType,
                                       std::shared_ptr<IAppHostModule> module,
                                       AddModuleOptions options) = 0;

    template <std::derived_from<IAppHostModule> TModule>
    IAppHostBuilder& AddModule(std::shared_ptr<TModule> module,
                               AddModuleOptions options = AddModuleOptions::None) {
        return AddModule(Runtime::TypeOf<TModule>(), std::move(module), options);
    }

    // Creates the host of this platform; the builder is not used afterwards.
    virtual std::shared_ptr<IAppHost> Build() = 0;
};

}  // namespace Halden
