#pragma once

// The host module of the offer-wall service: it registers one TapjoyService in the container,
// bound exclusively to ITapjoyService (its developer tools to ITapjoyDevTools), and configures
// and runs it in CommonServices' Main queue under the name "TapjoyService". The configure step
// makes the configuration (when none was given), lets the game's action fill it and chooses the
// client: the development one in Staging and Development builds, the runtime one otherwise.

#include <functional>
#include <memory>
#include <optional>

#include "host/app_host/i_app_host_module.h"
#include "platform/runtime/cancellation.h"
#include "platform/runtime/task.h"
#include "platform/runtime/type_info.h"
#include "publisher/offerwall/i_tapjoy_client.h"

namespace Halden {
class IAppHost;
class IAppHostBuilder;
}  // namespace Halden

namespace Loomwork::Tapjoy {

class TapjoyService;

class TapjoyServiceModule final : public Halden::IAppHostModule {
public:
    using ConfigAction = std::function<void(TapjoyServiceConfig& config)>;

    TapjoyServiceModule(std::optional<TapjoyServiceConfig> config, ConfigAction configAction);
    ~TapjoyServiceModule() override;

    void AttachToAppHostBuilder(Halden::IAppHostBuilder& appHostBuilder) override;

    const std::shared_ptr<TapjoyService>& Service() const { return _service; }

private:
    Runtime::Task<> Configure(Halden::IAppHost& appHost, Runtime::CancellationToken token);
    void Run(Halden::IAppHost& appHost);

    std::optional<TapjoyServiceConfig> _config;
    ConfigAction _configAction;
    std::shared_ptr<TapjoyService> _service;
};

RUNTIME_TYPE_NAME(TapjoyServiceModule, "Loomwork.Tapjoy.TapjoyServiceModule")

class TapjoyServiceModuleExtensions {
public:
    TapjoyServiceModuleExtensions() = delete;

    static Halden::IAppHostBuilder& AddTapjoyService(Halden::IAppHostBuilder& builder,
                                                     TapjoyServiceConfig config,
                                                     TapjoyServiceModule::ConfigAction action);
    static Halden::IAppHostBuilder& AddTapjoyService(Halden::IAppHostBuilder& builder,
                                                     TapjoyServiceConfig config);
    static Halden::IAppHostBuilder& AddTapjoyService(Halden::IAppHostBuilder& builder,
                                                     TapjoyServiceModule::ConfigAction action);
};

}  // namespace Loomwork::Tapjoy
