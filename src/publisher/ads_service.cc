#include "publisher/ads_service.h"

#include <memory>

#include "host/app_host/app_host_action_extensions.h"
#include "host/app_host/fallback_service.h"

namespace Loomwork {

void AdsServiceModule::AttachToAppHostBuilder(Halden::IAppHostBuilder& appHostBuilder) {
    if (!_isFallback) {
        return;
    }
    Halden::AppHostActionExtensions::AddConfigureAction(
        appHostBuilder, Halden::AppHostQueue::Backward, ServiceName,
        Halden::AppHostAction::Callback::Of(this, &AdsServiceModule::ConfigureFallback,
                                            "ConfigureFallback"));
}

void AdsServiceModule::ConfigureFallback(Halden::IAppHost& appHost) {
    Halden::RegisterFallbackService<IAdsService, AdsServiceStub>(appHost.ServiceContainer());
}

Halden::IAppHostBuilder&
AdsServiceModuleExtensions::AddAdsServiceFallback(Halden::IAppHostBuilder& builder) {
    return builder.AddModule(std::make_shared<AdsServiceModule>(true),
                             Halden::AddModuleOptions::AllowMultiple);
}

}  // namespace Loomwork
