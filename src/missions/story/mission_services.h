#pragma once

// What the story missions ask of areas that sit above them or are not built yet: the HUD's task
// cards, analytics, the review prompt and interstitial ads, the upgrade screens, the home, the
// island action queue and the game camera, the VIP, offers and game-lock services, the princess
// rescue and the island objects of the quarry tutorial. The base answers mean "not there": no
// card is shown, nothing is reported, the interstitial is skipped (the claim goes on at once), no
// screen opens, the camera and the queue are idle, no enemy or island view is made. Those areas
// (or a test) register an implementation.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/play/game_session_parameters.h"
#include "missions/story/task_card_data.h"
#include "platform/engine/quaternion.h"
#include "platform/engine/ref.h"
#include "platform/engine/vector3.h"
#include "resources/resource_type.h"
#include "save/game_save_services.h"
#include "settings/ai_animal_type.h"
#include "settings/ai_enemy_type.h"
#include "settings/game_settings_fwd.h"
#include "settings/quest_settings.h"
#include "settings/resource_hint_settings.h"
#include "settings/start_reverie_message.h"
#include "settings/upgrade_type.h"

namespace Engine {
class SceneObject;
class Transform;

namespace UI {
class RectTransform;
}
}  // namespace Engine

namespace Game {

class GameSessionAction;
class IslandReceiver;
class HouseWorker;
class QuarryTutorialObjects;
struct ResourcesHintRequest;
struct StoreSnapData;
enum class OfferResourceType : std::int32_t;

struct ActiveGameEventInfo {
    std::string Id;
    // The island the event's gates lead to.
    std::string IslandName;
};

// The HUD elements of the island session that a mission can point at.
enum class GameSessionCanvasKind {
    AbilityAttackButton,
    GameEventButton,
    HeroButton,
    FastTravelButton,
};

class MissionServices {
public:
    virtual ~MissionServices() = default;

    // The registered services, or the base answers when none is.
    static MissionServices& Current();

    // Registers `services` (nothing: back to the base answers) and returns the services it
    // replaces, so that a caller that lends its own can put them back; outlives process resets,
    // like the test's other environment.
    static std::shared_ptr<MissionServices> SetCurrent(std::shared_ptr<MissionServices> services);

    // The HUD's task cards: a card added (started when the session shows it now), removed by
    // kind and id, the whole panel shown or hidden.
    virtual void AddTaskCardData(const std::shared_ptr<TaskCardData>& data, bool start) {
        (void)data;
        (void)start;
    }

    virtual void RemoveTaskCardData(TaskCardType type, const std::string& missionId) {
        (void)type;
        (void)missionId;
    }

    virtual void ShowTaskCards() {}

    // The HUD's task-card panel exists, so that a card added now is shown.
    virtual bool HasTaskCards() const { return false; }

    // The HUD's intro task card: reset to `data` (hidden, no progress yet), and shown after
    // `delay` seconds.
    virtual void InitializeIntroTaskCard(const TaskCardIntroData& data) { (void)data; }

    virtual void ShowIntroTaskCard(float delay) { (void)delay; }

    // A feedback of the sound and haptics library, by name ("octopusTentacleHit", ...).
    virtual void PlayFeedback(const std::string& name) { (void)name; }

    // The intro's boat was boarded ("intro_4_island_pier_boat_use").
    virtual void TrackIntroBoatUse() {}

    // The logo screen over the jump to the first real island, opened without the transit
    // shadow; `transit` runs as its scene starts to load.
    virtual void ShowStartLogoScreen(std::function<void()> transit);

    // The level reloaded; the save's current location names it (the game manager's restart).
    virtual void RestartLevel(const GameSessionParameters& parameters);

    // The worker that the worker house on `house` employs now; none without one.
    virtual std::shared_ptr<HouseWorker> FindHouseWorker(Engine::SceneObject& house) {
        (void)house;
        return nullptr;
    }

    virtual void HideTaskCards() {}

    // Analytics of the story (the publisher SDK's level tracking and "mission_start_state",
    // "session_start_state").
    virtual void InitializeLevelTracking(int levelNumber) { (void)levelNumber; }

    virtual void TrackLevelStart(const std::string& trackingId) { (void)trackingId; }

    virtual void TrackMissionStartState(int levelNumber, const std::string& trackingId) {
        (void)levelNumber;
        (void)trackingId;
    }

    virtual void TrackLevelStageStart(const std::string& trackingId, int stage) {
        (void)trackingId;
        (void)stage;
    }

    virtual void TrackLevelComplete(int score, const std::string& trackingId) {
        (void)score;
        (void)trackingId;
    }

    virtual void TrackSessionStartState(int missionIndex, const std::string& missionId) {
        (void)missionIndex;
        (void)missionId;
    }

    // The review prompt, when one may be asked for now, and the interstitial of a placement,
    // which calls `done` once it reported its result (at once without an ads service).
    virtual bool IsReviewRequestAllowed() { return false; }

    virtual void TryRequestReview() {}

    virtual void ShowInterstitial(const std::string& placement, std::function<void()> done) {
        (void)placement;
        done();
    }

    // The upgrade screens: the home's (no parameters), and a building's with a shade, which
    // calls `closed` when it closes.
    virtual void OpenHomeUpgradeScreen() {}

    virtual void OpenUpgradeScreen(const std::string& id, UpgradeType type,
                                   std::function<void()> closed) {
        (void)id;
        (void)type;
        closed();
    }

    // The exit point of the home's room set while the player is inside the home (none outside).
    virtual Engine::Transform* HomeRoomSetExitPoint() { return nullptr; }

    // Where the live event's visit-island tutorial points while it should run and runs (none
    // otherwise); a mission's arrow next to it leaves the camera to that tutorial.
    virtual std::optional<Engine::Vector3> VisitEventIslandTutorialTarget() { return std::nullopt; }

    // The level's first live-event island gate of `eventId`, inactive ones included (none
    // without one): the event screen's hint points at it on the home island.
    virtual Engine::Transform* EventIslandGateOf(const std::string& eventId) {
        (void)eventId;
        return nullptr;
    }

    // The island session's flows: the VIP screen offer queued as an island action, the session
    // told that a story mission started, the offers synchronised for the current mission after
    // the offers' own delay.
    virtual void QueueVipScreenAction(const std::string& actionSource, ActionInitiator initiator);

    virtual void OnTutorialStarted(const std::string& missionId);

    virtual void SyncOffersForCurrentMission() {}

    // The store screen's reward step, worked out again after a completion.
    virtual void RecalculateStoreRewardStep() {}

    // The world offers: the next creation check of `type` passes whatever its draw, until an
    // offer of the type is made (OfferResourceType::None: no type is forced).
    virtual void SetForceCreateOffer(OfferResourceType type) { (void)type; }

    // The world offers: an upgrade offer made at `position` (with the placement of its
    // analytics).
    virtual void CreateUpgradeOffer(OfferResourceType type, UpgradeType upgradeType,
                                    const Engine::Vector3& position, const std::string& placement) {
        (void)type;
        (void)upgradeType;
        (void)position;
        (void)placement;
    }

    // The HUD locked for a tutorial (nothing but the tutorial's own elements answers), or freed.
    virtual void LockUIByTutorial(bool locked) { (void)locked; }

    // The island session's action queue; without a session an action runs as it is added and
    // every action is accepted.
    virtual void AddGameSessionAction(std::shared_ptr<GameSessionAction> action);
    virtual bool CanAddGameSessionAction(const GameSessionAction& action);

    // The game camera runs a focus action; the island session has queued actions.
    virtual bool IsCameraFocusActive() { return false; }

    virtual bool HasGameSessionActions() { return false; }

    // The game-lock service shows or hides the forced-update lock.
    virtual void ClaimGameUpdateIfRequired() {}

    // The princess rescue is running (its fight staged on the home island).
    virtual bool HasActiveRescuePrincessMission() { return false; }

    // The island game's objects for two story pieces. The princess rescue's enemy: one of `type`
    // made at the pose, with its drops, whose fall (it may be made later) runs `killed` once;
    // false when none can be made. The quarry tutorial's view of the objects that carry the
    // quarry's storehouse, the quarry and its transporter; none when the island cannot drive
    // them.
    virtual bool MakeRescuePrincessEnemy(AIEnemyType type, const Engine::Vector3& position,
                                         const Engine::Quaternion& rotation,
                                         std::function<void()> killed) {
        (void)type;
        (void)position;
        (void)rotation;
        (void)killed;
        return false;
    }

    virtual std::shared_ptr<QuarryTutorialObjects>
    MakeQuarryTutorialObjects(const Engine::Ref<Engine::SceneObject>& quarryStorehouse,
                              const Engine::Ref<Engine::SceneObject>& quarry,
                              const Engine::Ref<Engine::SceneObject>& transporter) {
        (void)quarryStorehouse;
        (void)quarry;
        (void)transporter;
        return nullptr;
    }

    // The island session's HUD elements that conditions point the HUD arrow at; none without a
    // session (or before the fast-travel button's click tutorial was completed).
    virtual Engine::UI::RectTransform* GameSessionCanvas(GameSessionCanvasKind kind) {
        (void)kind;
        return nullptr;
    }

    // The fast-travel map's tip shown.
    virtual void ShowFastTravelMapTip() {}

    // The lottery resource of the live event running now; none while no event runs.
    virtual std::optional<ResourceType> ActiveEventLotteryResource() { return std::nullopt; }

    // The live event running now: its id and its island; none while no event runs.
    virtual std::optional<ActiveGameEventInfo> ActiveGameEvent() { return std::nullopt; }

    // The running live event's own answer to a shortage (its info or pass screen, its missions),
    // as its settings say.
    virtual void ShowActiveGameEventHint() {}

    // The not-enough guidance's screens and alerts: a localization key shown for a few seconds,
    // the store on a section, the resources-hint screen (closed with the picked hint, None
    // without one), the harbour's resource info (closed with whether to focus the trade ship) and
    // the quest info screen (closed with whether to point at the quest).
    virtual void ShowMessage(const std::string& key, float seconds) {
        (void)key;
        (void)seconds;
    }

    virtual bool HasGameSession() { return false; }

    virtual void ShowStore(const std::string& source, ActionInitiator initiator,
                           const StoreSnapData& data) {
        (void)source;
        (void)initiator;
        (void)data;
    }

    // The publisher lets the player buy.
    virtual bool PurchasesEnabled() { return false; }

    virtual void ShowResourcesHintScreen(const ResourcesHintRequest& request,
                                         std::function<void(ResourcesHintScreenHintType)> closed) {
        (void)request;
        closed(ResourcesHintScreenHintType::None);
    }

    // The hint screen recommends fast travel over the ship.
    virtual bool RecommendFastTravelInsteadShip() { return false; }

    virtual void ShowHarbourResourceInfoScreen(std::function<void(bool focusOn)> closed) {
        closed(false);
    }

    virtual void
    ShowQuestInfoScreen(const std::string& titleKey, const std::string& descriptionKey,
                        const std::optional<SettingsRecords::QuestMissionDescriptor>& quest,
                        std::function<void(bool focusOnQuest)> closed) {
        (void)titleKey;
        (void)descriptionKey;
        (void)quest;
        closed(false);
    }

    // The HUD turns to the quest's task card.
    virtual void FocusOnAdditionalTaskCard() {}

    // Tweens that belong to the island session carry this id; none without a session.
    virtual void* GameSessionTweenId() { return nullptr; }

    // The nearest world object of a hint kind whose objects the island catalogue does not list
    // (factories, markets, mines, fishing places, emitters, offers, sellers, the trade ship's
    // point, ...) for `resource`, or the one named `id`; none when there is none.
    virtual Engine::Transform* FindHintTarget(ResourcesHintScreenHintType hint,
                                              ResourceType resource, const std::string& id) {
        (void)hint;
        (void)resource;
        (void)id;
        return nullptr;
    }

    // A watch the island game keeps for a condition over world objects the missions do not
    // list; letting go of it ends the watch. None: nothing is watched.
    using WorldWatch = std::shared_ptr<void>;

    // The island's growing plots whose tree yields `resource`: `planted` each time one becomes
    // ready after planting; whether an enabled plot still waits for its seed (its seed receiver
    // not full); the nearest of those to `from`, none without one.
    virtual WorldWatch WatchGrowPlotsPlanted(ResourceType resource, std::function<void()> planted) {
        (void)resource;
        (void)planted;
        return nullptr;
    }

    virtual bool HasGrowPlotWaitingForSeed(ResourceType resource) {
        (void)resource;
        return false;
    }

    virtual Engine::Transform* NearestGrowPlotWaitingForSeed(ResourceType resource,
                                                             const Engine::Vector3& from) {
        (void)resource;
        (void)from;
        return nullptr;
    }

    // The island's processing farms of `type`: `started` on each iteration one starts; the
    // nearest active one to the player, none without one.
    virtual WorldWatch WatchProcessingFarmIterations(AIAnimalType type,
                                                     std::function<void()> started) {
        (void)type;
        (void)started;
        return nullptr;
    }

    virtual Engine::Transform* NearestProcessingFarm(AIAnimalType type) {
        (void)type;
        return nullptr;
    }

    // The island's dig hole nearest to the player that can be dug now (outside every zone or in
    // an open one, there and active in the scene, its emitter not used up), with a watch that
    // calls `dug` once when that hole is dug out; no hole: none and no watch.
    struct HoleWatch {
        Engine::Transform* Hole = nullptr;
        WorldWatch Watch;
    };

    virtual HoleWatch WatchNearestDiggableHole(std::function<void()> dug) {
        (void)dug;
        return {};
    }

    // The first unlocked quarry of `resource` in the island's list; the special fishing place
    // nearest to the player. None without one.
    virtual Engine::Transform* UnlockedQuarry(ResourceType resource) {
        (void)resource;
        return nullptr;
    }

    virtual Engine::Transform* NearestSpecialFishingPlace() { return nullptr; }

    // The shell spawn point nearest to the player that holds its shell and is active in the
    // scene; none without one.
    virtual Engine::Transform* NearestShellSpawnPoint() { return nullptr; }

    // The island's boat spawn point; whether the hero sits in the boat made there; a watch that
    // calls `gotOn` once when the hero boards that boat (made at the point when it is missing).
    // No spawn point: none, false, no watch.
    virtual Engine::Transform* PlayerBoatSpawnPoint() { return nullptr; }

    virtual bool IsPlayerOnBoat() { return false; }

    virtual WorldWatch WatchPlayerGotOnBoat(std::function<void()> gotOn) {
        (void)gotOn;
        return nullptr;
    }

    // The island's first fishing place that fills with fish as soon as it is enabled; the fishing
    // place, special or plain, nearest to the player that holds the fish of one of `resources`
    // (resources that are no fish never match). None without one.
    virtual Engine::Transform* FishingPlaceEnabledOnAwake() { return nullptr; }

    virtual Engine::Transform* NearestFishingPlace(std::span<const ResourceType> resources) {
        (void)resources;
        return nullptr;
    }

    // The growing plot a tree mission of `resource` points at: the nearest plot whose tree yields
    // the resource and is not used up, else the nearest whose tree yields it; without one, the
    // plot on `defaultTarget` while its tree is not used up. Its hint arrow's target, with a
    // watch that calls `collected` once when that tree is used up; no plot: none and no watch.
    struct TargetWatch {
        Engine::Transform* Target = nullptr;
        WorldWatch Watch;
    };

    virtual TargetWatch WatchGrowingTree(ResourceType resource, Engine::Transform* defaultTarget,
                                         std::function<void()> collected) {
        (void)resource;
        (void)defaultTarget;
        (void)collected;
        return {};
    }

    // The island's enemy set of the zone `zoneId` (the first whose entity id contains it): the
    // gate that opens the zone, none without the set or a gate; its first enemy building still
    // standing (not recorded dead, active in the scene) with a watch that calls `killed` once
    // when it dies, an empty answer when none stands, none without the set.
    virtual Engine::Transform* EnemyZoneGate(const std::string& zoneId) {
        (void)zoneId;
        return nullptr;
    }

    virtual std::optional<TargetWatch> WatchStandingEnemyBuilding(const std::string& zoneId,
                                                                  std::function<void()> killed) {
        (void)zoneId;
        (void)killed;
        return std::nullopt;
    }

    // The island's settlement workers handler of the house `houseId`; none without one.
    virtual Engine::Transform* WorkersHandlerOfHouse(const std::string& houseId) {
        (void)houseId;
        return nullptr;
    }

    // The receiver that unlocks the first island factory making `resource`; none without one.
    virtual IslandReceiver* FactoryLockReceiver(ResourceType resource) {
        (void)resource;
        return nullptr;
    }

    // Quests: the start of a quest ("mission_start_state" of type "quest") and its cancel
    // ("cancel_quest") reported; whether the session is running (or absent); the quest screen
    // (closed with whether the quest was accepted) and the story dialog (closed when read); the
    // pickups that show a reward already credited; the camera's tour of the available quest
    // givers queued; the world receiver of a bring-resources quest's container.
    virtual void TrackQuestStartState(int questNumber, const std::string& trackingId) {
        (void)questNumber;
        (void)trackingId;
    }

    virtual void TrackCancelQuest(const std::string& questId) { (void)questId; }

    virtual bool IsGameSessionRunningOrAbsent() { return true; }

    virtual bool IsQuestScreenOpen() { return false; }

    virtual void ShowQuestScreen(const SettingsRecords::QuestMissionDescriptor& quest,
                                 const std::string& owner, std::function<void(bool)> closed) {
        (void)quest;
        (void)owner;
        closed(false);
    }

    virtual void ShowDialog(std::vector<StartReverieMessage> lines, std::function<void()> closed) {
        (void)lines;
        closed();
    }

    virtual void ShowCreditedQuestReward(const Engine::Vector3& position,
                                         const SettingsRecords::QuestReward& reward) {
        (void)position;
        (void)reward;
    }

    virtual void QueueShowAvailableQuestsAction() {}

    virtual void AttachQuestResourceReceiver(Engine::SceneObject& container,
                                             const std::string& storageId,
                                             const ResourceSet& required) {
        (void)container;
        (void)storageId;
        (void)required;
    }

    // The level gives the quest owner quests now; false while no level is loaded.
    virtual bool IsQuestOwnerInPriority(const std::string& owner) {
        (void)owner;
        return false;
    }
};

}  // namespace Game
