/*
 * Prints how each ad impression ended, when the banner shows or hides, and each change of the
 * stored interstitial count. The placement and the result come from different places: the native
 * SDK call names the placement, and the ads service's event brings the result later. A shared
 * AdsView carries the placement from one to the other.
 */
#include <memory>
#include <string>

#include "app/front_end.h"
#include "app/front_end_watchers.h"
#include "host/app_host/app_host.h"
#include "platform/engine/player_prefs.h"
#include "platform/sdk/quill_kit_native.h"
#include "publisher/ads_service.h"
#include "publisher/game/ads_service_helper.h"

namespace Game {
namespace {

// What the player saw asked of the SDK last, by kind; an impression skipped before it reached
// the SDK names none.
struct AdsView {
    // The placement of the last native call whose result hasn't been printed yet; empty when there
    // is none.
    std::string interstitial;
    std::string rewarded;
    // Turns true once and stays so.
    bool subscribed = false;
    int shownCount = 0;
};

// Takes the placement by reference to empty it after use. Otherwise a later impression that never
// reached the SDK would be printed under the previous one's name.
std::string Named(std::string& placement, const Loomwork::AdsImpressionResult& result) {
    std::string text = placement.empty() ? result.ToString() : placement + " " + result.ToString();
    placement.clear();
    return text;
}

}  // namespace

void WatchAds(FrontEnd& frontEnd) {
    // Shared, because the callbacks go on using it after this function has returned.
    const auto view = std::make_shared<AdsView>();
    // Starts from the stored count, so impressions of earlier runs aren't reported: with 7 stored,
    // the first line comes when it changes to 8.
    view->shownCount =
        Engine::PlayerPrefs::GetInt(AdsServiceHelper::kInterstitialImpressionsCountKey);
    frontEnd.Keep(Sdk::QuillKitNative::CallReceived().Subscribe(
        [view](const Sdk::QuillKitNative::Call& call) {
            // Guards the args[0] reads below.
            if (call.args.empty()) {
                return;
            }
            if (call.method == "showInterstitial") {
                view->interstitial = call.args[0];
            } else if (call.method == "showRewarded") {
                view->rewarded = call.args[0];
            }
        }));
    frontEnd.EachFrame([&frontEnd, view] {
        // The ads service may not exist yet when the watcher starts, so this is tried again each
        // frame until it does.
        if (!view->subscribed && Halden::AppHost::Instance() != nullptr) {
            if (const std::shared_ptr<Loomwork::IAdsService> ads =
                    Loomwork::AdsService::Instance()) {
                // Without this flag each frame would subscribe again, and one impression would
                // print many times.
                view->subscribed = true;
                frontEnd.Keep(ads->InterstitialImpressionCompleted().Subscribe(
                    [&frontEnd, view](const Loomwork::AdsImpressionResult& result) {
                        frontEnd.Show("Ads", Named(view->interstitial, result));
                    }));
                frontEnd.Keep(ads->RewardedVideoImpressionCompleted().Subscribe(
                    [&frontEnd, view](const Loomwork::AdsImpressionResult& result) {
                        frontEnd.Show("Ads", Named(view->rewarded, result));
                    }));
                frontEnd.Keep(ads->BannerShown().Subscribe(
                    [&frontEnd] { frontEnd.Show("Ads", "banner shown"); }));
                frontEnd.Keep(ads->BannerHidden().Subscribe(
                    [&frontEnd] { frontEnd.Show("Ads", "banner hidden"); }));
            }
        }
        const int count =
            Engine::PlayerPrefs::GetInt(AdsServiceHelper::kInterstitialImpressionsCountKey);
        // Any difference counts, so a drop is printed too. Several changes between two looks give
        // one line with the latest value.
        if (count != view->shownCount) {
            view->shownCount = count;
            frontEnd.Show("Ads", std::string(AdsServiceHelper::kInterstitialImpressionsCountKey)
                                     + " = " + std::to_string(count));
        }
    });
}

}  // namespace Game
