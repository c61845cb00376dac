/*
 * Plugs the publisher SDK into the app host. Attaching the module registers two actions in the
 * same layer under the same service name: Configure fills the service container, and RunAsync
 * later waits for the SDK and passes its privacy status on to the engine.
 */
#include "publisher/modules/quill_kit_module.h"

#include <memory>

#include "host/app_host/app_host_action_async_extensions.h"
#include "host/app_host/app_host_action_extensions.h"
#include "host/app_host/i_app_host.h"
#include "host/app_host/i_app_host_builder.h"
#include "host/ioc/service_fluent_descriptor.h"
#include "platform/engine/end_user_consent.h"
#include "platform/runtime/cancellation.h"
#include "platform/runtime/task.h"
#include "platform/runtime/yield.h"
#include "publisher/modules/quill_kit_ads_service_module.h"
#include "publisher/modules/quill_kit_app_review_module.h"
#include "publisher/quill_kit.h"

namespace Loomwork::QuillKit {
namespace {

void Configure(Halden::IAppHost& host) {
    auto& container = host.ServiceContainer();
    // One instance is made up front and bound to three interfaces, so resolving any of them gives
    // the same object. The review module below is left for the container to create.
    const auto ads = std::make_shared<QuillKitAdsServiceModule>();
    Halden::Ioc::CreateService(container, ads)
        .ExclusivelyBindTo<IInterstitialAdsServiceModule>()
        .ExclusivelyBindTo<IRewardedVideoAdsServiceModule>()
        .ExclusivelyBindTo<IBannerAdsServiceModule>()
        .AsSingleton();
    // Not exclusively: the review service takes the module bound last.
    Halden::Ioc::CreateService<AppReviewServiceModule>(container)
        .BindTo<IAppReviewServiceModule>()
        .AsSingleton();
}

Runtime::Task<> RunAsync(Halden::IAppHost&, Runtime::CancellationToken cancellation) {
    // The state is tested before the first yield, so an SDK that is already initialized costs no
    // frame. The token is checked on each turn because nothing else in the loop could end the
    // wait.
    while (!QuillKitInternal::QuillKit::isInitialized()) {
        cancellation.ThrowIfCancellationRequested();
        co_await Runtime::Yield();
    }
    // Read only after the wait has ended. A false status writes nothing, so whatever consent
    // record the engine already holds stays as it is.
    if (QuillKitInternal::QuillKit::GetGdprStatus()) {
        Engine::EndUserConsent::SetConsentRecord(
            {Engine::ConsentStatus::Granted, Engine::ConsentStatus::Granted});
    }
}

}  // namespace

void QuillKitModule::AttachToAppHostBuilder(Halden::IAppHostBuilder& appHostBuilder) {
    Halden::AppHostActionExtensions::AddConfigureAction(
        appHostBuilder, Halden::AppHostLayer::CommonServiceModules, ServiceName,
        Halden::AppHostAction::Callback("Loomwork.QuillKit.QuillKitModule.Configure", &Configure));
    Halden::AppHostActionAsyncExtensions::AddRunAction(
        appHostBuilder, Halden::AppHostLayer::CommonServiceModules, ServiceName,
        Halden::AppHostActionAsync::Callback("Loomwork.QuillKit.QuillKitModule.RunAsync",
                                             &RunAsync));
}

// Returns what AddModule returns, so calls on the builder can be chained.
Halden::IAppHostBuilder& QuillKitModuleExtensions::AddQuillKit(Halden::IAppHostBuilder& builder) {
    return builder.AddModule(std::make_shared<QuillKitModule>());
}

}  // namespace Loomwork::QuillKit
