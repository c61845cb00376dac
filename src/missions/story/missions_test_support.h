#pragma once

// For the missions' tests: a fresh process in manual time with the scene layer, a save held in
// memory, settings authored in the test, mission templates registered in code, a test condition
// kind raised by hand, and mission services that record what the missions asked of the HUD,
// analytics, ads and the island.

#include <algorithm>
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

#include "game/play/game_session_action_scheduler.h"
#include "host/framework/loom_game_save_data.h"
#include "missions/guidance/not_enough.h"
#include "missions/scripts/house_worker.h"
#include "missions/story/island_missions_set.h"
#include "missions/story/mission_component_types.h"
#include "missions/story/mission_services.h"
#include "missions/story/missions_manager.h"
#include "platform/engine/component_types.h"
#include "platform/engine/prefab.h"
#include "platform/engine/scene_file.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_test_support.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/runtime/enum_traits.h"
#include "save/game_save_data.h"
#include "save/save_test_support.h"

namespace Game::Testing {

// A condition whose progress the test sets; it counts its starts and stops.
class TestMissionCondition final : public MissionCondition {
public:
    void Raise(int value) { SetCurrentValue(value); }

    int initializes = 0;
    int deinitializes = 0;

protected:
    void OnInitialize() override { ++initializes; }

    void OnDeInitialize() override { ++deinitializes; }
};

RUNTIME_TYPE_NAME(TestMissionCondition, "Game.Testing.TestMissionCondition")

// A receiver of a test island with what the test sets.
class FakeIslandReceiver final : public IslandReceiver {
public:
    const std::string& Id() const override { return id; }

    const std::string& ProductId() const override { return productId; }

    bool IsFull() const override { return full; }

    std::vector<ResourceSet> Price() const override { return price; }

    bool IsLocked() const override { return locked; }

    std::string id;
    std::string productId;
    bool full = false;
    bool locked = false;
    std::vector<ResourceSet> price;
};

RUNTIME_TYPE_NAME(FakeIslandReceiver, "Game.Testing.FakeIslandReceiver")

class RecordingMissionServices final : public MissionServices {
public:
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

    std::optional<ResourceType> ActiveEventLotteryResource() override { return lotteryResource; }

    // The intro levels and the cut scenes: the intro card set up last, the start logo's transit
    // callback (the test runs it as the logo's scene would start to load), the worker a house
    // employs.
    std::optional<TaskCardIntroData> introCard;
    std::function<void()> startLogoTransit;
    std::shared_ptr<HouseWorker> houseWorker;

    void InitializeIntroTaskCard(const TaskCardIntroData& data) override {
        introCard = data;
        Record("InitializeIntroTaskCard " + data.DescriptionKey);
    }

    void ShowIntroTaskCard(float delay) override {
        Record("ShowIntroTaskCard " + std::to_string(delay).substr(0, 3));
    }

    void PlayFeedback(const std::string& name) override { Record("PlayFeedback " + name); }

    void TrackIntroBoatUse() override { Record("TrackIntroBoatUse"); }

    void ShowStartLogoScreen(std::function<void()> transit) override {
        Record("ShowStartLogoScreen");
        startLogoTransit = std::move(transit);
    }

    void RestartLevel(const GameSession::Parameters& parameters) override {
        Record("RestartLevel " + std::to_string(static_cast<int>(parameters.EnemyLevelMode)) + " "
               + std::to_string(static_cast<int>(parameters.TransitionStyle))
               + (parameters.GoToLevelIfNotDownloaded ? " download" : ""));
    }

    std::shared_ptr<HouseWorker> FindHouseWorker(Engine::SceneObject&) override {
        return houseWorker;
    }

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
    std::optional<GameSettings::QuestMissionDescriptor> infoScreenQuest;
    std::map<std::string, bool> ownersInPriority;

    void ShowMessage(const std::string& key, float seconds) override {
        Record("ShowMessage " + key + " " + std::to_string(seconds).substr(0, 3));
    }

    bool HasGameSession() override { return gameSession; }

    void ShowStore(const std::string& source, ActionInitiator, const StoreSnapData& data) override {
        Record("ShowStore " + source + " " + std::to_string(static_cast<int>(data.Section)) + " "
               + data.ContainerId + " " + std::to_string(data.RequiredAmount));
    }

    bool PurchasesEnabled() override { return purchasesEnabled; }

    void ShowResourcesHintScreen(const ResourcesHintRequest& request,
                                 std::function<void(ResourcesHintScreenHintType)> closed) override {
        Record(std::string("ShowResourcesHintScreen") + (request.ShowStore ? " store" : ""));
        hintRequest = request;
        closeHintScreen = std::move(closed);
    }

    bool RecommendFastTravelInsteadShip() override { return recommendFastTravel; }

    void ShowHarbourResourceInfoScreen(std::function<void(bool)> closed) override {
        Record("ShowHarbourResourceInfoScreen");
        closeInfoScreen = std::move(closed);
    }

    void ShowQuestInfoScreen(const std::string& titleKey, const std::string&,
                             const std::optional<GameSettings::QuestMissionDescriptor>& quest,
                             std::function<void(bool)> closed) override {
        Record("ShowQuestInfoScreen " + titleKey + " " + (quest ? quest->Id() : "none"));
        infoScreenQuest = quest;
        closeInfoScreen = std::move(closed);
    }

    void FocusOnAdditionalTaskCard() override { Record("FocusOnAdditionalTaskCard"); }

    // The island's plots and farms as a test sets them; the callbacks of the live watches by
    // what they watch ("grow <resource>", "farm <animal>"), each ended when its watch goes.
    WorldWatch WatchGrowPlotsPlanted(ResourceType resource,
                                     std::function<void()> planted) override {
        return Watch("grow " + std::to_string(static_cast<int>(resource)), std::move(planted));
    }

    bool HasGrowPlotWaitingForSeed(ResourceType) override { return growPlotWaiting; }

    Engine::Transform* NearestGrowPlotWaitingForSeed(ResourceType,
                                                     const Engine::Vector3&) override {
        return growPlot;
    }

    WorldWatch WatchProcessingFarmIterations(AIAnimalType type,
                                             std::function<void()> started) override {
        return Watch("farm " + std::to_string(static_cast<int>(type)), std::move(started));
    }

    Engine::Transform* NearestProcessingFarm(AIAnimalType) override { return processingFarm; }

    // The nearest diggable hole: `hole`, watched as "hole" while there is one.
    HoleWatch WatchNearestDiggableHole(std::function<void()> dug) override {
        ++holeQueries;
        return hole != nullptr ? HoleWatch{hole, Watch("hole", std::move(dug))} : HoleWatch{};
    }

    Engine::Transform* UnlockedQuarry(ResourceType resource) override {
        return resource == quarryResource ? quarry : nullptr;
    }

    Engine::Transform* NearestSpecialFishingPlace() override { return specialFishingPlace; }

    // Shells, the boat, fishing places and tree plots as the test sets them; the boarding watch
    // is "boat", the watch on the tree of `growingTree` "tree"; the last questions' arguments.
    Engine::Transform* NearestShellSpawnPoint() override { return shellSpawnPoint; }

    Engine::Transform* PlayerBoatSpawnPoint() override { return boatSpawnPoint; }

    bool IsPlayerOnBoat() override { return playerOnBoat; }

    WorldWatch WatchPlayerGotOnBoat(std::function<void()> gotOn) override {
        return boatSpawnPoint != nullptr ? Watch("boat", std::move(gotOn)) : nullptr;
    }

    Engine::Transform* FishingPlaceEnabledOnAwake() override { return fishingPlaceEnabledOnAwake; }

    Engine::Transform* NearestFishingPlace(std::span<const ResourceType> resources) override {
        fishAskedFor.assign(resources.begin(), resources.end());
        return fishingPlace;
    }

    TargetWatch WatchGrowingTree(ResourceType resource, Engine::Transform* defaultTarget,
                                 std::function<void()> collected) override {
        treeAskedFor = {resource, defaultTarget};
        return growingTree != nullptr
                   ? TargetWatch{growingTree, Watch("tree", std::move(collected))}
                   : TargetWatch{};
    }

    // The enemy zone's set as the test sets it: its gate, and its standing building watched as
    // "enemy" (none: the island has no such set; a null target: no building stands).
    Engine::Transform* EnemyZoneGate(const std::string&) override { return enemyZoneGate; }

    std::optional<TargetWatch> WatchStandingEnemyBuilding(const std::string&,
                                                          std::function<void()> killed) override {
        if (!enemyBuilding) {
            return std::nullopt;
        }
        return *enemyBuilding != nullptr
                   ? TargetWatch{*enemyBuilding, Watch("enemy", std::move(killed))}
                   : TargetWatch{};
    }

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
    std::ptrdiff_t LiveWatches(const std::string& what) const {
        return std::ranges::count_if(watches, [&what](const auto& watch) {
            return watch.first == what && !watch.second.expired();
        });
    }

    Engine::Transform* hole = nullptr;
    int holeQueries = 0;
    ResourceType quarryResource = ResourceType::None;
    Engine::Transform* quarry = nullptr;
    Engine::Transform* specialFishingPlace = nullptr;

    Engine::Transform* WorkersHandlerOfHouse(const std::string& houseId) override {
        return houseId == workersHouse ? workersHandler : nullptr;
    }

    std::string workersHouse;
    Engine::Transform* workersHandler = nullptr;

    // Calls every live watch of `what`.
    void RaiseWatches(const std::string& what) {
        for (const auto& [key, watch] : std::vector(watches)) {
            if (const auto callback = watch.lock(); callback && key == what) {
                (*callback)();
            }
        }
    }

    bool growPlotWaiting = true;
    Engine::Transform* growPlot = nullptr;
    Engine::Transform* processingFarm = nullptr;
    std::vector<std::pair<std::string, std::weak_ptr<std::function<void()>>>> watches;

    WorldWatch Watch(std::string what, std::function<void()> callback) {
        auto watch = std::make_shared<std::function<void()>>(std::move(callback));
        watches.emplace_back(std::move(what), watch);
        return watch;
    }

    void OpenUpgradeScreen(const std::string& id, UpgradeType type,
                           std::function<void()> closed) override {
        Record("OpenUpgradeScreen " + id + " " + std::to_string(static_cast<int>(type)));
        closed();
    }

    void ShowActiveGameEventHint() override { Record("ShowActiveGameEventHint"); }

    std::optional<ActiveGameEventInfo> ActiveGameEvent() override { return activeEvent; }

    Engine::Transform* FindHintTarget(ResourcesHintScreenHintType hint, ResourceType,
                                      const std::string&) override {
        const auto found = hintTargets.find(hint);
        return found != hintTargets.end() && found->second ? &found->second->Transform() : nullptr;
    }

    IslandReceiver* FactoryLockReceiver(ResourceType) override { return factoryLockReceiver.Get(); }

    Engine::UI::RectTransform* GameSessionCanvas(GameSessionCanvasKind kind) override {
        if (kind != GameSessionCanvasKind::FastTravelButton || !fastTravelButton) {
            return nullptr;
        }
        return fastTravelButton->GetComponent<Engine::UI::RectTransform>().Get();
    }

    // Quests: the open quest screen and dialog wait here until the test closes them.
    std::function<void(bool)> closeQuestScreen;
    std::function<void()> closeDialog;
    std::vector<std::string> dialogKeys;

    void TrackQuestStartState(int questNumber, const std::string& trackingId) override {
        Record("TrackQuestStartState " + std::to_string(questNumber) + " " + trackingId);
    }

    void TrackCancelQuest(const std::string& questId) override {
        Record("TrackCancelQuest " + questId);
    }

    void ShowQuestScreen(const GameSettings::QuestMissionDescriptor& quest,
                         const std::string& owner, std::function<void(bool)> closed) override {
        Record("ShowQuestScreen " + quest.Id() + " " + owner);
        closeQuestScreen = std::move(closed);
    }

    void ShowDialog(std::vector<StartReverieMessage> lines, std::function<void()> closed) override {
        for (const auto& line : lines) {
            dialogKeys.push_back(line.Text());
        }
        closeDialog = std::move(closed);
    }

    bool IsQuestOwnerInPriority(const std::string& owner) override {
        const auto found = ownersInPriority.find(owner);
        return found != ownersInPriority.end() && found->second;
    }

    void AddTaskCardData(const std::shared_ptr<TaskCardData>& data, bool start) override {
        cards.push_back(data);
        Record("AddTaskCardData " + data->MissionId + (start ? " started" : ""));
    }

    void RemoveTaskCardData(TaskCardType type, const std::string& missionId) override {
        std::erase_if(cards, [&](const auto& card) {
            return card->Type == type && card->MissionId == missionId;
        });
        Record("RemoveTaskCardData " + missionId);
    }

    void InitializeLevelTracking(int levelNumber) override {
        Record("InitializeLevelTracking " + std::to_string(levelNumber));
    }

    void TrackLevelStart(const std::string& trackingId) override {
        Record("TrackLevelStart " + trackingId);
    }

    void TrackMissionStartState(int levelNumber, const std::string& trackingId) override {
        Record("TrackMissionStartState " + std::to_string(levelNumber) + " " + trackingId);
    }

    void TrackLevelComplete(int score, const std::string& trackingId) override {
        Record("TrackLevelComplete " + std::to_string(score) + " " + trackingId);
    }

    void TrackSessionStartState(int missionIndex, const std::string& missionId) override {
        Record("TrackSessionStartState " + std::to_string(missionIndex) + " " + missionId);
    }

    bool IsReviewRequestAllowed() override { return reviewAllowed; }

    void TryRequestReview() override { Record("TryRequestReview"); }

    void ShowInterstitial(const std::string& placement, std::function<void()> done) override {
        Record("ShowInterstitial " + placement);
        if (deferInterstitials) {
            pendingInterstitial = std::move(done);
        } else {
            done();
        }
    }

    void AddGameSessionAction(std::shared_ptr<GameSessionAction> action) override {
        ++addedActions;
        if (scheduler) {
            scheduler->AddAction(std::move(action));
        } else {
            action->Execute();
        }
    }

    bool CanAddGameSessionAction(const GameSessionAction& action) override {
        return !scheduler || scheduler->CanAddAction(action);
    }

    void LockUIByTutorial(bool locked) override { uiLockedByTutorial = locked; }

    Engine::Transform* HomeRoomSetExitPoint() override {
        return homeExit ? &homeExit->Transform() : nullptr;
    }

    std::optional<Engine::Vector3> VisitEventIslandTutorialTarget() override {
        return visitIslandTutorialTarget;
    }

    // Counts the shows that finished (the last step of a mission's show).
    void SyncOffersForCurrentMission() override { ++offersSyncs; }

    bool IsCameraFocusActive() override { return cameraFocusActive; }

    bool HasGameSessionActions() override { return gameSessionActions; }

    bool HasActiveRescuePrincessMission() override { return rescuePrincessActive; }

    // The princess rescue's enemies asked for, by type name, and the falls of those made (none
    // is made while `makesRescueEnemies` is off); the quarry tutorial's island view.
    bool makesRescueEnemies = false;
    std::vector<std::string> rescueEnemies;
    std::vector<std::function<void()>> rescueEnemyKills;
    std::shared_ptr<QuarryTutorialObjects> quarryTutorialObjects;

    bool MakeRescuePrincessEnemy(AIEnemyType type, const Engine::Vector3&,
                                 const Engine::Quaternion&, std::function<void()> killed) override {
        rescueEnemies.push_back(std::string(Runtime::EnumName(type)));
        if (makesRescueEnemies) {
            rescueEnemyKills.push_back(std::move(killed));
        }
        return makesRescueEnemies;
    }

    std::shared_ptr<QuarryTutorialObjects>
    MakeQuarryTutorialObjects(const Engine::Ref<Engine::SceneObject>&,
                              const Engine::Ref<Engine::SceneObject>&,
                              const Engine::Ref<Engine::SceneObject>&) override {
        return quarryTutorialObjects;
    }

    // The calls that start with `prefix`.
    std::vector<std::string> CallsStartingWith(const std::string& prefix) const {
        std::vector<std::string> found;
        for (const auto& call : calls) {
            if (call.starts_with(prefix)) {
                found.push_back(call);
            }
        }
        return found;
    }

private:
    void Record(std::string call) { calls.push_back(std::move(call)); }
};

class MissionsTest : public ::testing::Test, public Engine::Testing::SceneTest {
protected:
    MissionsTest() { Begin(); }

    ~MissionsTest() override {
        Restart();
        MissionServices::SetCurrent(nullptr);
        GameSaveServices::SetCurrent(nullptr);
    }

    // The next run of the game in the same save: the process reset, the save kept.
    void Restart() {
        Engine::Testing::SceneTest::Restart();
        Begin();
    }

    // Settings whose missions section is `missionSettings` (a JSON object's members).
    static void InstallMissionSettings(const std::string& missionSettings) {
        InstallSettings(R"({"_missionSettings": {)" + missionSettings + "}}");
    }

    // A template "Missions/<level>/<id>": a mission with a test condition of `target`.
    static void RegisterTemplate(const std::string& level, const std::string& id, int target = 3,
                                 const std::string& missionFields = "{}") {
        RegisterTemplateText(level, id,
                             R"({"objects": [{"id": 1, "name": "Template", "components": [
                                 {"id": 2, "type": "Game.Mission", "fields": )"
                                 + missionFields + R"(},
                                 {"id": 3, "type": "Game.Testing.TestMissionCondition",
                                  "fields": {"_targetValue": )"
                                 + std::to_string(target) + "}}]}]}");
    }

    static void RegisterTemplateText(const std::string& level, const std::string& id,
                                     const std::string& text) {
        const std::string path = "Missions/" + level + "/" + id;
        Engine::Prefab::Register(
            path, std::make_shared<const Engine::Prefab>(Engine::SceneFile::Parse(path, text)));
    }

    // A template "Missions/<level>/<id>": a mission with `missionFields` and a condition of
    // `conditionType` with `conditionFields`.
    static void RegisterConditionTemplate(const std::string& level, const std::string& id,
                                          const std::string& conditionType,
                                          const std::string& conditionFields,
                                          const std::string& missionFields = "{}") {
        RegisterTemplateText(level, id,
                             R"({"objects": [{"id": 1, "name": "Template", "components": [
                                 {"id": 2, "type": "Game.Mission", "fields": )"
                                 + missionFields + R"(},
                                 {"id": 3, "type": ")"
                                 + conditionType + R"(", "fields": )" + conditionFields + "}]}]}");
    }

    // The mission `id` of level "Level" made from a condition template (as above), bound to its
    // island link when the scene has an island, and started; kept as `conditionMission`.
    MissionCondition& StartConditionMission(const std::string& id, const std::string& conditionType,
                                            const std::string& conditionFields,
                                            const std::string& missionFields = "{}") {
        RegisterConditionTemplate("Level", id, conditionType, conditionFields, missionFields);
        conditionMission = Mission::Create("Level", id, nullptr);
        EXPECT_TRUE(conditionMission);
        conditionMission->UpdateLink();
        conditionMission->StartMission(false, false);
        return *conditionMission->Condition();
    }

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
                      const std::string& prefix) {
        int index = 0;
        for (const SaveCase& c : cases) {
            SCOPED_TRACE(c.name);
            InstallSettings(settings);  // each case runs in a new process
            c.before(*save);
            MissionCondition& condition = StartConditionMission(prefix + std::to_string(++index),
                                                                c.type, c.fields, c.missionFields);
            EXPECT_EQ(condition.CurrentValue(), c.atStart);
            c.change(*save);
            EXPECT_EQ(condition.CurrentValue(), c.after);
            EXPECT_EQ(condition.WasPerformed(), c.after >= condition.TargetValue()
                                                    || std::string(c.name).ends_with("at once"));
            DestroyConditionMission();
            provider = std::make_shared<RecordingProvider>();
            Restart();
        }
    }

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
                             const std::function<void(const ResourceStep&)>& alsoCheck = {}) {
        for (const ResourceStep& step : steps) {
            SCOPED_TRACE(step.what);
            if (step.change > 0) {
                save->AddResourceForPlayer(step.type, step.change, step.placement);
            } else {
                save->RemoveResourceFromPlayer(step.type, -step.change, step.placement);
            }
            EXPECT_EQ(condition.CurrentValue(), step.expected);
            if (alsoCheck) {
                alsoCheck(step);
            }
        }
    }

    // `condition` points at `target`, also when asked again, keeping one watch of `what`, and
    // lets go of that watch once it fires.
    void ExpectWatchedTarget(MissionCondition& condition, Engine::Transform* defaultTarget,
                             Engine::Transform* target, const std::string& what) {
        EXPECT_EQ(condition.GetCameraFocus(defaultTarget), target);
        EXPECT_EQ(condition.GetCameraFocus(defaultTarget), target);
        EXPECT_EQ(services->LiveWatches(what), 1);
        services->RaiseWatches(what);
        EXPECT_EQ(services->LiveWatches(what), 0);
    }

    // The started condition's mission stopped and destroyed.
    void DestroyConditionMission() {
        conditionMission->Condition()->DeInitialize();
        Engine::Object::Destroy(conditionMission->SceneObject().Get());
        StepFrame();
    }

    // An island set (for level `level`) with a link per id; each link shows one preview, one
    // interactable, one unlocked and one mission object, named "<id>.<list>".
    Engine::Ref<IslandMissionsSet> AddIsland(const std::string& level,
                                             const std::vector<std::string>& linkIds) {
        auto root = Engine::SceneObject::Create("Island");
        auto set = root->AddComponent<IslandMissionsSet>();
        set->SetMissionLevelOverride(level);
        std::vector<Engine::Ref<IslandMissionLink>> links;
        for (const std::string& id : linkIds) {
            auto object = Engine::SceneObject::Create(id, root->Transform());
            auto link = object->AddComponent<IslandMissionLink>();
            auto part = [&](const std::string& list) {
                auto partObject = Engine::SceneObject::Create(id + "." + list, root->Transform());
                objects[partObject->Name()] = partObject;
                return IslandMissionLink::ObjectList{partObject};
            };
            link->SetObjects(part("preview"), part("interactable"), part("unlocked"),
                             part("mission"));
            auto focus = Engine::SceneObject::Create(id + ".focus", root->Transform());
            objects[focus->Name()] = focus;
            link->SetCameraFocus(focus);
            links.push_back(link);
        }
        set->SetMissionLinks(std::move(links));
        return set;
    }

    // The island's object "<name>" is active.
    bool IsShown(const std::string& name) const {
        const auto found = objects.find(name);
        if (found == objects.end()) {
            ADD_FAILURE() << "no object " << name;
            return false;
        }
        return found->second->ActiveSelf();
    }

    // A receiver on its own object under the island, added to the island's list.
    static Engine::Ref<FakeIslandReceiver> AddReceiver(IslandMissionsSet& set, std::string id,
                                                       std::string productId,
                                                       std::vector<ResourceSet> price = {}) {
        auto receiver =
            Engine::SceneObject::Create(id, set.Transform())->AddComponent<FakeIslandReceiver>();
        receiver->id = std::move(id);
        receiver->productId = std::move(productId);
        receiver->price = std::move(price);
        IslandMissionsSet::ReceiverList receivers = set.Receivers();
        receivers.push_back(receiver);
        set.SetReceivers(std::move(receivers));
        return receiver;
    }

    static Engine::Ref<MissionsManager> AddManager() {
        return Engine::SceneObject::Create("MissionsManager")->AddComponent<MissionsManager>();
    }

    // The condition of the live mission.
    TestMissionCondition& LiveCondition(const MissionsManager& manager) {
        Mission* mission = manager.CurrentMission();
        EXPECT_NE(mission, nullptr);
        auto* condition = dynamic_cast<TestMissionCondition*>(mission->Condition());
        EXPECT_NE(condition, nullptr);
        return *condition;
    }

    // The card of the live mission claims its reward.
    void ClaimReward() {
        ASSERT_FALSE(services->cards.empty());
        services->cards.back()->GetRewardAction(nullptr);
    }

    std::shared_ptr<RecordingMissionServices> services;
    std::shared_ptr<RecordingServices> saveServices = std::make_shared<RecordingServices>();
    std::shared_ptr<RecordingProvider> provider = std::make_shared<RecordingProvider>();
    std::shared_ptr<GameSaveData> save;
    Engine::Ref<Mission> conditionMission;
    // The island's link objects by name.
    std::map<std::string, Engine::Ref<Engine::SceneObject>> objects;

private:
    void Begin() {
        RegisterMissionComponentTypes();
        Engine::ComponentTypes::Register<TestMissionCondition>();
        InstallSettings("{}");
        services = std::make_shared<RecordingMissionServices>();
        MissionServices::SetCurrent(services);
        GameSaveServices::SetCurrent(saveServices);
        if (!provider->HasData()) {
            provider->LoadOrCreate();
        }
        Loomwork::LoomGameSaveData::SetDataProvider<GameSaveData>(provider);
        save = provider->Data();
    }
};

}  // namespace Game::Testing
