#pragma once

// The game's answers to the player save, with the loaded level joined: whether a level is
// loaded, and what kind of level it is, come from the level root of the loaded scene; the farm
// pass's missions are the game's pass missions manager's. The island's receivers and missions
// come from the level's missions set and missions manager, the hero's power from the table of
// derived gameplay values, the tickets store's switch from the settings, texts and alerts from
// the localization and alerts services, the next world offer from the world offers; the save's
// failure reports go to the publisher SDK once it is started.

#include <functional>
#include <optional>
#include <string>

#include "missions/passes/pass_missions_services.h"

namespace Game {

class IslandSaveServices : public MissionsSaveServices {
public:
    // The game manager's live-events controller (island_game_events_controller.cc).
    std::string ActiveGameEventId() const override;
    double ActiveGameEventMinutesLeft() const override;
    bool IsPublisherSdkInitialized() const override;
    // The level-up screen (one at a time).
    void ShowLevelUpScreen() override;
    // The publisher SDK's event with the two texts as its extras.
    void TrackEvent(const std::string& name, const std::string& value1,
                    const std::string& value2) override;

    // The publisher's services client, when the game has one, with its loaded account.
    bool HasServicesAccount() const override;
    // Sent to the game server by the account; nothing without one.
    void SetAccountDisplayName(const std::string& name) override;
    // The clans manager's (island_clans_answers.cc).
    bool HasClansManager() const override;
    void UpdateMyClanName(const std::string& name) override;
    bool IsResourceRequestUnique(const std::string& requestId) override;
    void UpdateMyClanFlag(const std::string& flagText) override;
    std::optional<std::optional<std::string>> CurrentClanName() const override;

    // The public profile's sync (island_profile_sync.cc).
    void SyncUserMetadata() override;
    void SyncFlagData() override;

    // The game's cloud-save upload for the trigger.
    void UploadGameSave(CloudSaveTriggers trigger, float delay) override;

    // A level root is there.
    bool IsLevelLoaded() const override;
    // The mine's settings (island_mine_answers.cc).
    bool IsMineMiniGameAvailable() const override;
    // Each false without a level root.
    bool IsBattleZone() const override;
    bool IsIntroSceneLoaded() const override;
    bool IsIslandLevelLoaded() const override;
    // The level root's scene name; empty without one.
    std::string CurrentLevelName() const override;
    // The home, the hub, an arena, the raid hub, a battle zone, an intro or a boss zone.
    bool IsLevelClosedToFreePaidOffers() const override;

    // The store's settings; off and 0 before the settings are loaded.
    bool AutoShowTicketsStore() const override;
    float AutoShowTicketsStoreDelay() const override;

    void ForceToolOffer() override;

    // None while the table of gameplay values is not there.
    std::optional<float> AbilityChargeBonus() const override;
    std::optional<GameplayPowerValues> GameplayPower() const override;

    // The missions set's production receiver of that storage id.
    IResourceReceiver* GetIslandResourceReceiver(const std::string& receiverId) override;
    std::string MissionLevel() const override;
    bool HasActiveLeaderboardMission() const override;

    // To the game event log.
    void LogGameEvent(GameEventType type, const std::string& id, const std::string& data) override;

    std::optional<std::string> GetReadyLocalizedString(const std::string& key) const override;
    // Through the alerts service; nothing while the host has none.
    void ShowAlert(const std::string& key, float seconds) override;
    bool IsNetworkReachable() const override;
    // The store's product id of the bundle kind.
    std::string IapProductIdByBundleType(IAPStoreBundleType type) const override;
    // The save's count of the VIP products bought.
    bool IsVipActive() const override;
    // The island's miner VIP perks handler.
    bool IsMinerVipActive() const override;
    // The session's VIP store.
    void ShowVipScreen(const std::string& actionSource, ActionInitiator actionInitiator,
                       std::function<void()> done) override;
    // The catalogue's cooldown of a paid resource offer (island_store_resource_offers.cc).
    std::optional<int> OfferResourcesCooldownSec(const std::string& offerId) const override;
    // Analytics, through the catalogue (island_analytics_answers.cc).
    void TrackItem(const std::string& id) override;
    void TrackEnemyKill(const std::string& enemy) override;
    void TrackEquipmentItem(const std::string& id, int count, int source,
                            const std::string& placement, const std::string& location) override;
    void TrackEquipmentItemLoss(const std::string& id, int count, int source,
                                const std::string& placement, const std::string& location) override;
    void TrackIslandEvent(const std::string& eventType) override;
    void TrackTutorialQuest(const std::string& id) override;
    void TrackTutorialStep(const std::string& name, int stepNumber,
                           const std::string& stepName) override;
    void TrackSdkTutorialStep(const std::string& step, const std::string& value) override;
    void TrackExtraLevelStarted(const std::string& tag) override;
    void TrackExtraLevelCompleted(const std::string& tag) override;
    void TryTrackHomeTravelEvent(const std::string& location, TravelType travelType) override;
    void TrackIslandInfoEvent() override;
    void TrackIslandInEvent(const std::string& targetLocation, TravelType travelType) override;
    void TrackIslandQuestStepEvent() override;
    void TrackSpecialQuestStarted(const std::string& sequenceId) override;
    void TrackSpecialQuestCompleted(const std::string& sequenceId) override;
    void TrackSpecialQuestStageStarted(const std::string& sequenceId, const std::string& questId,
                                       int stage) override;
    void TrackSpecialQuestStageCompleted(const std::string& sequenceId, const std::string& questId,
                                         int stage) override;
    void TrackSeasonOpen(const std::string& seasonId) override;
    void TrackSeasonStarted(const std::string& seasonId) override;
    void TrackSeasonPremiumPaid(const std::string& seasonId, const std::string& productId,
                                int passIdx) override;
    void TrackSeasonUnlockDay(const std::string& seasonId, int unlockedDay) override;
    void TrackSeasonGetRewards(const std::string& seasonId, int day, int passIdx,
                               const std::string& placement) override;
    void TrackFarmPassOpen(const std::string& seasonId) override;
    void TrackFarmPassStarted(const std::string& seasonId) override;
    void TrackFarmPassMissionOpen(const std::string& seasonId) override;
    void TrackFarmPassPremiumPaid(const std::string& seasonId, const std::string& productId,
                                  int passIdx, int placement) override;
    void TrackFarmPassMissionRefresh(const std::string& seasonId,
                                     const std::string& missionsJson) override;
    void TrackFarmPassMissionCompleted(const std::string& seasonId, const std::string& missionId,
                                       int totalCompletedToday, bool isPremium) override;
    void TrackFarmPassMissionRewardClaimed(const std::string& seasonId,
                                           const std::string& missionId, int totalCompletedToday,
                                           bool isPremium, bool isManual) override;
    void TrackFarmPassNewRank(const std::string& seasonId, int rank) override;
    // The lottery game draws the new board from the settings' preset of its id; undrawn
    // before the settings are loaded.
    void RenewLotteryField(Lottery::Container& container) override;

    void PrincessWasSaved() override;
    void PortalStoneWasFount(ResourceType type) override;
};

}  // namespace Game
