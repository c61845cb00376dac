#pragma once

// For tests: an ads service whose availability the test sets per placement, which records what
// it is asked and holds each shown video's or interstitial's callback until the test finishes it.

#include <map>
#include <string>
#include <vector>

#include "platform/runtime/type_info.h"
#include "publisher/ads_service.h"

namespace Loomwork::Testing {

class ScriptedAdsService final : public IAdsService {
public:
    std::map<std::string, bool> available;
    std::vector<std::string> availabilityQueries;
    std::vector<std::string> shown;
    std::vector<std::string> interstitials;

    ScriptedAdsService();
    ~ScriptedAdsService() override;

    bool IsRewardedVideoAvailable(const std::string& placement) override;

    void ShowRewardedVideo(const std::string& placement, ImpressionCallback callback) override;

    void ShowInterstitial(const std::string& placement, ImpressionCallback callback) override;

    // Ends the video or interstitial being shown with `result`.
    void Finish(const AdsImpressionResult& result);

private:
    ImpressionCallback _pending;
};

RUNTIME_TYPE_NAME(ScriptedAdsService, "Loomwork.Testing.ScriptedAdsService")

}  // namespace Loomwork::Testing
