#pragma once

// Adds the platform sign-in to the host: a configure action and a run action
// "GameSocialService" in layer CommonServices, queue Main. The configure action registers the
// Android service, bound exclusively to IGameSocialService; the run action starts whatever
// service is bound there, when it is a mobile one, with the module's configuration (made with
// the defaults when the module has none) after the configure callback has seen it.

#include <functional>
#include <memory>

#include "host/app_host/i_app_host.h"
#include "host/app_host/i_app_host_builder.h"
#include "host/app_host/i_app_host_module.h"
#include "host/framework/game_social_service_config.h"
#include "platform/runtime/type_info.h"

namespace Loomwork {

class GameSocialServiceModule final : public Halden::IAppHostModule {
public:
    static constexpr const char* ServiceName = "GameSocialService";

    using ConfigAction = std::function<void(GameSocialServiceConfig&)>;

    GameSocialServiceModule(std::shared_ptr<GameSocialServiceConfig> config,
                            ConfigAction configAction)
        : _config(std::move(config))
        , _configAction(std::move(configAction)) {}

    void AttachToAppHostBuilder(Halden::IAppHostBuilder& appHostBuilder) override;

private:
    void Configure(Halden::IAppHost& appHost);
    Runtime::Task<> RunAsync(Halden::IAppHost& appHost, Runtime::CancellationToken cancellation);

    std::shared_ptr<GameSocialServiceConfig> _config;
    ConfigAction _configAction;
};

RUNTIME_TYPE_NAME(GameSocialServiceModule, "Loomwork.GameSocialServiceModule")

class GameSocialServiceModuleExtensions {
public:
    GameSocialServiceModuleExtensions() = delete;

    static Halden::IAppHostBuilder&
    AddGameSocialService(Halden::IAppHostBuilder& builder,
                         GameSocialServiceModule::ConfigAction configAction = nullptr);
};

}  // namespace Loomwork
