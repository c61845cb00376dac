/*
 * Joins the game's review settings to the review module found in the container, in two steps of
 * the host's start. The configure step fills the configuration and binds the process-wide service;
 * the run step hands that configuration over and looks up the module. Until then the service
 * counts as disabled and refuses requests. Opening the store page depends on neither step.
 */
#include "liveops/app_review/app_review_service.h"

#include "host/app_host/app_host_action_extensions.h"
#include "host/app_host/fallback_service.h"
#include "host/ioc/i_service_provider.h"
#include "host/ioc/service_fluent_descriptor.h"
#include "platform/engine/application.h"
#include "platform/engine/application_info.h"
#include "platform/runtime/console.h"
#include "platform/runtime/process_resets.h"
#include "platform/runtime/uri_escape.h"

namespace Loomwork {

namespace {

std::shared_ptr<AppReviewService>& InstanceSlot() {
    static std::shared_ptr<AppReviewService> instance;
    return instance;
}

// Empties the slot, so the next Instance() call makes a service that has not run. A copied pointer
// keeps the old service alive, but a reference returned by Instance() sees the emptied slot.
RUNTIME_PROCESS_RESET(Game, [] { InstanceSlot().reset(); });

}  // namespace

const std::shared_ptr<AppReviewService>& AppReviewService::Instance() {
    auto& instance = InstanceSlot();
    if (!instance) {
        instance = std::make_shared<AppReviewService>();
    }
    return instance;
}

void AppReviewService::Run(const AppReviewServiceConfig& config,
                           Halden::Ioc::IServiceContainer& container) {
    _appleAppId = config.AppleAppId;
    _reviewRequestsFilter = config.ReviewRequestsFilter;
    // Stays null when no module is registered, and IsEnabled() tests just that. The service still
    // becomes ready below, so ready does not imply enabled.
    _module = Halden::Ioc::GetService<IAppReviewServiceModule>(container);
    _isReady = true;
}

bool AppReviewService::IsReviewRequestAllowed() const {
    if (!IsEnabled()) {
        return false;
    }
    // The filter is asked on each call and its answer is not stored, so permission can change
    // between two calls.
    return !_reviewRequestsFilter || _reviewRequestsFilter();
}

bool AppReviewService::TryRequestReview() {
    // The order matters: the first check is false without a module, which keeps the null pointer
    // from being used.
    return IsReviewRequestAllowed() && _module->TryRequestReview();
}

void AppReviewService::SetReviewed() {
    if (IsEnabled()) {
        _module->SetReviewed();
    }
}

void AppReviewService::OpenApplicationPage() {
    const std::string id = Runtime::EscapeDataString(Engine::ApplicationInfo::Identifier());
    for (const char* page : {kMarketPage, kWebPage}) {
        try {
            // A refused address arrives as an exception, so reaching the return means the page was
            // opened. If both addresses throw, the loop ends and the error is logged.
            Engine::Application::OpenURL(page + id);
            return;
        } catch (...) {
            // Refused: the next address, or the error below.
        }
    }
    Runtime::Console::LogError("Failed to open app store page.");
}

void AppReviewServiceModule::AttachToAppHostBuilder(Halden::IAppHostBuilder& appHostBuilder) {
    using Halden::AppHostAction;
    const auto queue = Halden::ServiceModuleQueue(_isFallback);
    Halden::AppHostActionExtensions::AddConfigureAction(
        appHostBuilder, queue, ServiceName,
        AppHostAction::Callback::Of(this, &AppReviewServiceModule::Configure, "Configure"));
    Halden::AppHostActionExtensions::AddRunAction(
        appHostBuilder, queue, ServiceName,
        AppHostAction::Callback::Of(this, &AppReviewServiceModule::Run, "Run"));
}

void AppReviewServiceModule::Configure(Halden::IAppHost& appHost) {
    Halden::Ioc::IServiceContainer& container = appHost.ServiceContainer();
    if (_isFallback && Halden::Ioc::ContainsAbstraction<IAppReviewService>(container)) {
        // Leaves `_registered` false, so Run() steps aside too and the service already bound stays
        // in charge.
        return;
    }
    // Both extension functions below pass no configuration, so the callback gets this default to
    // fill.
    if (!_config) {
        _config = std::make_shared<AppReviewServiceConfig>();
    }
    if (_configAction) {
        _configAction(*_config);
    }
    Halden::Ioc::CreateService(container, AppReviewService::Instance())
        .ExclusivelyBindTo<IAppReviewService>()
        .AsSingleton();
    _registered = true;
}

void AppReviewServiceModule::Run(Halden::IAppHost& appHost) {
    // Also guards `_config`, which may still be null when Configure() returned early.
    if (!_registered) {
        return;
    }
    AppReviewService::Instance()->Run(*_config, appHost.ServiceContainer());
}

Halden::IAppHostBuilder&
AppReviewServiceModuleExtensions::AddAppReviewServiceFallback(Halden::IAppHostBuilder& builder) {
    return builder.AddModule(std::make_shared<AppReviewServiceModule>(nullptr, nullptr, true),
                             Halden::AddModuleOptions::None);
}

Halden::IAppHostBuilder&
AppReviewServiceModuleExtensions::AddAppReviewService(Halden::IAppHostBuilder& builder,
                                                      AppReviewServiceModule::ConfigAction action) {
    return builder.AddModule(
        std::make_shared<AppReviewServiceModule>(nullptr, std::move(action), false),
        Halden::AddModuleOptions::None);
}

}  // namespace Loomwork
