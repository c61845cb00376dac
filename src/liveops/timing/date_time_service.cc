/*
 * Connects the date-time service to the application host in two steps. The configure action
 * settles the configuration, picks one implementation, binds it in the container and keeps the
 * startable ones in _service; the run action later starts whatever was kept. Configure must
 * therefore come before run, and an empty _service means that there is nothing to start. The
 * extension methods only wrap the module's constructor and pass null for what the caller leaves
 * out.
 */
#include "liveops/timing/date_time_service.h"

#include <utility>

#include "host/app_host/app_host_action_async_extensions.h"
#include "host/app_host/app_host_action_extensions.h"
#include "host/app_host/fallback_service.h"
#include "host/framework/loom_game_settings.h"
#include "host/ioc/service_fluent_descriptor.h"
#include "liveops/timing/date_time_service_dev.h"
#include "liveops/timing/date_time_service_stub.h"

namespace Loomwork {

DateTimeServiceModule::DateTimeServiceModule(std::shared_ptr<DateTimeServiceConfig> config,
                                             ConfigAction configAction, bool isFallback)
    : _config(std::move(config))
    , _configAction(std::move(configAction))
    , _isFallback(isFallback) {}

DateTimeServiceModule::~DateTimeServiceModule() = default;

// Both callbacks hold a bare pointer to this module, so it must stay alive until the host has run
// them.
void DateTimeServiceModule::AttachToAppHostBuilder(Halden::IAppHostBuilder& appHostBuilder) {
    using Halden::AppHostAction;
    using Halden::AppHostActionAsync;
    const auto queue = Halden::ServiceModuleQueue(_isFallback);
    Halden::AppHostActionExtensions::AddConfigureAction(
        appHostBuilder, queue, ServiceName,
        AppHostAction::Callback::Of(this, &DateTimeServiceModule::Configure, "Configure"));
    Halden::AppHostActionAsyncExtensions::AddRunAction(
        appHostBuilder, queue, ServiceName,
        AppHostActionAsync::Callback(
            "Loomwork.DateTimeServiceModule.Run",
            [this](Halden::IAppHost& appHost, Runtime::CancellationToken token) {
                // _service is null for the stub and for a fallback that stepped aside; run then
                // completes at once. When it is set, _config is set too, because Configure fills
                // both.
                return _service ? _service->StartAsync(*_config, appHost, token)
                                : Runtime::Task<>::CompletedTask();
            }));
}

void DateTimeServiceModule::Configure(Halden::IAppHost& appHost) {
    Halden::Ioc::IServiceContainer& container = appHost.ServiceContainer();
    // Asked while configuring rather than while attaching, so that bindings made by then are seen.
    // Returning here leaves _service null.
    if (_isFallback && Halden::Ioc::ContainsAbstraction<IDateTimeService>(container)) {
        return;
    }
    if (!_config) {
        _config = std::make_shared<DateTimeServiceConfig>();
    }
    // Runs before Enabled and the providers are read, so the callback can still change either. It
    // edits the caller's own configuration object when one was given, not a copy.
    if (_configAction) {
        _configAction(*_config);
    }
    // A disabled configuration needs no providers: it returns before the service's Configure,
    // which would reject an empty list.
    if (!_config->Enabled) {
        Halden::Ioc::CreateService(container, std::make_shared<DateTimeService_Stub>())
            .ExclusivelyBindTo<IDateTimeService>()
            .AsSingleton();
        return;
    }
    // Typed as the common base, because both variants are configured and started through it.
    std::shared_ptr<DateTimeService_Runtime> service;
    if (LoomGameSettings<>::Instance()->IsDevelopmentBuild()) {
        auto dev = std::make_shared<DateTimeService_Dev>();
        Halden::Ioc::CreateService(container, dev)
            .ExclusivelyBindTo<IDateTimeService>()
            .AsSingleton();
        service = std::move(dev);
    } else {
        service = std::make_shared<DateTimeService_Runtime>();
        Halden::Ioc::CreateService(container, service)
            .ExclusivelyBindTo<IDateTimeService>()
            .AsSingleton();
    }
    // Throws when there are no providers. _service is assigned only afterwards, so the run action
    // never starts a service whose configuration failed.
    service->Configure(*_config);
    _service = std::move(service);
}

Halden::IAppHostBuilder&
DateTimeServiceModuleExtensions::AddDateTimeService(Halden::IAppHostBuilder& builder,
                                                    std::shared_ptr<DateTimeServiceConfig> config,
                                                    DateTimeServiceModule::ConfigAction action) {
    return builder.AddModule(
        std::make_shared<DateTimeServiceModule>(std::move(config), std::move(action), false),
        Halden::AddModuleOptions::None);
}

Halden::IAppHostBuilder&
DateTimeServiceModuleExtensions::AddDateTimeService(Halden::IAppHostBuilder& builder,
                                                    DateTimeServiceModule::ConfigAction action) {
    // With a null configuration, the callback receives a default one created in Configure.
    return AddDateTimeService(builder, nullptr, std::move(action));
}

Halden::IAppHostBuilder&
DateTimeServiceModuleExtensions::AddDateTimeService(Halden::IAppHostBuilder& builder,
                                                    std::shared_ptr<DateTimeServiceConfig> config) {
    return AddDateTimeService(builder, std::move(config), nullptr);
}

Halden::IAppHostBuilder&
DateTimeServiceModuleExtensions::AddDateTimeService(Halden::IAppHostBuilder& builder) {
    return AddDateTimeService(builder, nullptr, nullptr);
}

Halden::IAppHostBuilder&
DateTimeServiceModuleExtensions::AddDateTimeServiceFallback(Halden::IAppHostBuilder& builder) {
    return builder.AddModule(std::make_shared<DateTimeServiceModule>(nullptr, nullptr, true),
                             Halden::AddModuleOptions::None);
}

}  // namespace Loomwork
