#pragma once

// For the missions' tests: a fresh process in manual time with the scene layer, a save held in
// memory, settings authored in the test, mission templates registered in code, a test condition
// kind raised by hand, and mission services that record what the missions asked of the HUD,
// analytics, ads and the island.

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "missions/guidance/not_enough.h"
#include "missions/story/island_receiver.h"
#include "missions/story/mission_condition.h"
#include "missions/story/mission_services.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_test_support.h"
#include "platform/engine/vector3.h"
#include "platform/runtime/type_info.h"
#include "resources/resource_set.h"
#include "resources/resource_type.h"
#include "settings/game_settings_fwd.h"

namespace Game {
class GameSaveData;
class GameSessionActionScheduler;
class IslandMissionsSet;
class Mission;
class MissionsManager;
}  // namespace Game

namespace Game::Testing {

class RecordingProvider;
class RecordingServices;

// A condition whose progress the test sets; it counts its starts and stops.
class TestMissionCondition final : public MissionCondition {
public:
    void Raise(int value) { SetCurrentValue(value); }

    int initializes = 0;
    int deinitializes = 0;

protected:
    void OnInitialize() override;

    void OnDeInitialize() override;
};

RUNTIME_TYPE_NAME(TestMissionCondition, "Game.Testing.TestMissionCondition")

// A receiver of a test island with what the test sets.
class FakeIslandReceiver final : public IslandReceiver {
public:
    FakeIslandReceiver();
    ~FakeIslandReceiver() override;

    const std::string& Id() const override;

    const std::string& ProductId() const override;

    bool IsFull() const override;

    std::vector<ResourceSet> Price() const override;

    bool IsLocked() const override;

    std::string id;
    std::string productId;
    bool full = false;
    bool locked = false;
    std::vector<ResourceSet> price;
};

RUNTIME_TYPE_NAME(FakeIslandReceiver, "Game.Testing.FakeIslandReceiver")

class RecordingMissionServices final : public MissionServices {
public:
    RecordingMissionServices();
    ~RecordingMissionServices() override;

    // Every call as one line ("TrackMissionStartState 3 Level_003_Live").
    std::vector<std::string> calls;
    // The cards shown now, in the order they were added.
    std::vector<std::shared_ptr<TaskCardData>> cards;
    bool cameraFocusActive = false;
    bool gameSessionActions = false;
    bool rescuePrincessActive = false;
    bool reviewAllowed = false;
    // The island queue the missions' actions go to; none: they run as they are added.
    Engine::Ref<GameSessionActionScheduler> scheduler;
    int addedActions = 0;
    Engine::Ref<Engine::SceneObject> homeExit;
    std::optional<Engine::Vector3> visitIslandTutorialTarget;
    int offersSyncs = 0;
    bool uiLockedByTutorial = false;
    // An interstitial waits here until the test lets it end; none while ads are not deferred.
    bool deferInterstitials = false;
    std::function<void()> pendingInterstitial;
    // The running live event's lottery resource; none while no event runs.
    std::optional<ResourceType> lotteryResource;

    std::optional<ResourceType> ActiveEventLotteryResource() override;

    // The intro levels and the cut scenes: the intro card set up last, the start logo's transit
    // callback (the test runs it as the logo's scene would start to load), the worker a house
    // employs.
    std::optional<TaskCardIntroData> introCard;
    std::function<void()> startLogoTransit;
    std::shared_ptr<HouseWorker> houseWorker;

    void InitializeIntroTaskCard(const TaskCardIntroData& data) override;

    void ShowIntroTaskCard(float delay) override;

    void PlayFeedback(const std::string& name) override;

    void TrackIntroBoatUse() override;

    void ShowStartLogoScreen(std::function<void()> transit) override;

    void RestartLevel(const GameSessionParameters& parameters) override;

    std::shared_ptr<HouseWorker> FindHouseWorker(Engine::SceneObject&) override;

    // The not-enough guidance: what it opened, and the answers the test gives.
    bool gameSession = true;
    bool purchasesEnabled = true;
    bool recommendFastTravel = false;
    std::optional<ActiveGameEventInfo> activeEvent;
    std::map<ResourcesHintScreenHintType, Engine::Ref<Engine::SceneObject>> hintTargets;
    Engine::Ref<IslandReceiver> factoryLockReceiver;
    Engine::Ref<Engine::SceneObject> fastTravelButton;
    std::optional<ResourcesHintRequest> hintRequest;
    std::function<void(ResourcesHintScreenHintType)> closeHintScreen;
    std::function<void(bool)> closeInfoScreen;
    std::optional<SettingsRecords::QuestMissionDescriptor> infoScreenQuest;
    std::map<std::string, bool> ownersInPriority;

    void ShowMessage(const std::string& key, float seconds) override;

    bool HasGameSession() override;

    void ShowStore(const std::string& source, ActionInitiator, const StoreSnapData& data) override;

    bool PurchasesEnabled() override;

    void ShowResourcesHintScreen(const ResourcesHintRequest& request,
                                 std::function<void(ResourcesHintScreenHintType)> closed) override;

    bool RecommendFastTravelInsteadShip() override;

    void ShowHarbourResourceInfoScreen(std::function<void(bool)> closed) override;

    void ShowQuestInfoScreen(const std::string& titleKey, const std::string&,
                             const std::optional<SettingsRecords::QuestMissionDescriptor>& quest,
                             std::function<void(bool)> closed) override;

    void FocusOnAdditionalTaskCard() override;

    // The island's plots and farms as a test sets them; the callbacks of the live watches by
    // what they watch ("grow <resource>", "farm <animal>"), each ended when its watch goes.
    WorldWatch WatchGrowPlotsPlanted(ResourceType resource, std::function<void()> planted) override;

    bool HasGrowPlotWaitingForSeed(ResourceType) override;

    Engine::Transform* NearestGrowPlotWaitingForSeed(ResourceType, const Engine::Vector3&) override;

    WorldWatch WatchProcessingFarmIterations(AIAnimalType type,
                                             std::function<void()> started) override;

    Engine::Transform* NearestProcessingFarm(AIAnimalType) override;

    // The nearest diggable hole: `hole`, watched as "hole" while there is one.
    HoleWatch WatchNearestDiggableHole(std::function<void()> dug) override;

    Engine::Transform* UnlockedQuarry(ResourceType resource) override;

    Engine::Transform* NearestSpecialFishingPlace() override;

    // Shells, the boat, fishing places and tree plots as the test sets them; the boarding watch
    // is "boat", the watch on the tree of `growingTree` "tree"; the last questions' arguments.
    Engine::Transform* NearestShellSpawnPoint() override;

    Engine::Transform* PlayerBoatSpawnPoint() override;

    bool IsPlayerOnBoat() override;

    WorldWatch WatchPlayerGotOnBoat(std::function<void()> gotOn) override;

    Engine::Transform* FishingPlaceEnabledOnAwake() override;

    Engine::Transform* NearestFishingPlace(std::span<const ResourceType> resources) override;

    TargetWatch WatchGrowingTree(ResourceType resource, Engine::Transform* defaultTarget,
                                 std::function<void()> collected) override;

    // The enemy zone's set as the test sets it: its gate, and its standing building watched as
    // "enemy" (none: the island has no such set; a null target: no building stands).
    Engine::Transform* EnemyZoneGate(const std::string&) override;

    std::optional<TargetWatch> WatchStandingEnemyBuilding(const std::string&,
                                                          std::function<void()> killed) override;

    Engine::Transform* enemyZoneGate = nullptr;
    std::optional<Engine::Transform*> enemyBuilding;

    Engine::Transform* shellSpawnPoint = nullptr;
    Engine::Transform* boatSpawnPoint = nullptr;
    bool playerOnBoat = false;
    Engine::Transform* fishingPlaceEnabledOnAwake = nullptr;
    Engine::Transform* fishingPlace = nullptr;
    std::vector<ResourceType> fishAskedFor;
    Engine::Transform* growingTree = nullptr;
    std::pair<ResourceType, Engine::Transform*> treeAskedFor{ResourceType::None, nullptr};

    // The live watches of `what`.
    std::ptrdiff_t LiveWatches(const std::string& what) const;

    Engine::Transform* hole = nullptr;
    int holeQueries = 0;
    ResourceType quarryResource = ResourceType::None;
    Engine::Transform* quarry = nullptr;
    Engine::Transform* specialFishingPlace = nullptr;

    Engine::Transform* WorkersHandlerOfHouse(const std::string& houseId) override;

    std::string workersHouse;
    Engine::Transform* workersHandler = nullptr;

    // Calls every live watch of `what`.
    void RaiseWatches(const std::string& what);

    bool growPlotWaiting = true;
    Engine::Transform* growPlot = nullptr;
    Engine::Transform* processingFarm = nullptr;
    std::vector<std::pair<std::string, std::weak_ptr<std::function<void()>>>> watches;

    WorldWatch Watch(std::string what, std::function<void()> callback);

    void OpenUpgradeScreen(const std::string& id, UpgradeType type,
                           std::function<void()> closed) override;

    void ShowActiveGameEventHint() override;

    std::optional<ActiveGameEventInfo> ActiveGameEvent() override;

    Engine::Transform* FindHintTarget(ResourcesHintScreenHintType hint, ResourceType,
                                      const std::string&) override;

    IslandReceiver* FactoryLockReceiver(ResourceType) override;

    Engine::UI::RectTransform* GameSessionCanvas(GameSessionCanvasKind kind) override;

    // Quests: the open quest screen and dialog wait here until the test closes them.
    std::function<void(bool)> closeQuestScreen;
    std::function<void()> closeDialog;
    std::vector<std::string> dialogKeys;

    void TrackQuestStartState(int questNumber, const std::string& trackingId) override;

    void TrackCancelQuest(const std::string& questId) override;

    void ShowQuestScreen(const SettingsRecords::QuestMissionDescriptor& quest,
                         const std::string& owner, std::function<void(bool)> closed) override;

    void ShowDialog(std::vector<StartReverieMessage> lines, std::function<void()> closed) override;

    bool IsQuestOwnerInPriority(const std::string& owner) override;

    void AddTaskCardData(const std::shared_ptr<TaskCardData>& data, bool start) override;

    void RemoveTaskCardData(TaskCardType type, const std::string& missionId) override;

    void InitializeLevelTracking(int levelNumber) override;

    void TrackLevelStart(const std::string& trackingId) override;

    void TrackMissionStartState(int levelNumber, const std::string& trackingId) override;

    void TrackLevelComplete(int score, const std::string& trackingId) override;

    void TrackSessionStartState(int missionIndex, const std::string& missionId) override;

    bool IsReviewRequestAllowed() override;

    void TryRequestReview() override;

    void ShowInterstitial(const std::string& placement, std::function<void()> done) override;

    void AddGameSessionAction(std::shared_ptr<GameSessionAction> action) override;

    bool CanAddGameSessionAction(const GameSessionAction& action) override;

    void LockUIByTutorial(bool locked) override;

    Engine::Transform* HomeRoomSetExitPoint() override;

    std::optional<Engine::Vector3> VisitEventIslandTutorialTarget() override;

    // Counts the shows that finished (the last step of a mission's show).
    void SyncOffersForCurrentMission() override;

    // "SetForceCreateOffer <type>".
    void SetForceCreateOffer(OfferResourceType type) override;

    bool IsCameraFocusActive() override;

    bool HasGameSessionActions() override;

    bool HasActiveRescuePrincessMission() override;

    // The princess rescue's enemies asked for, by type name, and the falls of those made (none
    // is made while `makesRescueEnemies` is off); the quarry tutorial's island view.
    bool makesRescueEnemies = false;
    std::vector<std::string> rescueEnemies;
    std::vector<std::function<void()>> rescueEnemyKills;
    std::shared_ptr<QuarryTutorialObjects> quarryTutorialObjects;

    bool MakeRescuePrincessEnemy(AIEnemyType type, const Engine::Vector3&,
                                 const Engine::Quaternion&, std::function<void()> killed) override;

    std::shared_ptr<QuarryTutorialObjects>
    MakeQuarryTutorialObjects(const Engine::Ref<Engine::SceneObject>&,
                              const Engine::Ref<Engine::SceneObject>&,
                              const Engine::Ref<Engine::SceneObject>&) override;

    // The calls that start with `prefix`.
    std::vector<std::string> CallsStartingWith(const std::string& prefix) const;

private:
    void Record(std::string call);
};

class MissionsTest : public ::testing::Test, public Engine::Testing::SceneTest {
protected:
    MissionsTest();

    ~MissionsTest() override;

    // The next run of the game in the same save: the process reset, the save kept.
    void Restart();

    // Settings whose missions section is `missionSettings` (a JSON object's members).
    static void InstallMissionSettings(const std::string& missionSettings);

    // A template "Missions/<level>/<id>": a mission with a test condition of `target`.
    static void RegisterTemplate(const std::string& level, const std::string& id, int target = 3,
                                 const std::string& missionFields = "{}");

    static void RegisterTemplateText(const std::string& level, const std::string& id,
                                     const std::string& text);

    // A template "Missions/<level>/<id>": a mission with `missionFields` and a condition of
    // `conditionType` with `conditionFields`.
    static void RegisterConditionTemplate(const std::string& level, const std::string& id,
                                          const std::string& conditionType,
                                          const std::string& conditionFields,
                                          const std::string& missionFields = "{}");

    // The mission `id` of level "Level" made from a condition template (as above), bound to its
    // island link when the scene has an island, and started; kept as `conditionMission`.
    MissionCondition& StartConditionMission(const std::string& id, const std::string& conditionType,
                                            const std::string& conditionFields,
                                            const std::string& missionFields = "{}");

    // One case of a condition kind's table: the save before the mission starts, the value at the
    // start, a change of the save, the value after it. The condition is performed after the
    // change exactly when that value reaches its target, or when the case's name ends with
    // "at once".
    struct SaveCase {
        const char* name;
        const char* type;
        const char* fields;
        const char* missionFields;
        std::function<void(GameSaveData&)> before;
        int atStart;
        std::function<void(GameSaveData&)> change;
        int after;
    };

    // Each case in a new save of its own under `settings` (a JSON object of settings sections),
    // its mission "<prefix><n>" started and destroyed again.
    void RunSaveCases(std::span<const SaveCase> cases, const std::string& settings,
                      const std::string& prefix);

    // One change of a player's resource (a gain, or a spend when negative) with its placement,
    // and the condition's value after it.
    struct ResourceStep {
        const char* what;
        ResourceType type;
        int change;
        const char* placement;
        int expected;
    };

    // Makes each change in turn and checks the value (and `alsoCheck`) after it.
    void ExpectResourceSteps(const MissionCondition& condition, std::span<const ResourceStep> steps,
                             const std::function<void(const ResourceStep&)>& alsoCheck = {});

    // `condition` points at `target`, also when asked again, keeping one watch of `what`, and
    // lets go of that watch once it fires.
    void ExpectWatchedTarget(MissionCondition& condition, Engine::Transform* defaultTarget,
                             Engine::Transform* target, const std::string& what);

    // The started condition's mission stopped and destroyed.
    void DestroyConditionMission();

    // An island set (for level `level`) with a link per id; each link shows one preview, one
    // interactable, one unlocked and one mission object, named "<id>.<list>".
    Engine::Ref<IslandMissionsSet> AddIsland(const std::string& level,
                                             const std::vector<std::string>& linkIds);

    // The island's object "<name>" is active.
    bool IsShown(const std::string& name) const;

    // A receiver on its own object under the island, added to the island's list.
    static Engine::Ref<FakeIslandReceiver> AddReceiver(IslandMissionsSet& set, std::string id,
                                                       std::string productId,
                                                       std::vector<ResourceSet> price = {});

    static Engine::Ref<MissionsManager> AddManager();

    // The condition of the live mission.
    TestMissionCondition& LiveCondition(const MissionsManager& manager);

    // The card of the live mission claims its reward.
    void ClaimReward();

    std::shared_ptr<RecordingMissionServices> services;
    std::shared_ptr<RecordingServices> saveServices;
    std::shared_ptr<RecordingProvider> provider;
    std::shared_ptr<GameSaveData> save;
    Engine::Ref<Mission> conditionMission;
    // The island's link objects by name.
    std::map<std::string, Engine::Ref<Engine::SceneObject>> objects;

private:
    void Begin();
};

}  // namespace Game::Testing
