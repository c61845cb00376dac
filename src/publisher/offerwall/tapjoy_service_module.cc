/*
 * Wires the offer-wall service into an app host. Attaching creates the service and binds its
 * interfaces while the host is still being built; the host later calls back twice, first to settle
 * the configuration and hand the service its client, then to run it with that configuration, the
 * container and the host's scene object. The stored configuration and service are shared by these
 * steps, so attaching has to come before configuring, and configuring before running. The
 * extension functions at the end build the module from a configuration, an action or both.
 */
#include "publisher/offerwall/tapjoy_service_module.h"

#include <utility>

#include "host/app_host/app_host_action_async_extensions.h"
#include "host/app_host/app_host_action_extensions.h"
#include "host/app_host/i_app_host.h"
#include "host/app_host/i_app_host_builder.h"
#include "host/framework/loom_game_settings.h"
#include "host/ioc/service_fluent_descriptor.h"
#include "publisher/offerwall/tapjoy_clients.h"
#include "publisher/offerwall/tapjoy_service.h"

namespace Loomwork::Tapjoy {

TapjoyServiceModule::TapjoyServiceModule(std::optional<TapjoyServiceConfig> config,
                                         ConfigAction configAction)
    : _config(std::move(config))
    , _configAction(std::move(configAction)) {}

TapjoyServiceModule::~TapjoyServiceModule() = default;

void TapjoyServiceModule::AttachToAppHostBuilder(Halden::IAppHostBuilder& appHostBuilder) {
    // Created on attaching and not in the constructor, so Service() returns null until the module
    // has been added to a builder.
    _service = std::make_shared<TapjoyService>();
    Halden::Ioc::CreateService(appHostBuilder.ServiceContainer(),
                               std::static_pointer_cast<ITapjoyService>(_service))
        .ExclusivelyBindTo<ITapjoyService>()
        .AsSingleton();
    Halden::Ioc::CreateService(appHostBuilder.ServiceContainer(), _service->DevTools())
        .ExclusivelyBindTo<ITapjoyDevTools>()
        .AsSingleton();
    Halden::AppHostActionAsyncExtensions::AddConfigureAction(
        appHostBuilder, Halden::AppHostLayer::CommonServices, TapjoyService::ServiceName,
        Halden::AppHostActionAsync::Callback::Of(this, &TapjoyServiceModule::Configure,
                                                 "Configure"));
    Halden::AppHostActionExtensions::AddRunAction(
        appHostBuilder, Halden::AppHostQueue::Main, TapjoyService::ServiceName,
        Halden::AppHostAction::Callback::Of(this, &TapjoyServiceModule::Run, "Run"));
}

Runtime::Task<> TapjoyServiceModule::Configure(Halden::IAppHost&,
                                               Runtime::CancellationToken token) {
    // Run dereferences the optional without a check, so it must hold a value from here on, also
    // when the game gave just an action.
    if (!_config) {
        _config.emplace();
    }
    // The action edits the stored configuration in place, after any values passed to
    // AddTapjoyService, so on a conflict the action wins. An empty action is skipped.
    if (_configAction) {
        _configAction(*_config);
    }
    const Engine::Ref<LoomGameSettings<>> settings = LoomGameSettings<>::GetInstance(true);
    std::shared_ptr<ITapjoyClient> client;
    // With no settings object at hand the runtime client is chosen, not the development one.
    if (settings && settings->IsDevelopmentBuild()) {
        client = std::make_shared<TapjoyClient_RuntimeDev>();
    } else {
        client = std::make_shared<TapjoyClient_Runtime>();
    }
    co_await _service->Configure(*_config, std::move(client), token);
}

void TapjoyServiceModule::Run(Halden::IAppHost& appHost) {
    _service->Run(*_config, appHost.ServiceContainer(), &appHost.SceneObject());
}

Halden::IAppHostBuilder&
TapjoyServiceModuleExtensions::AddTapjoyService(Halden::IAppHostBuilder& builder,
                                                TapjoyServiceConfig config,
                                                TapjoyServiceModule::ConfigAction action) {
    return builder.AddModule(
        std::make_shared<TapjoyServiceModule>(std::move(config), std::move(action)));
}

Halden::IAppHostBuilder&
TapjoyServiceModuleExtensions::AddTapjoyService(Halden::IAppHostBuilder& builder,
                                                TapjoyServiceConfig config) {
    return builder.AddModule(std::make_shared<TapjoyServiceModule>(std::move(config), nullptr));
}

Halden::IAppHostBuilder&
TapjoyServiceModuleExtensions::AddTapjoyService(Halden::IAppHostBuilder& builder,
                                                TapjoyServiceModule::ConfigAction action) {
    // With nullopt, Configure starts from a default configuration and the action fills it.
    return builder.AddModule(
        std::make_shared<TapjoyServiceModule>(std::nullopt, std::move(action)));
}

}  // namespace Loomwork::Tapjoy
