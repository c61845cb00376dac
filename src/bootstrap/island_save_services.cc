/*
 * Answers the player save's questions about the running game by asking the live object that holds
 * the fact, and stores nothing between calls. The level root, the gameplay values, the missions
 * set and the settings can each be absent while the game loads, so their lookups test for that
 * first and fall back to false, empty text, nullopt or null. The remaining methods pass their
 * arguments on to a static service. An answer holds for the moment of the call, so ask again after
 * a level change instead of keeping it.
 */
#include "bootstrap/island_save_services.h"

#include <memory>

#include "backend/client/account.h"
#include "backend/services/quillbay_services_client.h"
#include "bootstrap/island_service_helpers.h"
#include "devconsole/debug/game_event_log.h"
#include "events/game_events_controller.h"
#include "game/liveops/cloud_saves_helper.h"
#include "game/play/game_manager.h"
#include "game/play/game_session.h"
#include "game/play/miner_subscription_handler.h"
#include "hero_screens/level_up_screen_opening.h"
#include "host/app_host/app_host.h"
#include "host/ioc/i_service_provider.h"
#include "level/offers/offer_resource.h"
#include "minigames/lottery/lottery_model.h"
#include "missions/story/island_missions_set.h"
#include "missions/story/island_resource_receiver.h"
#include "missions/story/missions_manager.h"
#include "platform/engine/internet_reachability.h"
#include "production/limited_resource_receiver.h"
#include "publisher/quill_kit.h"
#include "save/game_event_leaderboard_challenge_data.h"
#include "settings/game_settings.h"
#include "settings/offer_settings.h"
#include "store/purchases/iap_product_ids.h"
#include "store/vip/vip_purchase.h"
#include "ui/widgets/localization/localization_service.h"
#include "world/gameplay_data.h"
#include "world/location.h"

namespace Game {

namespace {

// Null covers two cases, no client in the host's container and a client without an account, so
// callers need a single test. The lookup is repeated on each call and therefore notices a client
// or account that arrives later.
std::shared_ptr<Loomwork::Nakama::IAccount> ServicesAccount() {
    const auto client = Halden::Ioc::GetService<Loomwork::Nakama::QuillbayServicesClient>(
        Halden::AppHost::ServiceContainer());
    return client ? client->Account() : nullptr;
}

}  // namespace

bool IslandSaveServices::HasServicesAccount() const {
    return ServicesAccount() != nullptr;
}

// Without an account the name is dropped here and not kept for later, so it has to be set again
// once an account exists.
void IslandSaveServices::SetAccountDisplayName(const std::string& name) {
    if (const auto account = ServicesAccount()) {
        account->SetDisplayName(name);
    }
}

// TrackEvent below does not look at this state itself; a caller that depends on a started SDK asks
// here first.
bool IslandSaveServices::IsPublisherSdkInitialized() const {
    return QuillKitInternal::QuillKit::isInitialized();
}

void IslandSaveServices::TrackEvent(const std::string& name, const std::string& value1,
                                    const std::string& value2) {
    QuillKitInternal::QuillKit::trackEvent(name, value1, value2);
}

void IslandSaveServices::UploadGameSave(CloudSaveTriggers trigger, float delay) {
    CloudSavesHelper::UploadGameSave(trigger, delay);
}

bool IslandSaveServices::IsLevelLoaded() const {
    return Location::IsReady();
}

bool IslandSaveServices::IsBattleZone() const {
    // The instance is taken once into a local, so the null test and the read below concern the
    // same root.
    const auto location = Location::Instance();
    return location && location->BattleZone();
}

bool IslandSaveServices::IsIntroSceneLoaded() const {
    const auto location = Location::Instance();
    return location && location->IntroScene();
}

bool IslandSaveServices::IsIslandLevelLoaded() const {
    const auto location = Location::Instance();
    return location && location->IsIsland();
}

std::string IslandSaveServices::CurrentLevelName() const {
    const auto location = Location::Instance();
    return location ? location->LevelName() : std::string();
}

// One matching kind is enough, whatever else the level is. An island whose root also has the
// battle zone flag gives true through BattleZone(), although IsIsland() is true as well. Without a
// root the answer is false, which means "not closed", so check IsLevelLoaded when the difference
// matters.
bool IslandSaveServices::IsLevelClosedToFreePaidOffers() const {
    const auto location = Location::Instance();
    return location
           && (location->IsHome() || location->IsHUB() || location->IsArena()
               || location->IsRaidHub() || location->BattleZone() || location->IntroScene()
               || location->BossZone());
}

bool IslandSaveServices::AutoShowTicketsStore() const {
    // The order matters: && stops at IsReady(), so Get() is not called before the settings are
    // there.
    return GameSettings::IsReady() && GameSettings::Get().AutoShowTicketsStore();
}

float IslandSaveServices::AutoShowTicketsStoreDelay() const {
    return GameSettings::IsReady() ? GameSettings::Get().AutoShowTicketsStoreDelay() : 0;
}

void IslandSaveServices::ForceToolOffer() {
    OfferResource::SetForceCreateOffer(OfferResourceType::Tool);
}

// Nullopt keeps "no table yet" apart from a real bonus of 0, so callers should not fold the two
// together.
std::optional<float> IslandSaveServices::AbilityChargeBonus() const {
    const auto values = GameplayData::Instance();
    if (!values) {
        return std::nullopt;
    }
    return values->AbilityChargeBonus().Value();
}

// The five values are copied out in one call, so they belong to the same state of the table. The
// copy does not follow later changes.
std::optional<GameplayPowerValues> IslandSaveServices::GameplayPower() const {
    const auto values = GameplayData::Instance();
    if (!values) {
        return std::nullopt;
    }
    return GameplayPowerValues{.health = values->Health().Value(),
                               .attackPower = values->AttackPower().Value(),
                               .healthRestore = values->HealthRestore().Value(),
                               .criticalChance = values->AttackCriticalChance().Value(),
                               .playerBag = values->PlayerBag().Value()};
}

// Walks the missions set in its listed order and returns the first receiver whose adapter has
// exactly this id. Null means no set, no such id, or a receiver of another type. The pointer is
// borrowed from the set's objects and must not be deleted or kept beyond them.
IResourceReceiver* IslandSaveServices::GetIslandResourceReceiver(const std::string& receiverId) {
    const auto set = IslandMissionsSet::Instance();
    if (!set) {
        return nullptr;
    }
    for (const auto& listed : set->Receivers()) {
        const auto* adapter = dynamic_cast<const IslandResourceReceiver*>(listed.Get());
        // The adapter is null for a listed entry of another type, and an adapter may have no
        // receiver. Both tests come before Id(), so such entries are skipped and the search goes
        // on.
        if (adapter != nullptr && adapter->Receiver() && adapter->Id() == receiverId) {
            // A match that is not a LimitedResourceReceiver makes the cast null and ends the
            // search; later entries are not tried.
            return dynamic_cast<LimitedResourceReceiver*>(adapter->Receiver().Get());
        }
    }
    return nullptr;
}

std::string IslandSaveServices::MissionLevel() const {
    const auto manager = MissionsManager::Instance();
    return manager ? manager->MissionLevel() : std::string();
}

// Needs the whole chain of controller, challenge record and active mission slot; a gap at any
// point reads as no active mission.
bool IslandSaveServices::HasActiveLeaderboardMission() const {
    const auto controller = GameEventsController::Current();
    const auto record = controller ? controller->Challenge().Record() : nullptr;
    return record != nullptr && record->ActiveMissionSlot() != nullptr;
}

void IslandSaveServices::LogGameEvent(GameEventType type, const std::string& id,
                                      const std::string& data) {
    GameEventLog::Log(type, id, data);
}

std::optional<std::string>
IslandSaveServices::GetReadyLocalizedString(const std::string& key) const {
    const auto& localization = Loomwork::Localization::LocalizationService::Instance();
    // Both states are required: a localization that is ready but switched off gives nullopt too,
    // so the caller can use its own fallback instead of showing a looked-up text.
    if (!localization.IsReady() || !localization.IsEnabled()) {
        return std::nullopt;
    }
    return localization.GetLocalizedString(key);
}

void IslandSaveServices::ShowAlert(const std::string& key, float seconds) {
    ShowIslandAlert(key, seconds);
}

bool IslandSaveServices::IsNetworkReachable() const {
    // Testing against NotReachable makes carrier data and local network count alike.
    return Engine::InternetReachability::Current() != Engine::NetworkReachability::NotReachable;
}

std::string IslandSaveServices::IapProductIdByBundleType(IAPStoreBundleType type) const {
    return IapProductIds::IapProductIdByBundleType(type);
}

// Asks about the Default kind alone; the miner VIP has its own check below.
bool IslandSaveServices::IsVipActive() const {
    return IsVipBought(VipKind::Default);
}

bool IslandSaveServices::IsMinerVipActive() const {
    return MinerSubscriptionHandler::IsMinerVipActive();
}

void IslandSaveServices::ShowVipScreen(const std::string& actionSource,
                                       ActionInitiator actionInitiator,
                                       std::function<void()> done) {
    // The screen's bool is dropped, so done runs alike for both values and the caller cannot tell
    // them apart.
    GameSession::ShowVipScreen(actionSource, actionInitiator,
                               [done = std::move(done)](bool) { done(); });
}

void IslandSaveServices::RenewLotteryField(Lottery::Container& container) {
    if (GameSettings::IsReady()) {
        // The model is a temporary working on the caller's container, and the new board remains
        // there after the model is gone. Without settings the container keeps the board it had.
        Lottery::LotteryModel(container, GameSettings::Get().GetLotterySettings()).RenewField();
    }
}

void IslandSaveServices::ShowLevelUpScreen() {
    // The screen's own opening; unqualified, the name would be this member.
    Game::ShowLevelUpScreen();
}

}  // namespace Game
