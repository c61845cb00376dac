#pragma once

// The missions' services of the island game. The task cards go to the HUD's task-card panel
// (TaskCardsHandler; nothing while no HUD is loaded). A card that claims its reward by itself
// still does so here too, once it turns performed, after the delay its card takes to show that
// (on a main-thread timer, never inside the change that performed it), so that the island keeps
// its pace; the HUD card's own later claim then finds the task gone. A dialog opens the story
// dialog screen.
//
// The rest goes to the island's own objects: the session (its queue, tween id, running state and
// HUD buttons), the game camera's focus, the alerts, the interstitial and the review prompt, the
// upgrade screens, the world offers, the quest screens (QuestScreenView, QuestInfoScreen), the
// quest container's receiver and the pickups of a quest reward.
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "missions/story/mission_services.h"
#include "missions/story/task_card_data.h"
#include "settings/game_settings_fwd.h"

namespace Game {

class IslandMissionServices : public MissionServices {
public:
    // The feedback library's records by name (island_feedbacks.cc); an unknown name plays
    // nothing.
    void PlayFeedback(const std::string& name) override;

    // The tutorial layer's lock over the HUD.
    void LockUIByTutorial(bool locked) override;

    IslandMissionServices();
    IslandMissionServices(const IslandMissionServices&) = delete;
    IslandMissionServices& operator=(const IslandMissionServices&) = delete;
    ~IslandMissionServices() override;

    // The HUD's task-card panel.
    void AddTaskCardData(const std::shared_ptr<TaskCardData>& data, bool start) override;
    void RemoveTaskCardData(TaskCardType type, const std::string& missionId) override;
    bool HasTaskCards() const override;
    void ShowTaskCards() override;
    void HideTaskCards() override;
    void FocusOnAdditionalTaskCard() override;
    void InitializeIntroTaskCard(const TaskCardIntroData& data) override;
    void ShowIntroTaskCard(float delay) override;

    // The game manager's live-events controller's running event (island_game_events_controller.cc).
    std::optional<ResourceType> ActiveEventLotteryResource() override;
    std::optional<ActiveGameEventInfo> ActiveGameEvent() override;
    // The event's settings name its answer: its info screen, its pass (the mega pass in a triple
    // pass) or its quests, opened as the player's own opening.
    void ShowActiveGameEventHint() override;

    // The story dialog with the lines and no delay; `closed` once it closes.
    void ShowDialog(std::vector<StartReverieMessage> lines, std::function<void()> closed) override;

    // The worker of the settlement house on `house`: its place and its bag in the save, under
    // the worker's entity id; none when the object holds no house.
    std::shared_ptr<HouseWorker> FindHouseWorker(Engine::SceneObject& house) override;

    // The world objects the missions' catalogue does not list, found in the loaded scenes
    // (island_world_queries.h).
    Engine::Transform* FindHintTarget(ResourcesHintScreenHintType hint, ResourceType resource,
                                      const std::string& id) override;
    Engine::Transform* WorkersHandlerOfHouse(const std::string& houseId) override;
    IslandReceiver* FactoryLockReceiver(ResourceType resource) override;
    // The save's answer (RescuePrincessMissionSet::HasActiveMission).
    bool HasActiveRescuePrincessMission() override;
    // The quarry tutorial drives the island's own quarry, worker, storehouse and conveyor
    // (IslandQuarryTutorialObjects::Create).
    std::shared_ptr<QuarryTutorialObjects>
    MakeQuarryTutorialObjects(const Engine::Ref<Engine::SceneObject>& quarryStorehouse,
                              const Engine::Ref<Engine::SceneObject>& quarry,
                              const Engine::Ref<Engine::SceneObject>& transporter) override;
    WorldWatch WatchGrowPlotsPlanted(ResourceType resource, std::function<void()> planted) override;
    bool HasGrowPlotWaitingForSeed(ResourceType resource) override;
    Engine::Transform* NearestGrowPlotWaitingForSeed(ResourceType resource,
                                                     const Engine::Vector3& from) override;
    WorldWatch WatchProcessingFarmIterations(AIAnimalType type,
                                             std::function<void()> started) override;
    Engine::Transform* NearestProcessingFarm(AIAnimalType type) override;
    HoleWatch WatchNearestDiggableHole(std::function<void()> dug) override;
    Engine::Transform* UnlockedQuarry(ResourceType resource) override;
    Engine::Transform* NearestSpecialFishingPlace() override;
    Engine::Transform* NearestShellSpawnPoint() override;
    Engine::Transform* PlayerBoatSpawnPoint() override;
    bool IsPlayerOnBoat() override;
    WorldWatch WatchPlayerGotOnBoat(std::function<void()> gotOn) override;
    Engine::Transform* FishingPlaceEnabledOnAwake() override;
    Engine::Transform* NearestFishingPlace(std::span<const ResourceType> resources) override;
    TargetWatch WatchGrowingTree(ResourceType resource, Engine::Transform* defaultTarget,
                                 std::function<void()> collected) override;
    Engine::Transform* EnemyZoneGate(const std::string& zoneId) override;
    std::optional<TargetWatch> WatchStandingEnemyBuilding(const std::string& zoneId,
                                                          std::function<void()> killed) override;
    // The level root's quest givers of this visit; none while no level is loaded.
    bool IsQuestOwnerInPriority(const std::string& owner) override;
    // The world offers' forced type (OfferResource::SetForceCreateOffer) and an upgrade offer
    // made (OfferResource::CreateUpgradeOffer).
    void SetForceCreateOffer(OfferResourceType type) override;
    // The remote-offers settings' delay (island_mission_offers.cc).
    void SyncOffersForCurrentMission() override;
    void CreateUpgradeOffer(OfferResourceType type, UpgradeType upgradeType,
                            const Engine::Vector3& position, const std::string& placement) override;

    // The island session: whether there is one and runs, its queued actions, its tween id, the
    // fast-travel tip, and the HUD buttons conditions point at (the hero button, and the
    // fast-travel button once its click tutorial was completed; the ability and live-event
    // buttons are not built, so none).
    bool HasGameSession() override;
    bool IsGameSessionRunningOrAbsent() override;
    bool HasGameSessionActions() override;
    void* GameSessionTweenId() override;
    void ShowFastTravelMapTip() override;
    Engine::UI::RectTransform* GameSessionCanvas(GameSessionCanvasKind kind) override;
    // The game camera runs a focus action.
    bool IsCameraFocusActive() override;

    // The alert of a localization key (the alerts service; nothing without one), the
    // interstitial of the ads service (`done` at once without one) and the review prompt.
    void ShowMessage(const std::string& key, float seconds) override;
    // The island session's store, at the container when one is named, else at the section.
    void ShowStore(const std::string& source, ActionInitiator initiator,
                   const StoreSnapData& data) override;
    // The publisher's purchases switch, as the offer traders read it.
    bool PurchasesEnabled() override;
    void ShowInterstitial(const std::string& placement, std::function<void()> done) override;
    bool IsReviewRequestAllowed() override;
    void TryRequestReview() override;

    // The upgrade screens: the home's panel, and a building's with its shade.
    void OpenHomeUpgradeScreen() override;
    Engine::Transform* HomeRoomSetExitPoint() override;
    Engine::Transform* EventIslandGateOf(const std::string& eventId) override;
    // The point of the queued visit-island tutorial, while one is queued.
    std::optional<Engine::Vector3> VisitEventIslandTutorialTarget() override;
    void OpenUpgradeScreen(const std::string& id, UpgradeType type,
                           std::function<void()> closed) override;

    // The quest screen and the quest info popup, opened from their scenes; a screen that fails
    // to open answers "declined" and "no focus".
    bool IsQuestScreenOpen() override;
    void ShowQuestScreen(const SettingsRecords::QuestMissionDescriptor& quest,
                         const std::string& owner, std::function<void(bool)> closed) override;
    void ShowQuestInfoScreen(const std::string& titleKey, const std::string& descriptionKey,
                             const std::optional<SettingsRecords::QuestMissionDescriptor>& quest,
                             std::function<void(bool focusOnQuest)> closed) override;
    // The where-to-get screen (ResourcesHintScreen) with the request; `closed` hears the card
    // the player chose, None when none.
    void ShowResourcesHintScreen(const ResourcesHintRequest& request,
                                 std::function<void(ResourcesHintScreenHintType)> closed) override;
    // ResourcesHintScreen::RecomendFastTravelInsteadShip.
    bool RecommendFastTravelInsteadShip() override;
    // The harbour hint (HarbourResourceInfoScreen); `closed` hears whether the player asked for
    // the way there.
    void ShowHarbourResourceInfoScreen(std::function<void(bool focusOn)> closed) override;
    // The reward's resources dropped as pickups already credited (the save holds them), set by
    // set at the position, on the loaded level; nothing without a level.
    void ShowCreditedQuestReward(const Engine::Vector3& position,
                                 const SettingsRecords::QuestReward& reward) override;
    // The camera tour over the waiting quest givers, queued.
    void QueueShowAvailableQuestsAction() override;
    // A receiver zone on `container` over the storage `storageId`, asking for `required`.
    void AttachQuestResourceReceiver(Engine::SceneObject& container, const std::string& storageId,
                                     const ResourceSet& required) override;

    // Analytics, through the catalogue (island_analytics_answers.cc).
    void TrackIntroBoatUse() override;
    void InitializeLevelTracking(int levelNumber) override;
    void TrackLevelStart(const std::string& trackingId) override;
    void TrackMissionStartState(int levelNumber, const std::string& trackingId) override;
    void TrackLevelStageStart(const std::string& trackingId, int stage) override;
    void TrackLevelComplete(int score, const std::string& trackingId) override;
    void TrackSessionStartState(int missionIndex, const std::string& missionId) override;
    void TrackQuestStartState(int questNumber, const std::string& trackingId) override;
    void TrackCancelQuest(const std::string& questId) override;
    // The version lock re-evaluates and shows or hides its screen; a failure is logged, never
    // thrown into the shown mission.
    void ClaimGameUpdateIfRequired() override;

private:
    class AutomaticClaim;

    std::vector<std::unique_ptr<AutomaticClaim>> _claims;
};

}  // namespace Game
