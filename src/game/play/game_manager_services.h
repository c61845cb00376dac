#pragma once

// What the game manager asks of the subsystems above it (missions, store, HUD widgets, live
// events, clans, ads, cloud saves, the world layer, ...). Each registers its part when it is
// built; every answer of this base means "that part is not there": its steps do nothing and
// their log lines are still written, so the order of the start-up stays visible.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "content/game/i_scene_handle.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_object.h"
#include "platform/runtime/cancellation.h"
#include "platform/runtime/disposable.h"
#include "platform/runtime/event.h"
#include "platform/runtime/task.h"
#include "platform/runtime/time_span.h"

namespace Game {

class GameInputActions;
class GameManager;
class IProduct;
struct GameEventLooks;

// The running live event's premium pass.
class IPremiumGameEvent {
public:
    // Raised with the pass's new level.
    virtual Runtime::Event<int>& PremiumUpgraded() = 0;

protected:
    ~IPremiumGameEvent() = default;
};

// The live-events controller, as the manager drives it and as the gameplay values read the running
// event's premium pass.
class IGameEventsController : public Runtime::IDisposable {
public:
    virtual void TryReleaseChallengeMissions() = 0;
    virtual void UpdateEvents() = 0;

    // The running event's premium pass; none without a running event.
    virtual IPremiumGameEvent* ActiveEvent() { return nullptr; }

    // The running event's premium pass is bought; false without a running event.
    virtual bool IsActiveEventPremiumPurchased() const { return false; }

    // The running event's premium level; -1 when its pass is not bought.
    virtual int GetActiveEventPremiumLevel() const { return -1; }

    // The island the running event takes place on; none without a running event.
    virtual std::string GetActiveEventIslandName() const { return {}; }

    // The current event leads the player to its island with a tutorial (unless its settings
    // skip it); false without a current event.
    virtual bool HasShipTutorialForActiveEvent() const { return false; }

    // The designers switched the live events on.
    virtual bool IsEventsEnabled() const { return false; }

    // An event runs (its content is there), and the id of the last started one (empty for none).
    virtual bool IsEventActive() const { return false; }

    virtual std::string ActiveEventId() const { return {}; }

    // The characters of event `gameEventId` can be met: it is the running event.
    [[nodiscard]] bool IsEventCharacterAvailable(const std::string& gameEventId) const {
        return IsEventActive() && ActiveEventId() == gameEventId;
    }

    // The running event may be completed early, and everything it sells has been bought.
    virtual bool IsActiveEventForceCompleteEnabled() const { return false; }

    virtual bool IsTotalyPurchased() const { return false; }

    // The running event dresses the store in its own style.
    virtual bool IsEventStoreOverrideActive() const { return false; }

    // The looks of the running event, else of the ended one that waits for its completion; none
    // without either or without their downloaded content.
    virtual const GameEventLooks* GetActiveGameEventViewContent() const { return nullptr; }

    // The template the running event's looks place at the level's spots of `objectId`; none
    // without a running event, its looks or such an object.
    virtual Engine::Ref<Engine::SceneObject>
    GetActiveEventLevelObject(const std::string& objectId) const {
        (void)objectId;
        return {};
    }

    // The running event's time left; zero without one.
    virtual Runtime::TimeSpan GetEventRemainingTime() const { return {}; }

    // Opens the running event's main screen (`itemId`: the pass item to show, empty for none);
    // nothing without a running event.
    virtual void OpenEventScreen(bool openedByGame, bool autoOpen, bool eventStart,
                                 const std::string& itemId) {
        (void)openedByGame;
        (void)autoOpen;
        (void)eventStart;
        (void)itemId;
    }

    // Raised with the controller and the event's id.
    Runtime::Event<IGameEventsController&, const std::string&> EventStarted;
    Runtime::Event<IGameEventsController&, const std::string&> EventCompleted;
    Runtime::Event<IGameEventsController&, const std::string&> BeforeEventStarted;
    // The list of events was refreshed (events may have been added, moved or removed).
    Runtime::Event<> EventsUpdated;
    // The running event's premium pass was bought.
    Runtime::Event<> PremiumPurchased;
    // The running event was completed early (with the controller and the event's id).
    Runtime::Event<IGameEventsController&, const std::string&> EventForceComplete;
};

// The two faces of the settings screen.
enum class SettingsScreenMode {
    Settings = 0,
    Pause = 1,
};

// The clan race's two reward letters: a season's place, a milestone's score.
enum class RaceRewardLetter {
    Place,
    Score,
};

class GameManagerServices {
public:
    virtual ~GameManagerServices() = default;

    // A manager's start or stop, by its name ("MissionsManager", "StoreManager", "HUD", ...).
    // By default the daily-reward handlers of the loaded scenes start and stop.
    virtual void Initialize(std::string_view manager);

    virtual void Deinitialize(std::string_view manager);

    // Launch: save-migration problems to analytics; the input action set for the gamepad
    // controller; the audio glue; the cloud-save glue; the update letter.
    // By default the conflicts that the save's data migrations kept (UnlockedPremiumMigration).
    virtual void TrackMigrationIssues();

    virtual void SetGamepadInputActions(const std::shared_ptr<GameInputActions>& /*input*/) {}

    // By default the music loader of AudioHelper.
    virtual void InitializeAudio();

    virtual bool IsCloudSaveReady() const { return false; }

    virtual void RunCloudSaves() {}

    virtual void ComposeUpdateInfoMail() {}

    // Initialisation: the review state, the main camera for tutorials, the island progress
    // after a cloud save.
    // By default AppReviewServiceHelper's.
    virtual void ValidateReviewStatus();

    virtual void SetTutorialsCamera() {}

    virtual void CalculatePurchaseBasedLevelProgress() {}

    // The plain controllers; none means that part is not built.
    virtual std::shared_ptr<IGameEventsController> CreateGameEventsController(GameManager&) {
        return nullptr;
    }

    virtual std::shared_ptr<Runtime::IDisposable> CreateWardrobeController(GameManager&) {
        return nullptr;
    }

    virtual std::shared_ptr<Runtime::IDisposable> CreateBuildingsViewController(GameManager&) {
        return nullptr;
    }

    // Island loading: the handle of a level's scene (through the content service, or the
    // application's built-in scenes); the island's factory set (none without the world layer's);
    // the story dialog a scene may require; the ads banner, when an ads service exists.
    virtual std::shared_ptr<ISceneHandle> CreateLevelSceneHandle(const std::string& key);

    virtual Engine::Ref<Engine::SceneObject> CreateLevelFactorySet() { return {}; }

    virtual void ShowStoryDialogIfRequired(const std::string& /*sceneName*/) {}

    virtual void ShowAdsBanner() {}

    // A daily-reward handler ("VipDailyRewardHandler", "MinerDailyRewardHandler") grants what is
    // due (by default the handler of that name in the loaded scenes); the locked rewards are
    // synchronised.
    virtual bool HasVipDailyRewardHandler() const;

    virtual void CheckDailyReward(std::string_view handler);

    virtual void SyncRewards() {}

    // The save's record of a shown special offer, which also lets the store's packs section
    // offer the matching pack (the debug handler's cheat).
    virtual void SpecialOfferWasShown(const std::string& /*offerId*/) {}

    // The HUD's buttons: the pop-up menu, the settings screen in a mode, the mail list with the
    // mail service's letters.
    virtual void ShowPopupMenu() {}

    virtual void OpenSettingsScreen(SettingsScreenMode /*mode*/) {}

    virtual void OpenMailScreen() {}

    // The mail list shown at once on the clan race's reward letter of that kind, opened on the
    // letter screen when the mail holds one.
    virtual void OpenMailScreenOnRaceLetter(RaceRewardLetter /*letter*/) {}

    // The loot screen of a product already given, `closed` once it has gone; without a loot
    // screen nothing shows and `closed` runs at once.
    virtual void ShowLootScreen(std::shared_ptr<IProduct> /*product*/,
                                std::function<void()> closed) {
        closed();
    }

    // Teardown: the level reported as failed, tutorials hidden without a camera, the remote
    // offers' sync forbidden, every open screen removed.
    virtual void TrackLevelFailed() {}

    virtual void HideTutorials() {}

    virtual void ForbidRemoteOffersSync() {}

    virtual void RemoveOpenScreens() {}

    // The tutorial overlays: whether one shows (shade, tap pointer or slide), and the overlays'
    // root switched on or off.
    virtual bool AnyTutorialActive() const { return false; }

    virtual void SetTutorialsVisible(bool /*visible*/) {}

    // Going to the background: the local notifications are scheduled (LocalNotificationsHelper).
    virtual void OnEnterBackground();

    static GameManagerServices& Current();
    // Registers `services` (nothing: back to the base answers). Like the test's other
    // environment, a registration outlives process resets.
    static void SetCurrent(std::shared_ptr<GameManagerServices> services);
};

}  // namespace Game
