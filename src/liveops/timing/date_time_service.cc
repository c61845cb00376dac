#include "liveops/timing/date_time_service.h"

#include <utility>

#include "host/app_host/app_host_action_extensions.h"
#include "host/app_host/fallback_service.h"
#include "host/ioc/service_fluent_descriptor.h"

namespace Loomwork {

void DateTimeServiceModule::AttachToAppHostBuilder(Halden::IAppHostBuilder& appHostBuilder) {
    using Halden::AppHostAction;
    const auto queue = Halden::ServiceModuleQueue(_isFallback);
    Halden::AppHostActionExtensions::AddConfigureAction(
        appHostBuilder, queue, ServiceName,
        AppHostAction::Callback::Of(this, &DateTimeServiceModule::Configure, "Configure"));
    Halden::AppHostActionExtensions::AddRunAction(
        appHostBuilder, queue, ServiceName,
        AppHostAction::Callback("Loomwork.DateTimeServiceModule.Run", [](Halden::IAppHost&) {}));
}

void DateTimeServiceModule::Configure(Halden::IAppHost& appHost) {
    Halden::Ioc::IServiceContainer& container = appHost.ServiceContainer();
    if (_isFallback && Halden::Ioc::ContainsAbstraction<IDateTimeService>(container)) {
        return;
    }
    if (!_config) {
        _config = std::make_shared<DateTimeServiceConfig>();
    }
    if (_configAction) {
        _configAction(*_config);
    }
    Halden::Ioc::CreateService(container, std::make_shared<DeviceDateTimeService>())
        .ExclusivelyBindTo<IDateTimeService>()
        .AsSingleton();
}

Halden::IAppHostBuilder&
DateTimeServiceModuleExtensions::AddDateTimeService(Halden::IAppHostBuilder& builder,
                                                    DateTimeServiceModule::ConfigAction action) {
    return builder.AddModule(
        std::make_shared<DateTimeServiceModule>(nullptr, std::move(action), false),
        Halden::AddModuleOptions::None);
}

Halden::IAppHostBuilder&
DateTimeServiceModuleExtensions::AddDateTimeServiceFallback(Halden::IAppHostBuilder& builder) {
    return builder.AddModule(std::make_shared<DateTimeServiceModule>(nullptr, nullptr, true),
                             Halden::AddModuleOptions::None);
}

}  // namespace Loomwork
