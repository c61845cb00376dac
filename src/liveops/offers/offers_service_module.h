#pragma once

// The offers service as a module of the application host: a configure and a run action
// "OffersService" in CommonServices, Main queue. Configure fills the given configuration (or a
// default one) through the callback and configures `OffersService::Instance()` with it; run runs
// the service.

#include <functional>
#include <memory>
#include <vector>

#include "host/app_host/i_app_host_builder.h"
#include "host/app_host/i_app_host_module.h"
#include "host/framework/logger.h"
#include "liveops/offers/offers_provider.h"
#include "platform/runtime/type_info.h"

namespace Loomwork::Offers {

class OffersServiceConfig {
public:
    bool Enabled = true;

    // In the order the service asks them.
    std::vector<std::shared_ptr<IOffersProvider>>& Providers() { return _providers; }

    const std::vector<std::shared_ptr<IOffersProvider>>& Providers() const { return _providers; }

    // Combined into the service's logger; none, and the service logs nothing.
    std::vector<std::shared_ptr<Loggers::ILogger>>& Loggers() { return _loggers; }

    const std::vector<std::shared_ptr<Loggers::ILogger>>& Loggers() const { return _loggers; }

private:
    std::vector<std::shared_ptr<IOffersProvider>> _providers;
    std::vector<std::shared_ptr<Loggers::ILogger>> _loggers;
};

class OffersServiceModule final : public Halden::IAppHostModule {
public:
    static constexpr const char* ServiceName = "OffersService";
    using ConfigAction = std::function<void(OffersServiceConfig&)>;

    OffersServiceModule(std::shared_ptr<OffersServiceConfig> config, ConfigAction configAction)
        : _config(std::move(config))
        , _configAction(std::move(configAction)) {}

    void AttachToAppHostBuilder(Halden::IAppHostBuilder& appHostBuilder) override;

private:
    std::shared_ptr<OffersServiceConfig> _config;
    ConfigAction _configAction;
};

RUNTIME_TYPE_NAME(OffersServiceModule, "Loomwork.Offers.OffersServiceModule")

class OffersServiceModuleExtensions {
public:
    OffersServiceModuleExtensions() = delete;

    static Halden::IAppHostBuilder& AddOffersService(Halden::IAppHostBuilder& builder,
                                                     std::shared_ptr<OffersServiceConfig> config,
                                                     OffersServiceModule::ConfigAction action);
    static Halden::IAppHostBuilder& AddOffersService(Halden::IAppHostBuilder& builder,
                                                     OffersServiceModule::ConfigAction action);
    static Halden::IAppHostBuilder& AddOffersService(Halden::IAppHostBuilder& builder,
                                                     std::shared_ptr<OffersServiceConfig> config);
};

}  // namespace Loomwork::Offers
