#pragma once

// For tests: an ads service whose availability the test sets per placement, which records what
// it is asked and holds each shown video's or interstitial's callback until the test finishes it.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/type_info.h"
#include "publisher/ads_service.h"

namespace Halden {
class IAppHostBuilder;
}

namespace Loomwork::Testing {

class ScriptedAdsService final : public IAdsService {
public:
    // Rewarded and interstitial placements alike; absent means unavailable.
    std::map<std::string, bool> available;
    std::vector<std::string> availabilityQueries;
    std::vector<std::string> shown;
    std::vector<std::string> interstitials;

    ScriptedAdsService();
    ~ScriptedAdsService() override;

    ImpressionEvent& InterstitialImpressionCompleted() override { return _interstitialCompleted; }

    ImpressionEvent& RewardedVideoImpressionCompleted() override { return _rewardedCompleted; }

    Runtime::Event<>& BannerShown() override { return _bannerShown; }

    Runtime::Event<>& BannerHidden() override { return _bannerHidden; }

    bool IsBannerShown() const override { return _bannerIsShown; }

    bool IsInterstitialAvailable(const std::string& placement) override;

    void ShowInterstitial(const std::string& placement, ImpressionCallback callback) override;

    bool IsRewardedVideoAvailable(const std::string& placement) override;

    void ShowRewardedVideo(const std::string& placement, ImpressionCallback callback) override;

    bool IsBannerAvailable() override { return true; }

    void ShowBanner() override { _bannerIsShown = true; }

    void HideBanner() override { _bannerIsShown = false; }

    // Ends the video or interstitial being shown with `result`.
    void Finish(const AdsImpressionResult& result);

private:
    bool IsAvailable(const std::string& placement);

    ImpressionCallback _pending;
    bool _bannerIsShown = false;
    ImpressionEvent _interstitialCompleted;
    ImpressionEvent _rewardedCompleted;
    Runtime::Event<> _bannerShown;
    Runtime::Event<> _bannerHidden;
};

RUNTIME_TYPE_NAME(ScriptedAdsService, "Loomwork.Testing.ScriptedAdsService")

// The host that `builder` builds answers `ads` as its only ads service.
void AddScriptedAdsService(Halden::IAppHostBuilder& builder,
                           std::shared_ptr<ScriptedAdsService> ads);

}  // namespace Loomwork::Testing
