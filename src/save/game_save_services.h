#pragma once

// What the save asks of, and reports to, the parts of the game around it: the publisher SDK's
// analytics, the backend account, the clans manager, the public-profile sync, the game HUD, the
// island session, the game clock and the mine mini-game. Those parts register an implementation
// when they run; without one the save works on its own, and every answer of this base class means
// "that part of the game is not there" (no SDK, no account, no clans manager, no HUD, no session).

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/runtime/date_time.h"
#include "resources/resource_type.h"
#include "save/travel_type.h"
#include "settings/cloud_save_settings.h"
#include "settings/upgrade_type.h"

namespace Game {

// Who started an island action.
enum class ActionInitiator {
    Undefined = 0,
    User = 1,
    Game = 2,
};

// Kinds of entries in the development event log, written as their numbers.
enum class GameEventType : std::int32_t {
    MissionStart = 0,
    MissionComplete = 1,
    ProductPurchase = 2,
    BlueprintPurchase = 3,
    Upgrade = 4,
    HomeProductPurchase = 5,
    HomeProductPlace = 6,
    AnimalPurchase = 7,
    UpgradeCrystalMine = 8,
    HomeRoomPurchase = 9,
    // Nothing logs it.
    InventoryItemPurchase = 10,
    FossilBlueprintPurchase = 11,
    UpgradeEquipment = 12,
};

class IResourceReceiver;
enum class IAPStoreBundleType : std::int32_t;

namespace Lottery {
class Container;
}

// The hero's current power, as the derived gameplay values hold it.
struct GameplayPowerValues {
    float health = 0;
    float attackPower = 0;
    float healthRestore = 0;
    float criticalChance = 0;
    // The hero's bag capacity.
    float playerBag = 0;
};

class GameSaveServices {
public:
    virtual ~GameSaveServices() = default;

    // The publisher SDK and its analytics events.
    virtual bool IsPublisherSdkInitialized() const { return false; }

    virtual void TrackEvent(const std::string& /*name*/, const std::string& /*value1*/,
                            const std::string& /*value2*/) {}

    // The backend services client: whether it is present with an account, and that account's
    // display name.
    virtual bool HasServicesAccount() const { return false; }

    virtual void SetAccountDisplayName(const std::string& /*name*/) {}

    // The clans manager. IsResourceRequestUnique records the id and is true when it was not yet
    // among the helped requests.
    virtual bool HasClansManager() const { return false; }

    virtual void UpdateMyClanName(const std::string& /*name*/) {}

    virtual bool IsResourceRequestUnique(const std::string& /*requestId*/) { return false; }

    // Starts, without waiting, a sync of the player's public profile built from the current save.
    virtual void SyncUserMetadata() {}

    // Shows a currency's value on the game HUD at once; nothing without a HUD.
    virtual void SetHudCurrency(int /*index*/, int /*value*/) {}

    // The settings switch that opens the tickets store when the tickets run out, and its delay.
    virtual bool AutoShowTicketsStore() const { return false; }

    virtual float AutoShowTicketsStoreDelay() const { return 0; }

    // The loaded level (whether there is one and whether it is a battle zone) and the island
    // session, which queues the tickets store.
    virtual bool IsLevelLoaded() const { return false; }

    virtual bool IsBattleZone() const { return false; }

    virtual bool HasGameSession() const { return false; }

    virtual void ShowStoreTicketsScreen(const std::string& /*actionSource*/,
                                        ActionInitiator /*actionInitiator*/, float /*delay*/) {}

    // The game clock, which the save's times are taken from.
    virtual Runtime::DateTime UtcNow() const { return Runtime::DateTime::UtcNow(); }

    // Whether the loaded location is the intro scene.
    virtual bool IsIntroSceneLoaded() const { return false; }

    // Makes the next world resource offer a tool offer.
    virtual void ForceToolOffer() {}

    // Whether the mine mini-game can be entered now.
    virtual bool IsMineMiniGameAvailable() const { return false; }

    // The device's own UTC clock, which some saved times are taken from instead of the game clock.
    virtual Runtime::DateTime DeviceUtcNow() const { return Runtime::DateTime::UtcNow(); }

    // Analytics events of progress (the publisher SDK's analytics helper). LevelUp: the story
    // level changed.
    virtual void LevelUp() {}

    virtual void TrackItem(const std::string& /*id*/) {}

    virtual void TrackEnemyKill(const std::string& /*enemy*/) {}

    // An equipment item gained or lost: the copies owned before (same id and rarity) or left
    // (same id), the source (5 bought, 1 found) and the placement and location as custom data.
    virtual void TrackEquipmentItem(const std::string& /*id*/, int /*count*/, int /*source*/,
                                    const std::string& /*placement*/,
                                    const std::string& /*location*/) {}

    virtual void TrackEquipmentItemLoss(const std::string& /*id*/, int /*count*/, int /*source*/,
                                        const std::string& /*placement*/,
                                        const std::string& /*location*/) {}

    virtual void TrackIslandEvent(const std::string& /*eventType*/) {}

    virtual void TrackTutorialQuest(const std::string& /*id*/) {}

    virtual void TrackTutorialStep(const std::string& /*name*/, int /*stepNumber*/,
                                   const std::string& /*stepName*/) {}

    // The publisher SDK's own tutorial-step report ("island_complete" with the island id).
    virtual void TrackSdkTutorialStep(const std::string& /*step*/, const std::string& /*value*/) {}

    virtual void TrackExtraLevelStarted(const std::string& /*tag*/) {}

    virtual void TrackExtraLevelCompleted(const std::string& /*tag*/) {}

    virtual void TryTrackHomeTravelEvent(const std::string& /*location*/,
                                         TravelType /*travelType*/) {}

    virtual void TrackIslandInfoEvent() {}

    virtual void TrackIslandInEvent(const std::string& /*targetLocation*/,
                                    TravelType /*travelType*/) {}

    virtual void TrackIslandQuestStepEvent() {}

    virtual void TrackSpecialQuestStarted(const std::string& /*sequenceId*/) {}

    virtual void TrackSpecialQuestCompleted(const std::string& /*sequenceId*/) {}

    virtual void TrackSpecialQuestStageStarted(const std::string& /*sequenceId*/,
                                               const std::string& /*questId*/, int /*stage*/) {}

    virtual void TrackSpecialQuestStageCompleted(const std::string& /*sequenceId*/,
                                                 const std::string& /*questId*/, int /*stage*/) {}

    virtual void PrincessWasSaved() {}

    virtual void PortalStoneWasFount(ResourceType /*type*/) {}

    // Marks one of the store's bank products ("scrolls", "gems") as new.
    virtual void TryAddNewBankProduct(const std::string& /*productId*/) {}

    // The development event log; nothing outside development builds.
    virtual void LogGameEvent(GameEventType /*type*/, const std::string& /*id*/,
                              const std::string& /*data*/) {}

    // The derived gameplay values' ability-charge bonus; nothing while they do not exist.
    virtual std::optional<float> AbilityChargeBonus() const { return std::nullopt; }

    // The derived gameplay values' health, attack, health restore and critical chance; nothing
    // while they do not exist.
    virtual std::optional<GameplayPowerValues> GameplayPower() const { return std::nullopt; }

    // Whether VIP is active for the player.
    virtual bool IsVipActive() const { return false; }

    // Whether the miner VIP's perks apply to the player now.
    virtual bool IsMinerVipActive() const { return false; }

    // The receiver with that entity id placed on the loaded island, or nothing.
    virtual IResourceReceiver* GetIslandResourceReceiver(const std::string& /*receiverId*/) {
        return nullptr;
    }

    // The level name of the missions loaded now; empty without missions.
    virtual std::string MissionLevel() const { return {}; }

    // Whether the active live event's leaderboard challenge has an active mission.
    virtual bool HasActiveLeaderboardMission() const { return false; }

    // Writes the flag of the save's main island into the public profile (not forced).
    virtual void SyncFlagData() {}

    // Stores the flag, in its text form, on the player's own clan member record.
    virtual void UpdateMyClanFlag(const std::string& /*flagText*/) {}

    // The text of `key` in the current language, or nothing while localization is not ready or
    // switched off.
    virtual std::optional<std::string> GetReadyLocalizedString(const std::string& /*key*/) const {
        return std::nullopt;
    }

    // Uploads the save to its cloud slot after `delay` seconds, when the trigger is switched on
    // and cloud save is active (the cloud-save helper decides).
    virtual void UploadGameSave(CloudSaveTriggers /*trigger*/, float /*delay*/) {}

    // Shows the hero's level-up screen.
    virtual void ShowLevelUpScreen() {}

    // Makes the upgrade type available in the upgrade controller.
    virtual void UnlockUpgrade(UpgradeType /*type*/) {}

    // The store's screens and sections: marks of new products (a packs offer or bundle, a daily
    // product by resource name, a pass in the special section, every started product when the
    // store opens), the store product id of a bundle, the reward-step missions of the store
    // catalogue and the cooldown seconds of a trader's resource offer (nothing without one).
    virtual void TryAddNewPacksOffer(const std::string& /*offerId*/) {}

    virtual void TryAddNewPacksBundle(IAPStoreBundleType /*type*/) {}

    virtual void TryAddNewDailyProduct(const std::string& /*resourceName*/) {}

    virtual void TryAddNewPass(const std::string& /*passId*/) {}

    virtual void MarkStartedProductsAsNew() {}

    virtual std::string IapProductIdByBundleType(IAPStoreBundleType /*type*/) const { return {}; }

    virtual std::vector<std::string> StoreRewardStepMissions() const { return {}; }

    virtual std::optional<int> OfferResourcesCooldownSec(const std::string& /*offerId*/) const {
        return std::nullopt;
    }

    // The rewards handler refreshes the reward sources of the passes.
    virtual void UpdatePassSourceStates() {}

    // The island session: whether the loaded level is an island, the VIP screen (`done` runs
    // when it closes, whatever its result; without a session at once) and the season-pass
    // button.
    virtual bool IsIslandLevelLoaded() const { return false; }

    virtual void ShowVipScreen(const std::string& /*actionSource*/,
                               ActionInitiator /*actionInitiator*/, std::function<void()> done) {
        done();
    }

    virtual void UpdateSeasonPassButtonView(const std::string& /*seasonId*/) {}

    // The pass missions manager: synchronises the farm pass's missions with its season
    // (`started`: the season has just started) and tells whether it has missions to look at.
    virtual void SyncPassMissions(const std::string& /*passId*/, bool /*started*/) {}

    virtual bool HasInterestingPassMissions() const { return false; }

    // Time for the pass seasons: the server's (answered through the callback, nothing when it
    // cannot be had), or the device's in development builds that ask for it.
    virtual bool ShouldUseLocalTime() const { return false; }

    virtual void TryGetServerTime(std::function<void(std::optional<Runtime::DateTime>)> answer) {
        answer(std::nullopt);
    }

    virtual bool IsDevelopmentBuild() const { return false; }

    // Shows the localized alert `key` for `seconds` with an empty title.
    virtual void ShowAlert(const std::string& /*key*/, float /*seconds*/) {}

    // Analytics of the season pass and the farm pass, each the catalogue's event of that name.
    // `passIdx` 1 is the premium track, 2 the super premium one; `placement` names the reward
    // event of a pass slot ("season_get_rewards", "fp_season_get_rewards").
    virtual void TrackSeasonOpen(const std::string& /*seasonId*/) {}

    virtual void TrackSeasonStarted(const std::string& /*seasonId*/) {}

    virtual void TrackSeasonPremiumPaid(const std::string& /*seasonId*/,
                                        const std::string& /*productId*/, int /*passIdx*/) {}

    virtual void TrackSeasonUnlockDay(const std::string& /*seasonId*/, int /*unlockedDay*/) {}

    virtual void TrackSeasonGetRewards(const std::string& /*seasonId*/, int /*day*/,
                                       int /*passIdx*/, const std::string& /*placement*/) {}

    virtual void TrackFarmPassOpen(const std::string& /*seasonId*/) {}

    virtual void TrackFarmPassStarted(const std::string& /*seasonId*/) {}

    virtual void TrackFarmPassMissionOpen(const std::string& /*seasonId*/) {}

    virtual void TrackFarmPassPremiumPaid(const std::string& /*seasonId*/,
                                          const std::string& /*productId*/, int /*passIdx*/,
                                          int /*placement*/) {}

    // `missionsJson` lists the day's missions as the pass missions manager describes them.
    virtual void TrackFarmPassMissionRefresh(const std::string& /*seasonId*/,
                                             const std::string& /*missionsJson*/) {}

    virtual void TrackFarmPassMissionCompleted(const std::string& /*seasonId*/,
                                               const std::string& /*missionId*/,
                                               int /*totalCompletedToday*/, bool /*isPremium*/) {}

    virtual void TrackFarmPassMissionRewardClaimed(const std::string& /*seasonId*/,
                                                   const std::string& /*missionId*/,
                                                   int /*totalCompletedToday*/, bool /*isPremium*/,
                                                   bool /*isManual*/) {}

    virtual void TrackFarmPassNewRank(const std::string& /*seasonId*/, int /*rank*/) {}

    // The device can reach the network.
    virtual bool IsNetworkReachable() const { return false; }

    // The loaded level: its name, and whether it is one where no free-and-paid offer runs (the
    // home, a hub, an arena, a raid hub, a battle zone, an intro scene or a boss zone).
    virtual std::string CurrentLevelName() const { return {}; }

    virtual bool IsLevelClosedToFreePaidOffers() const { return false; }

    // The live-events controller: the active event's id (empty without one) and the minutes it
    // has left.
    virtual std::string ActiveGameEventId() const { return {}; }

    virtual double ActiveGameEventMinutesLeft() const { return 0; }

    // The lottery game: draws the first board of a new lottery record (without it the board
    // stays locked and undrawn until the lottery draws one).
    virtual void RenewLotteryField(Lottery::Container& /*container*/) {}

    // The clans manager: none when it is not there; with it, the current clan's name, or none
    // without a clan.
    virtual std::optional<std::optional<std::string>> CurrentClanName() const {
        return std::nullopt;
    }

    // The registered services, or the base answers when none are.
    static GameSaveServices& Current();

    // Registers `services` (nothing: back to the base answers).
    static void SetCurrent(std::shared_ptr<GameSaveServices> services);
};

}  // namespace Game
