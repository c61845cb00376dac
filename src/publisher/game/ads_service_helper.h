#pragma once

// The game's rules for the ads service: when an interstitial may play (not in the intro scene,
// not for premium players, only after enough completed missions: the second threshold while
// deferred interstitials wait for a first watched video), when the banner may show (enabled,
// after a review prompt, not premium), and the counters of watched impressions.

#include <memory>

namespace Loomwork {
struct AdsServiceConfig;
class IAdsService;
}  // namespace Loomwork

namespace Game {

class AdsServiceHelper {
public:
    AdsServiceHelper() = delete;

    static constexpr const char* kInterstitialImpressionsCountKey = "InterstitialImpressionsCount";

    // The ads module's configure callback: the interstitial and banner filters. Every rewarded
    // placement is allowed, and interstitials play without an impressions handler.
    static void Configure(Loomwork::AdsServiceConfig& config);

    // Subscribes the counters to the host's ads service, once per service; none: nothing.
    static void Initialize();
    static void Initialize(const std::shared_ptr<Loomwork::IAdsService>& ads);

    [[nodiscard]] static bool IsInterstitialAllowed();
    [[nodiscard]] static bool IsBannerAllowed();
};

}  // namespace Game
