/*
 * Hooks the content service into the host in two phases that share one configuration object. The
 * configure phase completes the configuration, registers the service variant that fits the build
 * and hands it the settings, then binds the screen manager; the run phase fetches that service
 * from the container and starts it. Configure has to come before run, since it creates a
 * configuration when none was given and run dereferences it.
 */
#include "content/service/addressable_service_module.h"

#include <utility>

#include "content/service/addressable_service_screen_manager.h"
#include "content/service/common_addressable_service_dev.h"
#include "content/service/common_addressable_service_runtime.h"
#include "host/app_host/app_host_action_async_extensions.h"
#include "host/app_host/app_host_action_extensions.h"
#include "host/framework/loom_game_settings.h"
#include "host/ioc/i_service_provider.h"
#include "host/ioc/service_fluent_descriptor.h"

namespace Loomwork::Addressable {

void AddressableServiceModule::AttachToAppHostBuilder(Halden::IAppHostBuilder& appHostBuilder) {
    Halden::AppHostActionExtensions::AddConfigureAction(
        appHostBuilder, Halden::AppHostQueue::Main, ServiceName,
        Halden::AppHostAction::Callback::Of(this, &AddressableServiceModule::Configure,
                                            "Configure"));
    Halden::AppHostActionAsyncExtensions::AddRunAction(
        appHostBuilder, Halden::AppHostQueue::Main, ServiceName,
        Halden::AppHostActionAsync::Callback::Of(this, &AddressableServiceModule::RunAsync,
                                                 "RunAsync"));
}

void AddressableServiceModule::Configure(Halden::IAppHost& appHost) {
    // A module added without a configuration gets a default one here, before the action and the
    // service both dereference it.
    if (_config == nullptr) {
        _config = std::make_shared<AddressableServiceConfig>();
    }
    // The action edits the configuration before the service reads it, so its values win over those
    // passed in; an empty function would throw if called.
    if (_configAction) {
        _configAction(*_config);
    }
    CreateRuntimeService(appHost)->Configure(*_config);
    Halden::Ioc::CreateService(appHost.ServiceContainer(),
                               std::make_shared<AddressableServiceScreenManager>())
        .ExclusivelyBindTo<UI::IUIScreenManager>()
        .AsSingleton();
}

Runtime::Task<> AddressableServiceModule::RunAsync(Halden::IAppHost& appHost,
                                                   Runtime::CancellationToken cancellationToken) {
    // The service is bound by interface but started through the common base class, so whatever is
    // bound as IAddressableService must derive from CommonAddressableService.
    auto service = std::dynamic_pointer_cast<CommonAddressableService>(
        Halden::Ioc::GetRequiredService<IAddressableService>(appHost.ServiceContainer()));
    return service->RunAsync(*_config, std::move(cancellationToken));
}

std::shared_ptr<CommonAddressableService>
AddressableServiceModule::CreateRuntimeService(Halden::IAppHost& appHost) {
    Halden::Ioc::IServiceContainer& container = appHost.ServiceContainer();
    // One development instance answers to both interfaces, so the switches reached through
    // AddressableService::Debug() belong to the very service in use.
    if (LoomGameSettings<>::Instance()->IsDevelopmentBuild()) {
        auto service = std::make_shared<CommonAddressableService_Dev>();
        Halden::Ioc::CreateService(container, service)
            .ExclusivelyBindTo<IAddressableService>()
            .ExclusivelyBindTo<IAddressableServiceDebug>()
            .AsSingleton();
        return service;
    }
    auto service = std::make_shared<CommonAddressableService_Runtime>();
    Halden::Ioc::CreateService(container, service)
        .ExclusivelyBindTo<IAddressableService>()
        .AsSingleton();
    return service;
}

// The two shorter overloads end here; a null configuration or an empty action is accepted and
// dealt with in Configure.
Halden::IAppHostBuilder& AddressableServiceModuleExtensions::AddAddressableService(
    Halden::IAppHostBuilder& appHostBuilder, std::shared_ptr<AddressableServiceConfig> config,
    AddressableServiceModule::ConfigAction action) {
    return appHostBuilder.AddModule(
        std::make_shared<AddressableServiceModule>(std::move(config), std::move(action)),
        Halden::AddModuleOptions::None);
}

Halden::IAppHostBuilder& AddressableServiceModuleExtensions::AddAddressableService(
    Halden::IAppHostBuilder& appHostBuilder, AddressableServiceModule::ConfigAction action) {
    return AddAddressableService(appHostBuilder, nullptr, std::move(action));
}

Halden::IAppHostBuilder& AddressableServiceModuleExtensions::AddAddressableService(
    Halden::IAppHostBuilder& appHostBuilder, std::shared_ptr<AddressableServiceConfig> config) {
    return AddAddressableService(appHostBuilder, std::move(config), {});
}

}  // namespace Loomwork::Addressable
