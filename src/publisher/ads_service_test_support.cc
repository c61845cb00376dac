#include "publisher/ads_service_test_support.h"

#include <utility>

#include "host/app_host/app_host_action.h"
#include "host/app_host/app_host_action_extensions.h"
#include "host/ioc/service_fluent_descriptor.h"

namespace Loomwork::Testing {

ScriptedAdsService::ScriptedAdsService() = default;

ScriptedAdsService::~ScriptedAdsService() = default;

bool ScriptedAdsService::IsAvailable(const std::string& placement) {
    availabilityQueries.push_back(placement);
    // Looks up with find because operator[] would add a false entry for an unknown placement to
    // the map the test set up.
    const auto found = available.find(placement);
    return found != available.end() && found->second;
}

bool ScriptedAdsService::IsInterstitialAvailable(const std::string& placement) {
    return IsAvailable(placement);
}

bool ScriptedAdsService::IsRewardedVideoAvailable(const std::string& placement) {
    return IsAvailable(placement);
}

void ScriptedAdsService::ShowRewardedVideo(const std::string& placement,
                                           ImpressionCallback callback) {
    shown.push_back(placement);
    _pending = std::move(callback);
}

void ScriptedAdsService::ShowInterstitial(const std::string& placement,
                                          ImpressionCallback callback) {
    interstitials.push_back(placement);
    _pending = std::move(callback);
}

void ScriptedAdsService::Finish(const AdsImpressionResult& result) {
    // The callback is moved out and the slot emptied before the call, so a callback that shows
    // another ad stores its successor without it being wiped afterwards. With nothing pending,
    // Finish does nothing.
    ImpressionCallback callback = std::move(_pending);
    _pending = {};
    if (callback) {
        callback(result);
    }
}

void AddScriptedAdsService(Halden::IAppHostBuilder& builder,
                           std::shared_ptr<ScriptedAdsService> ads) {
    Halden::AppHostActionExtensions::AddConfigureAction(
        builder, Halden::AppHostLayer::CommonServiceModules,
        Halden::AppHostAction::Callback("Tests.Ads",
                                        [ads = std::move(ads)](Halden::IAppHost& host) {
                                            Halden::Ioc::CreateService(host.ServiceContainer(), ads)
                                                .ExclusivelyBindTo<IAdsService>()
                                                .AsSingleton();
                                        }));
}

}  // namespace Loomwork::Testing
