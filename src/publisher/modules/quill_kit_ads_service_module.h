#pragma once

// The ads service's interstitial, rewarded-video and banner modules over the publisher SDK's
// facade. An empty placement is unavailable without asking the SDK; an interstitial the SDK
// refuses to show ends Failed at once; a rewarded video ends Ok with the SDK's watched flag.

#include <string>

#include "platform/runtime/type_info.h"
#include "publisher/ads_service.h"

namespace Loomwork::QuillKit {

class QuillKitAdsServiceModule final : public IInterstitialAdsServiceModule,
                                       public IRewardedVideoAdsServiceModule,
                                       public IBannerAdsServiceModule {
public:
    bool IsInterstitialAvailable(const std::string& placement) override;
    void ShowInterstitial(const std::string& placement, AdsImpressionCallback callback) override;
    bool IsRewardedVideoAvailable(const std::string& placement) override;
    void ShowRewardedVideo(const std::string& placement, AdsImpressionCallback callback) override;
    void ShowBanner() override;
    void HideBanner() override;
};

RUNTIME_TYPE_NAME(QuillKitAdsServiceModule, "Loomwork.QuillKit.QuillKitAdsServiceModule")

}  // namespace Loomwork::QuillKit
