#pragma once

// Adds the local-notifications service to the host: one run action "LocalNotificationsService"
// in layer CommonServices, queue Main, that runs the service with the module's configuration
// (made with the defaults when it has none) after the configure callback has seen it once.

#include <functional>
#include <memory>

#include "host/app_host/i_app_host.h"
#include "host/app_host/i_app_host_builder.h"
#include "host/app_host/i_app_host_module.h"
#include "host/framework/local_notifications_service_config.h"
#include "platform/runtime/type_info.h"

namespace Loomwork::LocalNotifications {

class LocalNotificationsModule final : public Halden::IAppHostModule {
public:
    static constexpr const char* ServiceName = "LocalNotificationsService";

    using ConfigAction = std::function<void(LocalNotificationsServiceConfig&)>;

    LocalNotificationsModule(std::shared_ptr<LocalNotificationsServiceConfig> config,
                             ConfigAction configAction)
        : _config(std::move(config))
        , _configAction(std::move(configAction)) {}

    void AttachToAppHostBuilder(Halden::IAppHostBuilder& appHostBuilder) override;

private:
    Runtime::Task<> RunAsync(Halden::IAppHost& appHost, Runtime::CancellationToken cancellation);

    std::shared_ptr<LocalNotificationsServiceConfig> _config;
    ConfigAction _configAction;
};

RUNTIME_TYPE_NAME(LocalNotificationsModule, "Loomwork.LocalNotifications.LocalNotificationsModule")

class LocalNotificationsModuleExtensions {
public:
    LocalNotificationsModuleExtensions() = delete;

    static Halden::IAppHostBuilder&
    AddLocalNotifications(Halden::IAppHostBuilder& builder,
                          LocalNotificationsModule::ConfigAction configAction = nullptr);
};

}  // namespace Loomwork::LocalNotifications
