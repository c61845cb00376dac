#pragma once

// Registers and starts the localization service: one configure and one run action
// "LocalizationService" in layer CommonServices, in the Backward queue for the fallback module
// and in Main otherwise. The configure action binds the process-wide instance exclusively to
// ILocalizationService; a fallback steps aside when that abstraction is bound already (Main
// configure actions run before Backward ones, so a game's own module wins).

#include <functional>
#include <memory>

#include "host/app_host/i_app_host.h"
#include "host/app_host/i_app_host_builder.h"
#include "host/app_host/i_app_host_module.h"
#include "platform/runtime/cancellation.h"
#include "platform/runtime/task.h"
#include "platform/runtime/type_info.h"
#include "ui/widgets/localization/i_localization_service_config.h"

namespace Loomwork::Localization {

class LocalizationServiceModule final : public Halden::IAppHostModule {
public:
    static constexpr const char* ServiceName = "LocalizationService";

    using ConfigAction = std::function<void(ILocalizationServiceConfig&)>;

    // A missing config is made with the defaults when the module configures.
    LocalizationServiceModule(std::shared_ptr<ILocalizationServiceConfig> config,
                              ConfigAction configAction, bool isFallback)
        : _config(std::move(config))
        , _configAction(std::move(configAction))
        , _isFallback(isFallback) {}

    void AttachToAppHostBuilder(Halden::IAppHostBuilder& appHostBuilder) override;

private:
    void Configure(Halden::IAppHost& appHost);
    Runtime::Task<> Run(Halden::IAppHost& appHost, Runtime::CancellationToken cancellationToken);

    std::shared_ptr<ILocalizationServiceConfig> _config;
    ConfigAction _configAction;
    bool _isFallback;
    bool _registered = false;
};

RUNTIME_TYPE_NAME(LocalizationServiceModule, "Loomwork.Localization.LocalizationServiceModule")

}  // namespace Loomwork::Localization
