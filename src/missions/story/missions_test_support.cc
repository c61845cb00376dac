/*
 * Supports mission tests with a services object that logs what mission code asks for, and a
 * fixture that builds missions, islands and save data around it. Many service calls append a line
 * of text to one ordered log, while others answer from fields that a test sets beforehand.
 * Callbacks are mostly held back, so the test decides when a screen closes or a world event
 * happens. The fixture's Begin makes these objects the current ones; it runs on construction and
 * again in every Restart, which replaces the recording services but reuses the save provider. A
 * condition mission is registered as a template, created, linked and started, and must be torn
 * down before the next one takes its place.
 */
#include "missions/story/missions_test_support.h"

#include <algorithm>

#include "game/play/game_session_action_scheduler.h"
#include "host/framework/loom_game_save_data.h"
#include "missions/scripts/house_worker.h"
#include "missions/story/island_missions_set.h"
#include "missions/story/mission_component_types.h"
#include "missions/story/missions_manager.h"
#include "platform/engine/component_types.h"
#include "platform/engine/prefab.h"
#include "platform/engine/scene_file.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/runtime/enum_traits.h"
#include "save/current_save.h"
#include "save/resource_storage_area.h"
#include "save/save_test_support.h"
#include "settings/game_settings_fwd.h"
#include "settings/offer_settings.h"

namespace Game::Testing {

// Counts calls instead of setting a flag, so a repeated initialization shows up as 2.
void TestMissionCondition::OnInitialize() {
    ++initializes;
}

void TestMissionCondition::OnDeInitialize() {
    ++deinitializes;
}

FakeIslandReceiver::FakeIslandReceiver() = default;

FakeIslandReceiver::~FakeIslandReceiver() = default;

const std::string& FakeIslandReceiver::Id() const {
    return id;
}

const std::string& FakeIslandReceiver::ProductId() const {
    return productId;
}

bool FakeIslandReceiver::IsFull() const {
    return full;
}

std::vector<ResourceSet> FakeIslandReceiver::Price() const {
    return price;
}

bool FakeIslandReceiver::IsLocked() const {
    return locked;
}

RecordingMissionServices::RecordingMissionServices() = default;

RecordingMissionServices::~RecordingMissionServices() = default;

std::optional<ResourceType> RecordingMissionServices::ActiveEventLotteryResource() {
    return lotteryResource;
}

// The log line carries just the description key; the rest of the data is kept in introCard for
// tests that check it.
void RecordingMissionServices::InitializeIntroTaskCard(const TaskCardIntroData& data) {
    introCard = data;
    Record("InitializeIntroTaskCard " + data.DescriptionKey);
}

void RecordingMissionServices::ShowIntroTaskCard(float delay) {
    // std::to_string prints a float with six decimals, and the first three characters are kept:
    // 1.5 gives "1.500000" and is logged as "1.5". The text is cut, not rounded, so 0.25 is logged
    // as "0.2" and 12.5 as "12.".
    Record("ShowIntroTaskCard " + std::to_string(delay).substr(0, 3));
}

void RecordingMissionServices::PlayFeedback(const std::string& name) {
    Record("PlayFeedback " + name);
}

void RecordingMissionServices::TrackIntroBoatUse() {
    Record("TrackIntroBoatUse");
}

// The transition does not run here. It waits in startLogoTransit until the test calls it, so a
// test can check the state while the logo is up.
void RecordingMissionServices::ShowStartLogoScreen(std::function<void()> transit) {
    Record("ShowStartLogoScreen");
    startLogoTransit = std::move(transit);
}

// Enums are logged as their integer values, so reordering the enumerators changes the expected
// strings. The word "download" is added just when GoToLevelIfNotDownloaded is set.
void RecordingMissionServices::RestartLevel(const GameSessionParameters& parameters) {
    Record("RestartLevel " + std::to_string(static_cast<int>(parameters.EnemyLevelMode)) + " "
           + std::to_string(static_cast<int>(parameters.TransitionStyle))
           + (parameters.GoToLevelIfNotDownloaded ? " download" : ""));
}

std::shared_ptr<HouseWorker> RecordingMissionServices::FindHouseWorker(Engine::SceneObject&) {
    return houseWorker;
}

// The seconds are cut to three characters in the same way as the delay in ShowIntroTaskCard.
void RecordingMissionServices::ShowMessage(const std::string& key, float seconds) {
    Record("ShowMessage " + key + " " + std::to_string(seconds).substr(0, 3));
}

bool RecordingMissionServices::HasGameSession() {
    return gameSession;
}

// The initiator is not logged. An empty ContainerId leaves two spaces in a row before the amount,
// and an expected string has to match that.
void RecordingMissionServices::ShowStore(const std::string& source, ActionInitiator,
                                         const StoreSnapData& data) {
    Record("ShowStore " + source + " " + std::to_string(static_cast<int>(data.Section)) + " "
           + data.ContainerId + " " + std::to_string(data.RequiredAmount));
}

bool RecordingMissionServices::PurchasesEnabled() {
    return purchasesEnabled;
}

// The request is copied and the close callback kept, so the test can inspect the first and then
// pick the hint passed to the second. Opening another hint screen overwrites both.
void RecordingMissionServices::ShowResourcesHintScreen(
    const ResourcesHintRequest& request, std::function<void(ResourcesHintScreenHintType)> closed) {
    Record(std::string("ShowResourcesHintScreen") + (request.ShowStore ? " store" : ""));
    hintRequest = request;
    closeHintScreen = std::move(closed);
}

bool RecordingMissionServices::RecommendFastTravelInsteadShip() {
    return recommendFastTravel;
}

// Shares closeInfoScreen with ShowQuestInfoScreen, so the callback of whichever of the two screens
// opened last is the one a test can call.
void RecordingMissionServices::ShowHarbourResourceInfoScreen(std::function<void(bool)> closed) {
    Record("ShowHarbourResourceInfoScreen");
    closeInfoScreen = std::move(closed);
}

// The second string is not recorded. A missing quest is logged as "none", and infoScreenQuest is
// then reset to empty too.
void RecordingMissionServices::ShowQuestInfoScreen(
    const std::string& titleKey, const std::string&,
    const std::optional<SettingsRecords::QuestMissionDescriptor>& quest,
    std::function<void(bool)> closed) {
    Record("ShowQuestInfoScreen " + titleKey + " " + (quest ? quest->Id() : "none"));
    infoScreenQuest = quest;
    closeInfoScreen = std::move(closed);
}

void RecordingMissionServices::FocusOnAdditionalTaskCard() {
    Record("FocusOnAdditionalTaskCard");
}

MissionServices::WorldWatch
RecordingMissionServices::WatchGrowPlotsPlanted(ResourceType resource,
                                                std::function<void()> planted) {
    // The watch key holds the enum's integer value, for example "grow 3". LiveWatches and
    // RaiseWatches compare whole keys, so a test has to build the same text.
    return Watch("grow " + std::to_string(static_cast<int>(resource)), std::move(planted));
}

bool RecordingMissionServices::HasGrowPlotWaitingForSeed(ResourceType) {
    return growPlotWaiting;
}

Engine::Transform* RecordingMissionServices::NearestGrowPlotWaitingForSeed(ResourceType,
                                                                           const Engine::Vector3&) {
    return growPlot;
}

MissionServices::WorldWatch
RecordingMissionServices::WatchProcessingFarmIterations(AIAnimalType type,
                                                        std::function<void()> started) {
    return Watch("farm " + std::to_string(static_cast<int>(type)), std::move(started));
}

Engine::Transform* RecordingMissionServices::NearestProcessingFarm(AIAnimalType) {
    return processingFarm;
}

MissionServices::HoleWatch
RecordingMissionServices::WatchNearestDiggableHole(std::function<void()> dug) {
    // Counted even when there is no hole, so a test can tell how often the search is repeated
    // while nothing is found.
    ++holeQueries;
    // A watch is registered just when there is a hole to return. Otherwise the result is empty and
    // the callback is dropped.
    return hole != nullptr ? HoleWatch{hole, Watch("hole", std::move(dug))} : HoleWatch{};
}

Engine::Transform* RecordingMissionServices::UnlockedQuarry(ResourceType resource) {
    // The quarry belongs to a single configured resource; a request for another one gets null, as
    // if that quarry were still locked.
    return resource == quarryResource ? quarry : nullptr;
}

Engine::Transform* RecordingMissionServices::NearestSpecialFishingPlace() {
    return specialFishingPlace;
}

Engine::Transform* RecordingMissionServices::NearestShellSpawnPoint() {
    return shellSpawnPoint;
}

Engine::Transform* RecordingMissionServices::PlayerBoatSpawnPoint() {
    return boatSpawnPoint;
}

bool RecordingMissionServices::IsPlayerOnBoat() {
    return playerOnBoat;
}

MissionServices::WorldWatch
RecordingMissionServices::WatchPlayerGotOnBoat(std::function<void()> gotOn) {
    // Without a boat spawn point the result is a null watch, nothing is added to the list, and
    // raising "boat" will not reach this callback.
    return boatSpawnPoint != nullptr ? Watch("boat", std::move(gotOn)) : nullptr;
}

Engine::Transform* RecordingMissionServices::FishingPlaceEnabledOnAwake() {
    return fishingPlaceEnabledOnAwake;
}

Engine::Transform*
RecordingMissionServices::NearestFishingPlace(std::span<const ResourceType> resources) {
    // Copied because a span merely views the caller's memory, which may be gone when the test
    // looks. Each call replaces the previous list.
    fishAskedFor.assign(resources.begin(), resources.end());
    return fishingPlace;
}

MissionServices::TargetWatch
RecordingMissionServices::WatchGrowingTree(ResourceType resource, Engine::Transform* defaultTarget,
                                           std::function<void()> collected) {
    // Recorded before the answer is chosen, so the arguments can be checked even when no tree is
    // growing.
    treeAskedFor = {resource, defaultTarget};
    return growingTree != nullptr ? TargetWatch{growingTree, Watch("tree", std::move(collected))}
                                  : TargetWatch{};
}

Engine::Transform* RecordingMissionServices::EnemyZoneGate(const std::string&) {
    return enemyZoneGate;
}

// Distinguishes three cases through an optional pointer. An empty enemyBuilding returns nullopt,
// one that holds null returns an empty watch without a target, and one that holds a transform
// returns that target with a live "enemy" watch.
std::optional<MissionServices::TargetWatch>
RecordingMissionServices::WatchStandingEnemyBuilding(const std::string&,
                                                     std::function<void()> killed) {
    if (!enemyBuilding) {
        return std::nullopt;
    }
    return *enemyBuilding != nullptr
               ? TargetWatch{*enemyBuilding, Watch("enemy", std::move(killed))}
               : TargetWatch{};
}

// Counts the entries with this key whose callback still has an owner. Entries stay in the list
// after the owner lets go, so the expired check is what makes a released watch disappear from the
// count.
std::ptrdiff_t RecordingMissionServices::LiveWatches(const std::string& what) const {
    return std::ranges::count_if(watches, [&what](const auto& watch) {
        return watch.first == what && !watch.second.expired();
    });
}

Engine::Transform* RecordingMissionServices::WorkersHandlerOfHouse(const std::string& houseId) {
    return houseId == workersHouse ? workersHandler : nullptr;
}

void RecordingMissionServices::RaiseWatches(const std::string& what) {
    // Loops over a copy because a callback may start a new watch, and appending to the list could
    // invalidate the iteration. Watches added during the loop are therefore not called in this
    // round.
    for (const auto& [key, watch] : std::vector(watches)) {
        // Locking at this point skips a watch that an earlier callback released. It also keeps the
        // running callback alive if it releases its own watch.
        if (const auto callback = watch.lock(); callback && key == what) {
            (*callback)();
        }
    }
}

// The caller gets the owning pointer and the list keeps a weak one, so the length of the
// subscription is decided by whoever holds the result. Letting go of it ends the watch without an
// unsubscribe call.
MissionServices::WorldWatch RecordingMissionServices::Watch(std::string what,
                                                            std::function<void()> callback) {
    auto watch = std::make_shared<std::function<void()>>(std::move(callback));
    watches.emplace_back(std::move(what), watch);
    return watch;
}

// Unlike the screens that hold their callback, this one closes before it returns. The callback
// must not be empty, since calling an empty std::function throws.
void RecordingMissionServices::OpenUpgradeScreen(const std::string& id, UpgradeType type,
                                                 std::function<void()> closed) {
    Record("OpenUpgradeScreen " + id + " " + std::to_string(static_cast<int>(type)));
    closed();
}

void RecordingMissionServices::ShowActiveGameEventHint() {
    Record("ShowActiveGameEventHint");
}

std::optional<ActiveGameEventInfo> RecordingMissionServices::ActiveGameEvent() {
    return activeEvent;
}

// A hint with no entry and a hint whose entry is null both give null. The resource and the string
// do not affect the answer.
Engine::Transform* RecordingMissionServices::FindHintTarget(ResourcesHintScreenHintType hint,
                                                            ResourceType, const std::string&) {
    const auto found = hintTargets.find(hint);
    return found != hintTargets.end() && found->second ? &found->second->Transform() : nullptr;
}

IslandReceiver* RecordingMissionServices::FactoryLockReceiver(ResourceType) {
    return factoryLockReceiver.Get();
}

Engine::UI::RectTransform* RecordingMissionServices::GameSessionCanvas(GameSessionCanvasKind kind) {
    // The fast travel button is the one canvas with an answer, and only after the test has set it;
    // other kinds give null.
    if (kind != GameSessionCanvasKind::FastTravelButton || !fastTravelButton) {
        return nullptr;
    }
    return fastTravelButton->GetComponent<Engine::UI::RectTransform>().Get();
}

void RecordingMissionServices::TrackQuestStartState(int questNumber,
                                                    const std::string& trackingId) {
    Record("TrackQuestStartState " + std::to_string(questNumber) + " " + trackingId);
}

void RecordingMissionServices::TrackCancelQuest(const std::string& questId) {
    Record("TrackCancelQuest " + questId);
}

void RecordingMissionServices::ShowQuestScreen(const SettingsRecords::QuestMissionDescriptor& quest,
                                               const std::string& owner,
                                               std::function<void(bool)> closed) {
    Record("ShowQuestScreen " + quest.Id() + " " + owner);
    closeQuestScreen = std::move(closed);
}

// A dialog leaves no line in the call log. Its text keys are appended to dialogKeys and add up
// over several dialogs, while closeDialog holds the callback of the latest one.
void RecordingMissionServices::ShowDialog(std::vector<StartReverieMessage> lines,
                                          std::function<void()> closed) {
    for (const auto& line : lines) {
        dialogKeys.push_back(line.Text());
    }
    closeDialog = std::move(closed);
}

// An owner that was not listed counts as not in priority.
bool RecordingMissionServices::IsQuestOwnerInPriority(const std::string& owner) {
    const auto found = ownersInPriority.find(owner);
    return found != ownersInPriority.end() && found->second;
}

void RecordingMissionServices::AddTaskCardData(const std::shared_ptr<TaskCardData>& data,
                                               bool start) {
    // Stores the shared pointer, not a copy of the card, so later changes made by the mission are
    // visible through this list.
    cards.push_back(data);
    Record("AddTaskCardData " + data->MissionId + (start ? " started" : ""));
}

void RecordingMissionServices::RemoveTaskCardData(TaskCardType type, const std::string& missionId) {
    // Both type and mission id must match, so a card of another type for the same mission stays.
    // The call is logged even if nothing was removed.
    std::erase_if(cards, [&](const auto& card) {
        return card->Type == type && card->MissionId == missionId;
    });
    Record("RemoveTaskCardData " + missionId);
}

void RecordingMissionServices::InitializeLevelTracking(int levelNumber) {
    Record("InitializeLevelTracking " + std::to_string(levelNumber));
}

void RecordingMissionServices::TrackLevelStart(const std::string& trackingId) {
    Record("TrackLevelStart " + trackingId);
}

void RecordingMissionServices::TrackMissionStartState(int levelNumber,
                                                      const std::string& trackingId) {
    Record("TrackMissionStartState " + std::to_string(levelNumber) + " " + trackingId);
}

void RecordingMissionServices::TrackLevelComplete(int score, const std::string& trackingId) {
    Record("TrackLevelComplete " + std::to_string(score) + " " + trackingId);
}

void RecordingMissionServices::TrackSessionStartState(int missionIndex,
                                                      const std::string& missionId) {
    Record("TrackSessionStartState " + std::to_string(missionIndex) + " " + missionId);
}

bool RecordingMissionServices::IsReviewRequestAllowed() {
    return reviewAllowed;
}

void RecordingMissionServices::TryRequestReview() {
    Record("TryRequestReview");
}

void RecordingMissionServices::ShowInterstitial(const std::string& placement,
                                                std::function<void()> done) {
    Record("ShowInterstitial " + placement);
    // By default the interstitial ends at once, after it has been logged, so anything done() logs
    // comes later in the list. With deferInterstitials set, the callback waits in
    // pendingInterstitial for the test to run it.
    if (deferInterstitials) {
        pendingInterstitial = std::move(done);
    } else {
        done();
    }
}

// With a scheduler the action is handed over to it; without one it executes before this call
// returns. The counter goes up in both cases.
void RecordingMissionServices::AddGameSessionAction(std::shared_ptr<GameSessionAction> action) {
    ++addedActions;
    if (scheduler) {
        scheduler->AddAction(std::move(action));
    } else {
        action->Execute();
    }
}

bool RecordingMissionServices::CanAddGameSessionAction(const GameSessionAction& action) {
    // Without a scheduler there is nothing to wait for, so the answer is yes, in line with the
    // immediate execution in AddGameSessionAction.
    return !scheduler || scheduler->CanAddAction(action);
}

void RecordingMissionServices::LockUIByTutorial(bool locked) {
    uiLockedByTutorial = locked;
}

Engine::Transform* RecordingMissionServices::HomeRoomSetExitPoint() {
    return homeExit ? &homeExit->Transform() : nullptr;
}

std::optional<Engine::Vector3> RecordingMissionServices::VisitEventIslandTutorialTarget() {
    return visitIslandTutorialTarget;
}

void RecordingMissionServices::SyncOffersForCurrentMission() {
    ++offersSyncs;
}

void RecordingMissionServices::SetForceCreateOffer(OfferResourceType type) {
    // Logged by enumerator name, unlike the integer values used in RestartLevel and ShowStore.
    Record("SetForceCreateOffer " + std::string(Runtime::EnumName(type)));
}

bool RecordingMissionServices::IsCameraFocusActive() {
    return cameraFocusActive;
}

bool RecordingMissionServices::HasGameSessionActions() {
    return gameSessionActions;
}

bool RecordingMissionServices::HasActiveRescuePrincessMission() {
    return rescuePrincessActive;
}

bool RecordingMissionServices::MakeRescuePrincessEnemy(AIEnemyType type, const Engine::Vector3&,
                                                       const Engine::Quaternion&,
                                                       std::function<void()> killed) {
    // The type is noted even when the request is refused, but the kill callback is stored only on
    // success. After one refusal and one success there are two types and one callback, so the
    // indexes of the two lists need not line up.
    rescueEnemies.push_back(std::string(Runtime::EnumName(type)));
    if (makesRescueEnemies) {
        rescueEnemyKills.push_back(std::move(killed));
    }
    return makesRescueEnemies;
}

std::shared_ptr<QuarryTutorialObjects>
RecordingMissionServices::MakeQuarryTutorialObjects(const Engine::Ref<Engine::SceneObject>&,
                                                    const Engine::Ref<Engine::SceneObject>&,
                                                    const Engine::Ref<Engine::SceneObject>&) {
    return quarryTutorialObjects;
}

// Returns the matching lines in call order. It is a plain prefix test, so "TrackLevel" finds both
// TrackLevelStart and TrackLevelComplete; add a trailing space to match one name exactly.
std::vector<std::string>
RecordingMissionServices::CallsStartingWith(const std::string& prefix) const {
    std::vector<std::string> found;
    for (const auto& call : calls) {
        if (call.starts_with(prefix)) {
            found.push_back(call);
        }
    }
    return found;
}

void RecordingMissionServices::Record(std::string call) {
    calls.push_back(std::move(call));
}

// The save services and the provider are created before Begin because it uses both. They are not
// recreated by Restart.
MissionsTest::MissionsTest()
    : saveServices(std::make_shared<RecordingServices>())
    , provider(std::make_shared<RecordingProvider>()) {
    Begin();
}

MissionsTest::~MissionsTest() {
    // Restart runs Begin, which sets both current services again, so they can be cleared only
    // after it.
    Restart();
    MissionServices::SetCurrent(nullptr);
    GameSaveServices::SetCurrent(nullptr);
}

// The base restart comes first, then Begin sets the mission state up again. The services object is
// new afterwards, so the log, cards, watches and configured answers of the old one no longer
// apply, and a test has to set its answers again.
void MissionsTest::Restart() {
    Engine::Testing::SceneTest::Restart();
    Begin();
}

// Takes the inside of the object without its braces: the text "a": 1 becomes {"_missionSettings":
// {"a": 1}}.
void MissionsTest::InstallMissionSettings(const std::string& missionSettings) {
    InstallSettings(R"({"_missionSettings": {)" + missionSettings + "}}");
}

// missionFields must be a complete JSON object with its braces, at least {}, because it is
// inserted as the value of "fields". The target goes into the test condition, so 5 becomes
// {"_targetValue": 5}.
void MissionsTest::RegisterTemplate(const std::string& level, const std::string& id, int target,
                                    const std::string& missionFields) {
    RegisterTemplateText(level, id,
                         R"({"objects": [{"id": 1, "name": "Template", "components": [
                                 {"id": 2, "type": "Game.Mission", "fields": )"
                             + missionFields + R"(},
                                 {"id": 3, "type": "Game.Testing.TestMissionCondition",
                                  "fields": {"_targetValue": )"
                             + std::to_string(target) + "}}]}]}");
}

void MissionsTest::RegisterTemplateText(const std::string& level, const std::string& id,
                                        const std::string& text) {
    // The path is both the key of the prefab and the source name given to the parser. Level
    // "Level" and id "a1" give "Missions/Level/a1".
    const std::string path = "Missions/" + level + "/" + id;
    Engine::Prefab::Register(
        path, std::make_shared<const Engine::Prefab>(Engine::SceneFile::Parse(path, text)));
}

// Same template layout as RegisterTemplate, but with a condition type chosen by the caller. Both
// field arguments must be whole JSON objects, and the type must be a registered component type
// name.
void MissionsTest::RegisterConditionTemplate(const std::string& level, const std::string& id,
                                             const std::string& conditionType,
                                             const std::string& conditionFields,
                                             const std::string& missionFields) {
    RegisterTemplateText(level, id,
                         R"({"objects": [{"id": 1, "name": "Template", "components": [
                                 {"id": 2, "type": "Game.Mission", "fields": )"
                             + missionFields + R"(},
                                 {"id": 3, "type": ")"
                             + conditionType + R"(", "fields": )" + conditionFields + "}]}]}");
}

// Registers, creates, links and starts one mission. It is held in the single conditionMission
// member, so call DestroyConditionMission before starting another, and do not use the returned
// reference after that.
MissionCondition& MissionsTest::StartConditionMission(const std::string& id,
                                                      const std::string& conditionType,
                                                      const std::string& conditionFields,
                                                      const std::string& missionFields) {
    RegisterConditionTemplate("Level", id, conditionType, conditionFields, missionFields);
    conditionMission = Mission::Create("Level", id, nullptr);
    EXPECT_TRUE(conditionMission);
    conditionMission->UpdateLink();
    conditionMission->StartMission(false, false);
    return *conditionMission->Condition();
}

// Runs each case against its own save: prepare, start, check, change, check again, tear down.
void MissionsTest::RunSaveCases(std::span<const SaveCase> cases, const std::string& settings,
                                const std::string& prefix) {
    int index = 0;
    for (const SaveCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Needed in every round because Begin puts the settings back to an empty object in each
        // Restart.
        InstallSettings(settings);  // each case runs in a new process
        // Runs before the mission starts, so atStart shows what the condition makes of progress
        // that is already in the save. The change below runs afterwards and tests how a live
        // condition reacts.
        c.before(*save);
        // The running number gives each case its own template id: prefix "p" yields p1, p2 and so
        // on.
        MissionCondition& condition = StartConditionMission(prefix + std::to_string(++index),
                                                            c.type, c.fields, c.missionFields);
        EXPECT_EQ(condition.CurrentValue(), c.atStart);
        c.change(*save);
        EXPECT_EQ(condition.CurrentValue(), c.after);
        // Completion is expected when the final value reaches the target. A case name ending in
        // "at once" expects it regardless of the value, so that ending is part of the test's
        // meaning: with target 5 and a final value of 3, only such a name expects true.
        EXPECT_EQ(condition.WasPerformed(),
                  c.after >= condition.TargetValue() || std::string(c.name).ends_with("at once"));
        DestroyConditionMission();
        // Must come before Restart, because Begin loads data for a provider that has none. The
        // other way round, the next case would start with this case's save.
        provider = std::make_shared<RecordingProvider>();
        Restart();
    }
}

// Applies the steps one after another to the same save, so expected is the condition's value after
// all steps so far, not the effect of a single step.
void MissionsTest::ExpectResourceSteps(const MissionCondition& condition,
                                       std::span<const ResourceStep> steps,
                                       const std::function<void(const ResourceStep&)>& alsoCheck) {
    for (const ResourceStep& step : steps) {
        SCOPED_TRACE(step.what);
        if (step.change > 0) {
            SaveArea<ResourceStorageArea>(save)->AddResourceForPlayer(step.type, step.change,
                                                                      step.placement);
        } else {
            // The amount is passed as a positive number, so a change of -3 removes 3. A change of
            // 0 also takes this branch and removes 0.
            SaveArea<ResourceStorageArea>(save)->RemoveResourceFromPlayer(step.type, -step.change,
                                                                          step.placement);
        }
        EXPECT_EQ(condition.CurrentValue(), step.expected);
        if (alsoCheck) {
            alsoCheck(step);
        }
    }
}

void MissionsTest::ExpectWatchedTarget(MissionCondition& condition,
                                       Engine::Transform* defaultTarget, Engine::Transform* target,
                                       const std::string& what) {
    EXPECT_EQ(condition.GetCameraFocus(defaultTarget), target);
    // The repeated call checks that asking again returns the same target and, with the next line,
    // that it does not leave a second live watch behind.
    EXPECT_EQ(condition.GetCameraFocus(defaultTarget), target);
    EXPECT_EQ(services->LiveWatches(what), 1);
    // Once the event is raised, the condition must let go of its watch, which the count of 0
    // confirms.
    services->RaiseWatches(what);
    EXPECT_EQ(services->LiveWatches(what), 0);
}

void MissionsTest::DestroyConditionMission() {
    // The condition is shut down while its mission object still exists; the object is destroyed
    // after that, and a frame is stepped before the caller goes on.
    conditionMission->Condition()->DeInitialize();
    Engine::Object::Destroy(conditionMission->SceneObject().Get());
    StepFrame();
}

// Builds an island with one link per id. For id "a" it also creates "a.preview", "a.interactable",
// "a.unlocked", "a.mission" and "a.focus" and stores them in objects under these names. A second
// island that reuses an id replaces those entries, so IsShown would then see the newer objects.
Engine::Ref<IslandMissionsSet> MissionsTest::AddIsland(const std::string& level,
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
        // C++ does not fix the order in which these four arguments are evaluated, so do not rely
        // on the order in which the parts are created.
        link->SetObjects(part("preview"), part("interactable"), part("unlocked"), part("mission"));
        auto focus = Engine::SceneObject::Create(id + ".focus", root->Transform());
        objects[focus->Name()] = focus;
        link->SetCameraFocus(focus);
        links.push_back(link);
    }
    set->SetMissionLinks(std::move(links));
    return set;
}

bool MissionsTest::IsShown(const std::string& name) const {
    const auto found = objects.find(name);
    if (found == objects.end()) {
        // An unknown name fails the test, so a misspelled one cannot pass as a hidden object.
        ADD_FAILURE() << "no object " << name;
        return false;
    }
    return found->second->ActiveSelf();
}

Engine::Ref<FakeIslandReceiver> MissionsTest::AddReceiver(IslandMissionsSet& set, std::string id,
                                                          std::string productId,
                                                          std::vector<ResourceSet> price) {
    auto receiver =
        Engine::SceneObject::Create(id, set.Transform())->AddComponent<FakeIslandReceiver>();
    // The id is moved only now because it also named the scene object above.
    receiver->id = std::move(id);
    receiver->productId = std::move(productId);
    receiver->price = std::move(price);
    // Takes the current list, extends it and sets it back, so receivers added earlier are kept.
    IslandMissionsSet::ReceiverList receivers = set.Receivers();
    receivers.push_back(receiver);
    set.SetReceivers(std::move(receivers));
    return receiver;
}

Engine::Ref<MissionsManager> MissionsTest::AddManager() {
    return Engine::SceneObject::Create("MissionsManager")->AddComponent<MissionsManager>();
}

// Works for missions built with RegisterTemplate, whose condition is the test type; a mission with
// another condition type fails the cast check.
TestMissionCondition& MissionsTest::LiveCondition(const MissionsManager& manager) {
    Mission* mission = manager.CurrentMission();
    EXPECT_NE(mission, nullptr);
    auto* condition = dynamic_cast<TestMissionCondition*>(mission->Condition());
    EXPECT_NE(condition, nullptr);
    return *condition;
}

void MissionsTest::ClaimReward() {
    // A fatal assertion returns from this function alone, so the calling test carries on after the
    // failure.
    ASSERT_FALSE(services->cards.empty());
    // Claims the card that was added last, so with several cards the order of AddTaskCardData
    // calls decides which reward is taken.
    services->cards.back()->GetRewardAction(nullptr);
}

// Sets up the state that a test starts from, on construction and after each Restart. Component
// types are registered here so that templates parsed later can refer to them by name.
void MissionsTest::Begin() {
    RegisterMissionComponentTypes();
    Engine::ComponentTypes::Register<TestMissionCondition>();
    InstallSettings("{}");
    services = std::make_shared<RecordingMissionServices>();
    MissionServices::SetCurrent(services);
    GameSaveServices::SetCurrent(saveServices);
    // Data is loaded just for a provider that has none, so a plain Restart goes on with the same
    // save. Replacing the provider first gives a new one.
    if (!provider->HasData()) {
        provider->LoadOrCreate();
    }
    Testing::InstallSaveProvider(provider);
    // Read again each time, and after the load, because the provider may have been replaced since
    // the last Begin.
    save = provider->Data();
}

}  // namespace Game::Testing
