/*
 * Decides whether an interstitial, a rewarded video or the banner may be shown and passes accepted
 * requests to the native bridge. A full-screen show looks at the debug switch first, then at the
 * throttled availability, then at whether a close callback of its kind is already held. Callbacks
 * and remembered answers share one process-wide state. A native close comes back through
 * OnInterstitialClosed or OnRewardedClosed, which empties the slot and runs the callback.
 */
#include "publisher/ads_manager.h"

#include <map>
#include <utility>

#include "platform/runtime/clock.h"
#include "platform/runtime/console.h"
#include "platform/runtime/process_resets.h"
#include "publisher/quill_kit.h"
#include "publisher/quill_kit_bridge.h"
#include "publisher/quill_kit_interstitial_circle_popup.h"

namespace QuillKitInternal {

namespace {

struct Check {
    long long atMs = 0;
    bool answer = false;
};

// A non-empty close function doubles as the busy flag of its kind, so it must be set for as long
// as an ad is open and emptied on each way out.
struct AdsState {
    std::map<std::string, Check> interstitialChecks;
    std::map<std::string, Check> rewardedChecks;
    std::function<void()> interstitialClose;
    std::function<void(bool)> rewardedClose;
};

AdsState& CurrentAds() {
    static AdsState state;
    return state;
}

// Held callbacks are dropped here without being called.
RUNTIME_PROCESS_RESET(Game, [] { CurrentAds() = AdsState(); });

long long NowMs() {
    return Runtime::Clock::MonotonicNanoseconds() / 1'000'000;
}

// Repeated queries do not move the stored time, so steady polling still reaches the native side:
// asked at 0 ms, polls at 300 and 499 get the remembered answer, and one at 500 asks again.
template <class Ask>
bool Throttled(std::map<std::string, Check>& checks, const std::string& place, const char* warning,
               const Ask& ask) {
    const long long now = NowMs();
    const auto found = checks.find(place);
    if (found != checks.end() && now - found->second.atMs < AdsManager::kThrottleMilliseconds) {
        Runtime::Console::LogWarning(warning);
        return found->second.answer;
    }
    const bool answer = ask();
    // Written by key because `found` is end() on a placement's first query. `now` was read before
    // asking, so the window counts from the start of the native call.
    checks[place] = {now, answer};
    return answer;
}

}  // namespace

bool AdsManager::IsInterstitialAvailable(const std::string& place, int countdown) {
    // The countdown is not part of the key: a query for the same placement with another countdown
    // inside the window gets the remembered answer.
    return Throttled(
        CurrentAds().interstitialChecks, place,
        "Method IsInterstitialAvailable is called more than once within 500 ms.", [&] {
            // The one query that stays on the calling thread.
            return QuillKitBridge::Query<bool>("isInterstitialAvailable", {place, countdown});
        });
}

bool AdsManager::IsRewardedAvailable(const std::string& place) {
    return Throttled(CurrentAds().rewardedChecks, place,
                     "Method IsRewardedAvailable is called more than once within 500 ms.",
                     [&] { return QKBridgeManager::Ask<bool>("isRewardedAvailable", {place}); });
}

bool AdsManager::ShowInterstitial(const std::string& place, std::function<void()> onClose,
                                  const std::function<void()>& onShow) {
    if (QuillKit::debugService().InterstitialDisabled) {
        if (onClose) {
            onClose();
        }
        return true;
    }
    if (!IsInterstitialAvailable(place, 0)) {
        return false;
    }
    AdsState& state = CurrentAds();
    if (state.interstitialClose) {
        Runtime::Console::LogWarning("[AdsManager] An interstitial is showing; " + place
                                     + " is refused.");
        return false;
    }
    // An empty callback becomes a do-nothing one, since an empty slot would read as no ad showing.
    // The slot is filled before the native call so that a close arriving during it finds its
    // callback.
    state.interstitialClose = onClose ? std::move(onClose) : [] {
    };
    // Forgets the answer from before the show, so the next query asks the native side even within
    // 500 ms.
    state.interstitialChecks.erase(place);
    if (onShow) {
        onShow();
    }
    if (!QKBridgeManager::Ask<bool>("showInterstitial", {place, 0})) {
        // The callback is dropped uncalled: the false returned is the caller's answer, and the
        // freed slot lets a later show through.
        CurrentAds().interstitialClose = nullptr;
        return false;
    }
    return true;
}

bool AdsManager::ShowInterstitialWithPopup(const std::string& place, int countdown,
                                           const std::function<void()>& onShow,
                                           std::function<void()> onClose) {
    if (QuillKit::debugService().InterstitialDisabled) {
        if (onShow) {
            onShow();
        }
        if (onClose) {
            onClose();
        }
        return true;
    }
    // Without its template there is no countdown to wait for: the caller still hears back.
    if (QuillKit::remoteConfig().AdsSetting("qk_interstitial_popup_enabled", 0) == 0
        || !QuillKitInterstitialCirclePopup::GetInstance()) {
        // ShowInterstitial takes the two callbacks in the opposite order. It asks for availability
        // itself, so `onShow` has not run yet if it answers false.
        return ShowInterstitial(place, std::move(onClose), onShow);
    }
    if (!IsInterstitialAvailable(place, countdown)) {
        return false;
    }
    if (onShow) {
        onShow();
    }
    QuillKitInterstitialCirclePopup::ShowPopup(place, std::move(onClose), countdown);
    return true;
}

void AdsManager::ShowRewarded(const std::string& place, std::function<void(bool)> onClose) {
    // From here on each path may call `onClose` without testing it, and the held slot is sure to
    // be non-empty.
    if (!onClose) {
        onClose = [](bool) {
        };
    }
    if (QuillKit::debugService().RewardedDisabled) {
        onClose(true);
        return;
    }
    if (!IsRewardedAvailable(place)) {
        onClose(false);
        return;
    }
    AdsState& state = CurrentAds();
    if (state.rewardedClose) {
        Runtime::Console::LogWarning("[AdsManager] A rewarded video is showing; " + place
                                     + " is refused.");
        onClose(false);
        return;
    }
    state.rewardedClose = std::move(onClose);
    if (QKBridgeManager::Ask<bool>("showRewarded", {place})) {
        // Forgotten only once the show is accepted; after a failed one the remembered answer lasts
        // out its 500 ms.
        CurrentAds().rewardedChecks.erase(place);
        return;
    }
    // Goes through the normal close path to empty the slot as well. Had a close already come
    // during the native call, the slot would be empty and nothing would be called twice.
    OnRewardedClosed(false);
}

void AdsManager::ShowBanner() {
    if (QuillKit::isInitialized() && !QuillKit::debugService().BannerDisabled) {
        QKBridgeManager::Post("showBanner");
    }
}

// Does not look at the debug switch, so a banner shown before the switch was turned on can still
// be taken down.
void AdsManager::HideBanner() {
    if (QuillKit::isInitialized()) {
        QKBridgeManager::Post("hideBanner");
    }
}

void AdsManager::OnInterstitialClosed() {
    // The slot is emptied before the callback runs, so the callback may start the next ad without
    // being refused, and a repeated native close finds nothing to call.
    if (std::function<void()> close = std::exchange(CurrentAds().interstitialClose, nullptr)) {
        close();
    }
}

void AdsManager::OnRewardedClosed(bool rewarded) {
    if (std::function<void(bool)> close = std::exchange(CurrentAds().rewardedClose, nullptr)) {
        close(rewarded);
    }
}

}  // namespace QuillKitInternal
