#pragma once

// What the save asks of, and reports to, the parts of the game around it: the publisher SDK's
// analytics, the backend account, the clans manager, the public-profile sync, the game HUD, the
// island session, the game clock and the mine mini-game. Those parts register an implementation
// when they run; without one the save works on its own, and every answer of this base class means
// "that part of the game is not there" (no SDK, no account, no clans manager, no HUD, no session).

#include <memory>
#include <optional>
#include <string>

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

// Kinds of entries in the development event log.
enum class GameEventType {
    MissionStart = 0,
    MissionComplete = 1,
    HomeProductPurchase = 5,
    HomeProductPlace = 6,
    AnimalPurchase = 7,
    HomeRoomPurchase = 9,
    FossilBlueprintPurchase = 11,
};

class IResourceReceiver;

// The hero's current power, as the derived gameplay values hold it.
struct GameplayPowerValues {
    float health = 0;
    float attackPower = 0;
    float healthRestore = 0;
    float criticalChance = 0;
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

    // The registered services, or the base answers when none are.
    static GameSaveServices& Current();

    // Registers `services` (nothing: back to the base answers).
    static void SetCurrent(std::shared_ptr<GameSaveServices> services);
};

}  // namespace Game
