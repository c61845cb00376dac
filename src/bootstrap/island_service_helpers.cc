/*
 * Free functions through which the island's service classes reach the app's services and the
 * loaded level. Each call looks up what it needs again, and nothing is kept between calls. The ads
 * and alerts services are asked for only while an app host exists, and the level comes from
 * Location. When such a lookup finds nothing, a query answers false or nullopt and an action is
 * dropped, except that an interstitial still runs its callback.
 */
#include "bootstrap/island_service_helpers.h"

#include <utility>

#include "game/play/game_session_action.h"
#include "game/play/session_action_queue.h"
#include "host/app_host/app_host.h"
#include "host/app_host/service_singleton.h"
#include "platform/engine/transform.h"
#include "publisher/ads_service.h"
#include "settings/game_settings.h"
#include "ui/screens/alerts_service.h"
#include "world/location.h"
#include "world/view/custom_vfx.h"

namespace Game {

// Null both without a host and when the container has no ads service, so a caller needs only one
// null check.
std::shared_ptr<Loomwork::IAdsService> IslandAdsService() {
    return Halden::AppHost::Instance() != nullptr
               ? Halden::Ioc::ServiceNullableSingleton<Loomwork::IAdsService>::Instance()
               : nullptr;
}

bool IsIslandInterstitialAvailable(const std::string& placement) {
    const std::shared_ptr<Loomwork::IAdsService> ads = IslandAdsService();
    return ads != nullptr && ads->IsInterstitialAvailable(placement);
}

void ShowIslandInterstitial(const std::string& placement, std::function<void()> closed) {
    const std::shared_ptr<Loomwork::IAdsService> ads = IslandAdsService();
    if (ads == nullptr) {
        // The caller's flow goes on from `closed`, so it runs here, before this function returns.
        // An empty function is skipped, since calling one throws.
        if (closed) {
            closed();
        }
        return;
    }
    ads->ShowInterstitial(placement,
                          [closed = std::move(closed)](const Loomwork::AdsImpressionResult&) {
                              if (closed) {
                                  closed();
                              }
                          });
}

void ShowIslandAlert(const std::string& key, float seconds) {
    const std::shared_ptr<Loomwork::IAlertsService> alerts =
        Halden::AppHost::Instance() != nullptr
            ? Halden::Ioc::ServiceNullableSingleton<Loomwork::IAlertsService>::Instance()
            : nullptr;
    if (alerts != nullptr) {
        static_cast<void>(
            Loomwork::AlertsServiceExtensions::ShowMessage(*alerts, "", key, seconds));
    }
}

void QueueIslandAction(std::shared_ptr<GameSessionAction> action) {
    QueueOrExecuteSessionAction(std::move(action));
}

bool AreIslandPurchasesEnabled() {
    return GameSettings::Get().IapStoreAvailable();
}

bool IsIslandQuestOwnerInPriority(const std::string& owner) {
    Location* level = Location::Instance().Get();
    return level != nullptr && level->IsQuestOwnerInPriority(owner);
}

bool CanMakeIslandEffect(CustomVfxType type) {
    const Engine::Ref<CustomVfxFactory>& factory = CustomVfxFactory::Instance();
    // The factory is tested before it is dereferenced. A factory that has no template for `type`
    // also gives false.
    return type != CustomVfxType::None && factory && factory->GetTemplate(type);
}

std::optional<Engine::Vector3> IslandHeroPosition() {
    const auto location = Location::Instance();
    // Both checks are needed because the hero is dereferenced below; a level can be loaded while
    // it has no hero.
    if (!location || !location->PlayerCharacter()) {
        return std::nullopt;
    }
    return location->PlayerCharacter()->Transform().Position();
}

}  // namespace Game
