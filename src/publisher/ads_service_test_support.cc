#include "publisher/ads_service_test_support.h"

#include <utility>

namespace Loomwork::Testing {

ScriptedAdsService::ScriptedAdsService() = default;

ScriptedAdsService::~ScriptedAdsService() = default;

bool ScriptedAdsService::IsAvailable(const std::string& placement) {
    availabilityQueries.push_back(placement);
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
    ImpressionCallback callback = std::move(_pending);
    _pending = {};
    if (callback) {
        callback(result);
    }
}

}  // namespace Loomwork::Testing
