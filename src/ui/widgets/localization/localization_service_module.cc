/*
 * Adds two host actions under one service name: configuring prepares the configuration and binds
 * the process-wide service, and running starts it. The _registered flag carries the outcome from
 * the first to the second, so a module that stepped aside stays idle.
 */
#include "ui/widgets/localization/localization_service_module.h"

#include "host/app_host/app_host_action_async_extensions.h"
#include "host/app_host/app_host_action_extensions.h"
#include "host/ioc/service_fluent_descriptor.h"
#include "ui/widgets/localization/localization_service.h"
#include "ui/widgets/localization/localization_service_config.h"

namespace Loomwork::Localization {

void LocalizationServiceModule::AttachToAppHostBuilder(Halden::IAppHostBuilder& appHostBuilder) {
    Halden::AppHostQueue queue =
        _isFallback ? Halden::AppHostQueue::Backward : Halden::AppHostQueue::Main;
    Halden::AppHostActionExtensions::AddConfigureAction(
        appHostBuilder, queue, ServiceName,
        Halden::AppHostAction::Callback::Of(this, &LocalizationServiceModule::Configure,
                                            "Configure"));
    Halden::AppHostActionAsyncExtensions::AddRunAction(
        appHostBuilder, queue, ServiceName,
        Halden::AppHostActionAsync::Callback::Of(this, &LocalizationServiceModule::Run, "Run"));
}

void LocalizationServiceModule::Configure(Halden::IAppHost& appHost) {
    Halden::Ioc::IServiceContainer& container = appHost.ServiceContainer();
    if (_isFallback && Halden::Ioc::ContainsAbstraction<ILocalizationService>(container)) {
        return;
    }
    if (_config == nullptr) {
        _config = std::make_shared<LocalizationServiceConfig>();
    }
    // Runs after the default is made, so there is an object to edit, and before StartAsync reads
    // it.
    if (_configAction) {
        _configAction(*_config);
    }
    Halden::Ioc::CreateService(container, LocalizationService::SharedInstance())
        .ExclusivelyBindTo<ILocalizationService>()
        .AsSingleton();
    _registered = true;
}

Runtime::Task<> LocalizationServiceModule::Run(Halden::IAppHost& appHost,
                                               Runtime::CancellationToken cancellationToken) {
    // Modules share one service instance, so without this test a fallback that stepped aside would
    // start it a second time with its null configuration.
    if (!_registered) {
        return Runtime::Task<>::CompletedTask();
    }
    return LocalizationService::Instance().StartAsync(appHost, _config, cancellationToken);
}

}  // namespace Loomwork::Localization
