/*
 * Decides whether interstitials and the banner may show, and counts the impressions that were
 * watched to the end. Configure hands the two rules to the ads module as filters, which read
 * settings, saves and premium state anew on each call. Initialize attaches the two counters to an
 * ads service; interstitials are counted in player prefs and rewarded videos in the current save.
 * The rewarded count feeds back into the interstitial rule, where the first watched video can
 * lower the threshold.
 */
#include "publisher/game/ads_service_helper.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "game/play/game_session.h"
#include "game/play/service_configuration_helpers.h"
#include "host/app_host/app_host.h"
#include "platform/engine/player_prefs.h"
#include "platform/runtime/console.h"
#include "platform/runtime/process_resets.h"
#include "publisher/ads_service.h"
#include "publisher/quill_kit.h"
#include "save/core_save_area.h"
#include "save/current_save.h"
#include "save/missions_area.h"
#include "settings/game_settings.h"
#include "world/location.h"

namespace Game {
namespace {

// The services whose events the counters follow, so a second launch counts nothing twice.
std::vector<std::weak_ptr<Loomwork::IAdsService>>& Subscribed() {
    // Weak pointers, so that this list does not keep a service alive after its owner has dropped
    // it.
    static std::vector<std::weak_ptr<Loomwork::IAdsService>> services;
    return services;
}

RUNTIME_PROCESS_RESET(Game, [] { Subscribed().clear(); });

void OnInterstitialCompleted(const Loomwork::AdsImpressionResult& result) {
    if (!result.IsWatched()) {
        return;
    }
    const int count =
        Engine::PlayerPrefs::GetInt(AdsServiceHelper::kInterstitialImpressionsCountKey) + 1;
    Engine::PlayerPrefs::SetInt(AdsServiceHelper::kInterstitialImpressionsCountKey, count);
    // A crash right after must not lose the impression.
    Engine::PlayerPrefs::Save();
    // The count is already stored at this point, so an impression without a running session still
    // counts; only the screen is skipped.
    if (const Engine::Ref<GameSession>& session = GameSession::Instance()) {
        session->ShowNoAdsScreen(count);
    }
}

void OnRewardedVideoCompleted(const Loomwork::AdsImpressionResult& result) {
    if (!result.IsWatched()) {
        return;
    }
    // Without a current save there is nowhere to count, and the video is passed over.
    if (const auto save = CurrentSaveArea<CoreSaveArea>()) {
        save->SetWatchedRewardedVideoCount(save->WatchedRewardedVideoCount() + 1);
    }
}

}  // namespace

void AdsServiceHelper::Configure(Loomwork::AdsServiceConfig& config) {
    // The placement name is ignored: one rule holds for all interstitials.
    config.InterstitialFilter = std::make_shared<Loomwork::InterstitialAdsFilterFunc>(
        [](const std::string&) { return IsInterstitialAllowed(); });
    config.BannerFilter = std::make_shared<Loomwork::BannerAdsFilterFunc>(&IsBannerAllowed);
}

bool AdsServiceHelper::IsInterstitialAllowed() {
    if (Location* level = Location::Instance().Get(); level != nullptr && level->IntroScene()) {
        return false;
    }
    if (QuillKitInternal::QuillKit::isPremium()) {
        return false;
    }
    const GameSettings& settings = GameSettings::Get();
    const auto core = CurrentSaveArea<CoreSaveArea>();
    // A missing core save is treated as no video watched, which leaves the deferred threshold in
    // force.
    const bool watchedNone = !core || core->WatchedRewardedVideoCount() == 0;
    // With thresholds 3 and 5, four completed missions suffice normally, but a player with
    // deferral on and no watched video needs six. One watched video brings the threshold back to
    // 3.
    const int threshold = settings.UseDeferredInterstitials() && watchedNone
                              ? settings.ShowInterstitialsAfterLevel2()
                              : settings.ShowInterstitialsAfterLevel();
    const auto missions = CurrentSaveArea<MissionsArea>();
    // Strictly more than the threshold: at 3, the third mission is not enough. Without a missions
    // save the answer is no.
    return missions && missions->CompletedMissionsCount() > threshold;
}

bool AdsServiceHelper::IsBannerAllowed() {
    return GameSettings::Get().IsBannerEnabled() && AppReviewServiceHelper::HasReviewRequests()
           && !QuillKitInternal::QuillKit::isPremium();
}

void AdsServiceHelper::Initialize() {
    // The ads service is looked up only when an app host exists.
    const std::shared_ptr<Loomwork::IAdsService> ads =
        Halden::AppHost::Instance() != nullptr ? Loomwork::AdsService::Instance() : nullptr;
    if (ads == nullptr) {
        Runtime::Console::Log("[AdsServiceHelper] No ads service; impressions are not counted.");
        return;
    }
    Initialize(ads);
}

// Needs a non-null service, since its events are dereferenced.
void AdsServiceHelper::Initialize(const std::shared_ptr<Loomwork::IAdsService>& ads) {
    auto& subscribed = Subscribed();
    // Drops services that are gone, so the list does not grow with each replaced one.
    std::erase_if(subscribed, [](const auto& service) { return service.expired(); });
    if (std::any_of(subscribed.begin(), subscribed.end(),
                    [&ads](const auto& service) { return service.lock() == ads; })) {
        return;
    }
    // Recorded together with the subscription, so the next call with the same service returns
    // above.
    subscribed.push_back(ads);
    ads->InterstitialImpressionCompleted().Add(&OnInterstitialCompleted);
    ads->RewardedVideoImpressionCompleted().Add(&OnRewardedVideoCompleted);
}

}  // namespace Game
