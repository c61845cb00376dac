/*
 * Puts a stand-by alerts service into an app host in two stages: the extension adds a module while
 * the host is being built, and that module queues a callback that does the registration when the
 * host is configured.
 */
#include "ui/screens/alerts_service_module.h"

#include <memory>

#include "host/app_host/app_host_action_extensions.h"
#include "host/app_host/fallback_service.h"
#include "ui/screens/alerts_service.h"

namespace Loomwork {

void AlertsServiceModule::AttachToAppHostBuilder(Halden::IAppHostBuilder& appHostBuilder) {
    if (!_isFallback) {
        return;
    }
    // The callback is bound to this module by pointer, so the module must still exist when it
    // runs.
    Halden::AppHostActionExtensions::AddConfigureAction(
        appHostBuilder, Halden::AppHostQueue::Backward, ServiceName,
        Halden::AppHostAction::Callback::Of(this, &AlertsServiceModule::ConfigureFallback,
                                            "ConfigureFallback"));
}

void AlertsServiceModule::ConfigureFallback(Halden::IAppHost& appHost) {
    Halden::RegisterFallbackService<IAlertsService, CommonAlertsService>(
        appHost.ServiceContainer());
}

Halden::IAppHostBuilder&
AlertsServiceModuleExtensions::AddAlertsServiceFallback(Halden::IAppHostBuilder& builder) {
    return builder.AddModule(std::make_shared<AlertsServiceModule>(true),
                             Halden::AddModuleOptions::AllowMultiple);
}

}  // namespace Loomwork
