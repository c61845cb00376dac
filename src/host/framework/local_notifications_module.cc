/*
 * Connects the local-notifications service to the host's run. The extension method adds a module
 * to the builder, the module registers its run action when attached, and the action settles the
 * configuration before passing it to the shared service.
 */
#include "host/framework/local_notifications_module.h"

#include "host/app_host/app_host_action_async_extensions.h"
#include "host/framework/local_notifications_service.h"

namespace Loomwork::LocalNotifications {

void LocalNotificationsModule::AttachToAppHostBuilder(Halden::IAppHostBuilder& appHostBuilder) {
    Halden::AppHostActionAsyncExtensions::AddRunAction(
        appHostBuilder, ServiceName,
        Halden::AppHostActionAsync::Callback::Of(this, &LocalNotificationsModule::RunAsync,
                                                 "RunAsync"));
}

Runtime::Task<> LocalNotificationsModule::RunAsync(Halden::IAppHost& appHost,
                                                   Runtime::CancellationToken cancellation) {
    if (_config == nullptr) {
        _config = std::make_shared<LocalNotificationsServiceConfig>();
    }
    if (_configAction) {
        // Moved out and cleared before the call, so a later run does not configure again, even
        // when the callback throws.
        ConfigAction configAction = std::move(_configAction);
        _configAction = nullptr;
        configAction(*_config);
    }
    // The service takes the configuration by value, so what it moves out leaves the module's own
    // object whole.
    return LocalNotificationsService::Instance().RunAsync(appHost, *_config, cancellation);
}

Halden::IAppHostBuilder& LocalNotificationsModuleExtensions::AddLocalNotifications(
    Halden::IAppHostBuilder& builder, LocalNotificationsModule::ConfigAction configAction) {
    return builder.AddModule(
        std::make_shared<LocalNotificationsModule>(nullptr, std::move(configAction)));
}

}  // namespace Loomwork::LocalNotifications
