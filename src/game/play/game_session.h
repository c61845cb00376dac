#pragma once

// The session of one loaded island (or any playable level): the scene singleton on the island's
// HUD canvas, made from the built-in template "LevelCanvas" for every level load. The game
// manager tells it when the level has loaded and when play starts and stops; it is destroyed
// with the island scene.
//
// It hides the HUD when it is created and reveals it whenever play starts (unless the location's
// canvas settings keep it hidden); the HUD's buttons then appear one after another through the
// HUD element queue. The island action queue (GameSessionActionScheduler) sits on the same
// object: the session tells it when the level has loaded and when the game starts. The screens
// of queued actions, the joystick and the level-up rewards it asks for go through
// GameSessionServices (the areas that own them).

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "game/play/elements_action_scheduler.h"
#include "game/play/game_session_action_scheduler.h"
#include "game/play/game_session_services.h"
#include "host/framework/singleton.h"
#include "hud/splash_transition.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "settings/level_settings.h"
#include "ui/widgets/loom_button.h"

namespace Game {

class GameSaveData;

enum class EnemyLevelMode : std::int32_t {
    Default = 0,
    SpecialRaid = 1,
};

class GameSession : public Loomwork::Singleton<GameSession> {
public:
    // The options of one level load.
    struct Parameters {
        Game::EnemyLevelMode EnemyLevelMode = EnemyLevelMode::Default;
        // Whether and how a reload covers the screen; None shows nothing.
        SplashTransition::ViewStyle TransitionStyle = SplashTransition::ViewStyle::Default;
        // A level that is not downloaded is replaced by "Level" while it downloads.
        bool GoToLevelIfNotDownloaded = false;
    };

    // The location whose every joystick touch is reported.
    static constexpr const char* kIntroJoystickLevel = "Intro_1_IslandCastle_Short";

    // A copy of the built-in template "LevelCanvas"; a template without a session is an
    // invalid-operation error.
    static Engine::Ref<GameSession> Create();

    const Parameters& SessionParameters() const { return _parameters; }

    void SetSessionParameters(const Parameters& parameters) { _parameters = parameters; }

    bool IsLevelLoaded() const { return _levelLoaded; }

    // In order: stores the parameters, enables the joystick (and on the intro island reports
    // its touches), recomputes the enemy level, queues the new-version notice, runs the waiting
    // level-loaded callbacks once each and lets the action queue start.
    void OnLevelLoaded(const Parameters& parameters);
    // Runs at once when the level has loaded, else once it has.
    void SubscribeLevelLoaded(std::function<void(const Parameters&)> callback);

    bool IsRunning() const { return _isRunning; }

    // Play starts: the HUD is revealed, the action queue's second phase may run and OnRunning is
    // raised (nothing when already running); then the cave's experience is given if due.
    void RunLevel();
    // Play stops: the HUD is hidden at once and the tutorial overlays with it.
    void StopLevel();

    Runtime::Event<> OnRunning;

    // The level enemies take: in a special raid the settings' level of the save's special arena
    // index, else one below the hero level. Computed on first use.
    int EnemyLevelIndex();
    void RecalculateEnemyLevelIndex();

    // The canvas settings of the save's current location (defaults without an entry), looked up
    // on first use and kept for the session's life.
    const GameSettings::LevelCanvasSettings& Settings();

    // The canvas group on each button's object, looked up on first use.
    Engine::Ref<Engine::UI::CanvasGroup> InventoryButtonCanvas();
    Engine::Ref<Engine::UI::CanvasGroup> HeroButtonCanvas();

    // While the island runs and once the save has a collected item: the hero button is shown
    // (queued on the HUD element queue when it was hidden), and the hero button tutorial runs
    // for the first item and once more for the first sword. True when it was hidden.
    bool UpdateHeroButton(float actionDuration);

    // The whole HUD's groups towards `value`, over `time` seconds or at once; interactable
    // exactly when `value` is above 0.
    void SetCanvasGroupsAlpha(float value, float time);

    // The island action queue on the session's canvas object; without one an action runs as it
    // is added.
    void AddAction(std::shared_ptr<GameSessionAction> action);
    bool CanAddAction(const GameSessionAction& action) const;
    bool HasGameSessionActions() const;
    void LogActions() const;

    // Queues the tickets store (the save asks for it when the tickets run out).
    void ShowStoreTicketsScreen(const std::string& actionSource, ActionInitiator actionInitiator,
                                float delay);

    template <class Self = GameSession>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_canvasGroups", &Self::_canvasGroups),
                          Field("_inventoryButton", &Self::_inventoryButton),
                          Field("_heroButton", &Self::_heroButton),
                          Field("_gameSessionActionScheduler", &Self::_gameSessionActionScheduler),
                          Field("_elementsActionScheduler", &Self::_elementsActionScheduler)};
    }

protected:
    // Hides the HUD and its buttons at once and attaches the buttons' taps.
    void Awake() override;
    // Subscribes to the save's completed tutorials (and starts the content downloads they call
    // for) and collected items; the disable removes the subscriptions.
    void OnEnable() override;
    void OnDisable() override;

private:
    // The reveal of the HUD when play starts.
    void ShowUI();
    // Starts in the background the download of each content key whose mission is completed.
    void DownloadContentIfRequired();
    void OnTutorialCompleted(const std::string& missionId);
    // The level-up rewards a closed game left behind, given again at the hero's position; the
    // backup is cleared only once the rewards exist.
    void RestoreLevelUpRewards();

    void OnInventoryItemCollected();

    std::vector<Engine::Ref<Engine::UI::CanvasGroup>> _canvasGroups;
    Engine::Ref<Loomwork::UI::LoomButton> _inventoryButton;
    Engine::Ref<Loomwork::UI::LoomButton> _heroButton;
    Engine::Ref<Engine::UI::CanvasGroup> _inventoryButtonCanvas;
    Engine::Ref<Engine::UI::CanvasGroup> _heroButtonCanvas;
    Engine::Ref<GameSessionActionScheduler> _gameSessionActionScheduler;
    Engine::Ref<ElementsActionScheduler> _elementsActionScheduler;

    Parameters _parameters;
    bool _levelLoaded = false;
    bool _isRunning = false;
    std::optional<int> _enemyLevelIndex;
    std::optional<GameSettings::LevelCanvasSettings> _settings;
    std::vector<std::function<void(const Parameters&)>> _levelLoadedCallbacks;
    // The save subscribed to while enabled, and the subscription.
    std::shared_ptr<GameSaveData> _subscribedSave;
    Runtime::EventSubscription _tutorialCompleted;
    Runtime::EventSubscription _inventoryItemCollected;
};

RUNTIME_TYPE_NAME(GameSession, "GameSession")

}  // namespace Game
