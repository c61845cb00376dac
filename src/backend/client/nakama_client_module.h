#pragma once

// Registers the plain game-server client: a configure action that binds a new PureNakamaClient
// to itself and to INakamaClient as a singleton, and a run action that starts it with the
// module's configuration (the defaults when none was given) after the configuration callback.
// Both in layer CommonServices.

#include <functional>
#include <memory>

#include "backend/client/nakama_client_config.h"
#include "host/app_host/i_app_host.h"
#include "host/app_host/i_app_host_builder.h"
#include "host/app_host/i_app_host_module.h"
#include "platform/runtime/cancellation.h"
#include "platform/runtime/task.h"
#include "platform/runtime/type_info.h"

namespace Loomwork::Nakama {

class NakamaClientModule final : public Halden::IAppHostModule {
public:
    using ConfigAction = std::function<void(NakamaClientConfig&)>;

    NakamaClientModule(std::shared_ptr<NakamaClientConfig> config, ConfigAction configAction)
        : _config(std::move(config))
        , _configAction(std::move(configAction)) {}

    void AttachToAppHostBuilder(Halden::IAppHostBuilder& appHostBuilder) override;

private:
    Runtime::Task<> Configure(Halden::IAppHost& appHost, Runtime::CancellationToken token);
    Runtime::Task<> RunAsync(Halden::IAppHost& appHost, Runtime::CancellationToken token);

    std::shared_ptr<NakamaClientConfig> _config;
    ConfigAction _configAction;
};

RUNTIME_TYPE_NAME(NakamaClientModule, "Loomwork.Nakama.NakamaClientModule")

class NakamaClientModuleExtensions {
public:
    static Halden::IAppHostBuilder& AddNakamaClient(Halden::IAppHostBuilder& builder,
                                                    std::shared_ptr<NakamaClientConfig> config,
                                                    NakamaClientModule::ConfigAction action = {});
    static Halden::IAppHostBuilder& AddNakamaClient(Halden::IAppHostBuilder& builder,
                                                    NakamaClientModule::ConfigAction action);
};

}  // namespace Loomwork::Nakama
