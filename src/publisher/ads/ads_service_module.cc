/*
 * Queues the steps that create, bind and start the ads service. The builder extensions create a
 * module and hand it to the host builder, which calls AttachToAppHostBuilder to queue either the
 * configure and run steps or the single fallback step. Configure must come before Run, because the
 * two share the service object held by the module.
 */
#include "publisher/ads/ads_service_module.h"

#include <utility>

#include "host/app_host/app_host_action_extensions.h"
#include "host/app_host/fallback_service.h"
#include "host/app_host/i_app_host.h"
#include "host/app_host/i_app_host_builder.h"
#include "host/framework/loom_game_settings.h"
#include "host/ioc/service_fluent_descriptor.h"
#include "publisher/ads/common_ads_service.h"

namespace Loomwork {

AdsServiceModule::AdsServiceModule(std::optional<AdsServiceConfig> config,
                                   ConfigAction configAction, bool isFallback)
    : _config(std::move(config))
    , _configAction(std::move(configAction))
    , _isFallback(isFallback) {}

AdsServiceModule::~AdsServiceModule() = default;

void AdsServiceModule::AttachToAppHostBuilder(Halden::IAppHostBuilder& appHostBuilder) {
    using Halden::AppHostAction;
    using Halden::AppHostActionExtensions;
    if (_isFallback) {
        // A fallback gets no run step: its configure step leaves the service pointer null, so
        // there would be nothing to start.
        AppHostActionExtensions::AddConfigureAction(
            appHostBuilder, Halden::AppHostQueue::Backward, ServiceName,
            AppHostAction::Callback::Of(this, &AdsServiceModule::ConfigureFallback,
                                        "ConfigureFallback"));
        return;
    }
    AppHostActionExtensions::AddConfigureAction(
        appHostBuilder, Halden::AppHostQueue::Main, ServiceName,
        AppHostAction::Callback::Of(this, &AdsServiceModule::Configure, "Configure"));
    AppHostActionExtensions::AddRunAction(
        appHostBuilder, Halden::AppHostQueue::Main, ServiceName,
        AppHostAction::Callback::Of(this, &AdsServiceModule::Run, "Run"));
}

void AdsServiceModule::Configure(Halden::IAppHost& appHost) {
    // A module added without a config starts from a default one, so the action below has an object
    // to edit.
    if (!_config.has_value()) {
        _config.emplace();
    }
    // Runs after the explicit config is in place, so its edits win. It must finish its edits here,
    // since the service copies the config when constructed.
    if (_configAction) {
        _configAction(*_config);
    }
    const Engine::Ref<LoomGameSettings<>> settings = LoomGameSettings<>::GetInstance(true);
    // Missing settings select the runtime service, the same as a build that is not a development
    // build.
    if (settings && settings->IsDevelopmentBuild()) {
        _service = std::make_shared<CommonAdsService_DevBuild>(*_config);
    } else {
        _service = std::make_shared<CommonAdsService_Runtime>(*_config);
    }
    // The container and this module share one object: callers get it as IAdsService, while the
    // module keeps the CommonAdsService pointer that Run needs.
    Halden::Ioc::CreateService(appHost.ServiceContainer(),
                               std::static_pointer_cast<IAdsService>(_service))
        .ExclusivelyBindTo<IAdsService>()
        .AsSingleton();
}

void AdsServiceModule::ConfigureFallback(Halden::IAppHost& appHost) {
    Halden::RegisterFallbackService<IAdsService, AdsServiceStub>(appHost.ServiceContainer());
}

void AdsServiceModule::Run(Halden::IAppHost& appHost) {
    if (_service) {
        _service->Run(appHost.ServiceContainer());
    }
}

Halden::IAppHostBuilder&
AdsServiceModuleExtensions::AddAdsService(Halden::IAppHostBuilder& builder, AdsServiceConfig config,
                                          AdsServiceModule::ConfigAction configAction) {
    return builder.AddModule(
        std::make_shared<AdsServiceModule>(std::move(config), std::move(configAction), false));
}

Halden::IAppHostBuilder&
AdsServiceModuleExtensions::AddAdsService(Halden::IAppHostBuilder& builder,
                                          AdsServiceModule::ConfigAction configAction) {
    return builder.AddModule(
        std::make_shared<AdsServiceModule>(std::nullopt, std::move(configAction), false));
}

Halden::IAppHostBuilder& AdsServiceModuleExtensions::AddAdsService(Halden::IAppHostBuilder& builder,
                                                                   AdsServiceConfig config) {
    // The null action becomes an empty std::function, which Configure tests for and skips.
    return builder.AddModule(std::make_shared<AdsServiceModule>(std::move(config), nullptr, false));
}

Halden::IAppHostBuilder&
AdsServiceModuleExtensions::AddAdsService(Halden::IAppHostBuilder& builder) {
    return builder.AddModule(std::make_shared<AdsServiceModule>(std::nullopt, nullptr, false));
}

Halden::IAppHostBuilder&
AdsServiceModuleExtensions::AddAdsServiceFallback(Halden::IAppHostBuilder& builder) {
    // The game's module is of the same class, and a host may hold both, hence AllowMultiple.
    return builder.AddModule(std::make_shared<AdsServiceModule>(std::nullopt, nullptr, true),
                             Halden::AddModuleOptions::AllowMultiple);
}

}  // namespace Loomwork
