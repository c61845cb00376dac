/*
 * Forwards ad calls to the static QuillKit facade and turns its close callbacks into
 * AdsImpressionResult values. The module keeps no state of its own, so one instance can stand
 * behind all three ad interfaces.
 */
#include "publisher/modules/quill_kit_ads_service_module.h"

#include <utility>

#include "publisher/quill_kit.h"

namespace Loomwork::QuillKit {

using QuillKitInternal::QuillKit;

bool QuillKitAdsServiceModule::IsInterstitialAvailable(const std::string& placement) {
    return !placement.empty() && QuillKit::isInterstitialAvailable(placement, 0);
}

void QuillKitAdsServiceModule::ShowInterstitial(const std::string& placement,
                                                AdsImpressionCallback callback) {
    // Stays empty when the caller gave no callback; wrapping an empty std::function would throw
    // once the ad closed.
    std::function<void()> onClose;
    if (callback) {
        // Captures a copy, because the refusal branch below still needs the callback.
        onClose = [callback] {
            callback(AdsImpressionResult(true));
        };
    }
    if (!QuillKit::showInterstitial(placement, std::move(onClose)) && callback) {
        callback(AdsImpressionResult(AdsImpressionResultCode::Failed));
    }
}

bool QuillKitAdsServiceModule::IsRewardedVideoAvailable(const std::string& placement) {
    return !placement.empty() && QuillKit::isRewardedAvailable(placement);
}

void QuillKitAdsServiceModule::ShowRewardedVideo(const std::string& placement,
                                                 AdsImpressionCallback callback) {
    std::function<void(bool)> onClose;
    if (callback) {
        // Nothing after this uses the callback, so it can be moved into the closure.
        onClose = [callback = std::move(callback)](bool watched) {
            callback(AdsImpressionResult(watched));
        };
    }
    QuillKit::showRewarded(placement, std::move(onClose));
}

void QuillKitAdsServiceModule::ShowBanner() {
    QuillKit::showBanner();
}

void QuillKitAdsServiceModule::HideBanner() {
    QuillKit::hideBanner();
}

}  // namespace Loomwork::QuillKit
