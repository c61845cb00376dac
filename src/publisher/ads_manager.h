#pragma once

// The publisher SDK's ads: the availability throttle, the held close callbacks and the show
// flows behind the facade's ad operations.
//
// Availability is remembered per kind and placement: a query less than 500 ms (monotonic time)
// after the last native one for the same placement answers the remembered value with a warning.
// At most one close callback per kind is held; while one is held a further show of that kind is
// refused (an interstitial answers false, a rewarded video closes with false at once), so every
// caller hears back exactly once.

#include <functional>
#include <string>

namespace QuillKitInternal {

class AdsManager {
public:
    static constexpr long long kThrottleMilliseconds = 500;

    [[nodiscard]] static bool IsInterstitialAvailable(const std::string& place, int countdown);
    [[nodiscard]] static bool IsRewardedAvailable(const std::string& place);
    // True when the ad started; `onClose` then comes once, when it closes.
    // `onShow` comes just before the native show.
    [[nodiscard]] static bool ShowInterstitial(const std::string& place,
                                               std::function<void()> onClose,
                                               const std::function<void()>& onShow = {});
    // With the remote "qk_interstitial_popup_enabled" on, a countdown popup of `countdown`
    // seconds precedes the interstitial (the answer is then the placement's availability and
    // `onShow` comes when the countdown starts); otherwise, or without the popup's template, the
    // plain interstitial. With the
    // debug switch on, `onShow` and `onClose` come at once and the answer is true.
    [[nodiscard]] static bool ShowInterstitialWithPopup(const std::string& place, int countdown,
                                                        const std::function<void()>& onShow,
                                                        std::function<void()> onClose);
    // `onClose` always comes, once: at once when no ad starts.
    static void ShowRewarded(const std::string& place, std::function<void(bool)> onClose);
    // Nothing before the SDK is Done; the banner's show also not while the debug switch is on.
    static void ShowBanner();
    static void HideBanner();

    // Native closes; one without a held callback does nothing.
    static void OnInterstitialClosed();
    static void OnRewardedClosed(bool rewarded);
};

}  // namespace QuillKitInternal
