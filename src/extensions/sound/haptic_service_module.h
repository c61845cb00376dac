#pragma once

// Registers and wires the haptic service: a configure and a run action "HapticService" in layer
// CommonServices, on the Backward queue for the fallback module and on Main otherwise. The
// configure action registers a new CommonHapticService bound exclusively to IHapticService (a
// fallback steps aside when that abstraction is bound already); the run action wires it to the
// container's platform module.

#include <functional>
#include <memory>

#include "extensions/sound/common_haptic_service.h"
#include "extensions/sound/haptic_options.h"
#include "host/app_host/i_app_host.h"
#include "host/app_host/i_app_host_builder.h"
#include "host/app_host/i_app_host_module.h"
#include "platform/runtime/type_info.h"

namespace Loomwork {

class HapticServiceModule final : public Halden::IAppHostModule {
public:
    static constexpr const char* ServiceName = "HapticService";

    using ConfigAction = std::function<void(HapticServiceConfig&)>;

    // A missing config is made with the defaults when the module configures.
    HapticServiceModule(std::shared_ptr<HapticServiceConfig> config, ConfigAction configAction,
                        bool isFallback)
        : _config(std::move(config))
        , _configAction(std::move(configAction))
        , _isFallback(isFallback) {}

    void AttachToAppHostBuilder(Halden::IAppHostBuilder& appHostBuilder) override;

private:
    void Configure(Halden::IAppHost& appHost);
    void Run(Halden::IAppHost& appHost);

    std::shared_ptr<CommonHapticService> _service;
    std::shared_ptr<HapticServiceConfig> _config;
    ConfigAction _configAction;
    bool _isFallback;
};

RUNTIME_TYPE_NAME(HapticServiceModule, "Loomwork.HapticServiceModule")

class HapticServiceModuleExtensions {
public:
    HapticServiceModuleExtensions() = delete;

    static Halden::IAppHostBuilder&
    AddHapticService(Halden::IAppHostBuilder& builder, std::shared_ptr<HapticServiceConfig> config,
                     HapticServiceModule::ConfigAction configAction);

    static Halden::IAppHostBuilder&
    AddHapticService(Halden::IAppHostBuilder& builder,
                     HapticServiceModule::ConfigAction configAction) {
        return AddHapticService(builder, nullptr, std::move(configAction));
    }

    static Halden::IAppHostBuilder& AddHapticService(Halden::IAppHostBuilder& builder,
                                                     std::shared_ptr<HapticServiceConfig> config) {
        return AddHapticService(builder, std::move(config), nullptr);
    }

    static Halden::IAppHostBuilder& AddHapticService(Halden::IAppHostBuilder& builder) {
        return AddHapticService(builder, nullptr, nullptr);
    }

    // The default service, unless another module binds IHapticService first.
    static Halden::IAppHostBuilder& AddHapticServiceFallback(Halden::IAppHostBuilder& builder);
};

}  // namespace Loomwork
