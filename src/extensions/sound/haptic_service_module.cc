/*
 * Carries the haptic service through two start-up steps that share `_service` and `_config`:
 * Configure settles the config, then creates and binds the object, and Run hands that same object
 * the container and the config. Run must come second, and it does nothing while `_service` is
 * null, which is the state a fallback leaves behind when it steps aside.
 */
#include "extensions/sound/haptic_service_module.h"

#include "host/app_host/app_host_action_extensions.h"
#include "host/ioc/service_fluent_descriptor.h"

namespace Loomwork {

void HapticServiceModule::AttachToAppHostBuilder(Halden::IAppHostBuilder& appHostBuilder) {
    // The Backward queue lets modules on Main bind first, so the fallback's check in Configure can
    // see their binding whatever order the modules were added in.
    Halden::AppHostQueue queue =
        _isFallback ? Halden::AppHostQueue::Backward : Halden::AppHostQueue::Main;
    Halden::AppHostActionExtensions::AddConfigureAction(
        appHostBuilder, queue, ServiceName,
        Halden::AppHostAction::Callback::Of(this, &HapticServiceModule::Configure, "Configure"));
    Halden::AppHostActionExtensions::AddRunAction(
        appHostBuilder, queue, ServiceName,
        Halden::AppHostAction::Callback::Of(this, &HapticServiceModule::Run, "Run"));
}

void HapticServiceModule::Configure(Halden::IAppHost& appHost) {
    Halden::Ioc::IServiceContainer& container = appHost.ServiceContainer();
    if (_isFallback && Halden::Ioc::ContainsAbstraction<IHapticService>(container)) {
        return;
    }
    if (_config == nullptr) {
        _config = std::make_shared<HapticServiceConfig>();
    }
    // The action edits the config in place, after any values it already holds, so a config object
    // shared by the caller changes too.
    if (_configAction) {
        _configAction(*_config);
    }
    // Kept as the concrete type because Run is not part of IHapticService.
    _service = std::make_shared<CommonHapticService>();
    Halden::Ioc::CreateService(container, _service)
        .ExclusivelyBindTo<IHapticService>()
        .AsSingleton();
}

void HapticServiceModule::Run(Halden::IAppHost& appHost) {
    if (_service != nullptr) {
        _service->Run(appHost.ServiceContainer(), *_config);
    }
}

Halden::IAppHostBuilder&
HapticServiceModuleExtensions::AddHapticService(Halden::IAppHostBuilder& builder,
                                                std::shared_ptr<HapticServiceConfig> config,
                                                HapticServiceModule::ConfigAction configAction) {
    return builder.AddModule(
        std::make_shared<HapticServiceModule>(std::move(config), std::move(configAction), false));
}

Halden::IAppHostBuilder&
HapticServiceModuleExtensions::AddHapticServiceFallback(Halden::IAppHostBuilder& builder) {
    return builder.AddModule(std::make_shared<HapticServiceModule>(nullptr, nullptr, true));
}

}  // namespace Loomwork
