#pragma once

// For tests: an ads service whose availability the test sets per placement, which records what
// it is asked and holds each shown video's or interstitial's callback until the test finishes it.

#include <map>
#include <string>
#include <utility>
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

    bool IsRewardedVideoAvailable(const std::string& placement) override {
        availabilityQueries.push_back(placement);
        const auto found = available.find(placement);
        return found != available.end() && found->second;
    }

    void ShowRewardedVideo(const std::string& placement, ImpressionCallback callback) override {
        shown.push_back(placement);
        _pending = std::move(callback);
    }

    void ShowInterstitial(const std::string& placement, ImpressionCallback callback) override {
        interstitials.push_back(placement);
        _pending = std::move(callback);
    }

    // Ends the video or interstitial being shown with `result`.
    void Finish(const AdsImpressionResult& result) {
        ImpressionCallback callback = std::move(_pending);
        _pending = {};
        if (callback) {
            callback(result);
        }
    }

private:
    ImpressionCallback _pending;
};

RUNTIME_TYPE_NAME(ScriptedAdsService, "Loomwork.Testing.ScriptedAdsService")

}  // namespace Loomwork::Testing
