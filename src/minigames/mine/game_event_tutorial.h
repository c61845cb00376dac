#pragma once

// The mine event's guides on the middle-sized event screen, in three layers:
// - the walk-through of the mine (repeated at every opening until done): take a finished quest's
//   reward, look at the ore quest, switch to the Mine tab, read the mine's info and dig out one
//   resource cell;
// - the walk-through of the mine pass (once): load the cart as soon as the player holds its
//   ore while the pass is at level 1 or below, see its rewards, and a last pointer at the premium
//   button;
// - once the first is done, a timed hint finger at the most useful next step: load the cart,
//   take a quest's reward, open the Mine tab, dig a cell.
// The two walk-throughs keep their steps in the player's save, so they survive the screen's
// closing and the game's restart. Every shade and pointer is the tutorial layer's own.
//
// It stands under the screen (the prefab "GameEventMineTutorial") and starts when the screen asks
// for its mine tutorial.

#include <cstdint>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "resources/resource_type.h"

namespace Engine {
class SceneObject;

namespace Input {
class InputAction;
}
}  // namespace Engine

namespace Game {

class GameEventScreenBase;
class GameEventScreenMinePassPage;
class GameEventScreenMissionsPage;
class GameEventScreenTabsController;
class GameEventTutorial;
class MineMiniGameBase;
class MinePassConfig;
class MinePassContainer;

namespace GameEventTutorialAnalytics {
inline constexpr const char* kNavigationLoadCart = "load_cart";
inline constexpr const char* kNavigationQuests = "quest";
inline constexpr const char* kNavigationMineTab = "mine_tab";
inline constexpr const char* kNavigationMineCell = "mine_cell";
inline constexpr const char* kTutorialStep1 = "event_mt_tutorial_step1";
inline constexpr const char* kTutorialStep2 = "event_mt_tutorial_step2";
inline constexpr const char* kTutorialStep3 = "event_mt_tutorial_step3";
}  // namespace GameEventTutorialAnalytics

// The forced walk through the quests and the mine.
class HardMineEventTutorial {
public:
    explicit HardMineEventTutorial(GameEventTutorial& owner) : _owner(owner) {}

    bool IsCompleted() const;
    // From the saved step; nothing once completed. A running walk starts over.
    void StartTutorial();

    Runtime::Event<> Completed;

private:
    Engine::Routine Steps();
    Engine::Routine FocusFinishedQuest();
    Engine::Routine FocusOreQuest();
    Engine::Routine FocusMineTab();
    Engine::Routine ReadMineInfo();
    Engine::Routine DigResourceCell();
    void ReleaseBlockers();
    void CleanUp();

    GameEventTutorial& _owner;
    Engine::RoutineHandle _routine;
    bool _isRunning = false;
};

// The one-off walk through loading the mine cart.
class MinePassContextTutorial {
public:
    explicit MinePassContextTutorial(GameEventTutorial& owner);

    bool IsCompleted() const;

    bool InProgress() const { return _isRunning; }

    void StartTutorial();

private:
    Engine::Routine Steps();
    Engine::Routine FocusMinePassTab();
    Engine::Routine FocusMinePassPage();
    void CleanUp();

    GameEventTutorial& _owner;
    Engine::RoutineHandle _routine;
    bool _isRunning = false;
};

// The timed hint finger once the forced walk is done.
class MineEventNavigationTutorial {
public:
    enum class TutorialState : std::int32_t {
        None = 0,
        LoadCart = 1,
        Quests = 2,
        MineTab = 3,
        MineCell = 4,
    };

    explicit MineEventNavigationTutorial(GameEventTutorial& owner) : _owner(owner) {}

    void Tick(float deltaTime);
    // The first hint that fits; the one shown last is not sent again until the next Hide.
    void TryShowNavigationTutorial();
    void Show();
    void Hide();
    void ResetTimer();

    TutorialState State() const { return _state; }

private:
    static bool IsBlockingScreenOpen();

    GameEventTutorial& _owner;
    TutorialState _state = TutorialState::None;
    float _timer = 0;
    bool _hasShownOnce = false;
    bool _isFingerVisible = false;
};

class GameEventTutorial final : public Engine::Behaviour {
public:
    static constexpr float kShadeAlpha = 0.85f;
    static constexpr float kClearShadeAlpha = 0.01f;
    static constexpr float kShadeDelaySeconds = 0.1f;
    static constexpr float kPointerOffsetY = -30;

    GameEventTutorial();
    ~GameEventTutorial() override;

    // Creates the three guides, starts the walk-through that is due and listens to the ore and
    // to every tap.
    void Initialize();
    bool HardTutorialsCompleted() const;

    float FirstFingerShowDelay() const { return _firstFingerShowDelay; }

    float FingerShowDuration() const { return _fingerShowDuration; }

    float FingerShowDelay() const { return _fingerShowDelay; }

    // What the guides work on; none when the screen lacks it.
    GameEventScreenTabsController* Tabs() const;
    Engine::Ref<GameEventScreenMissionsPage> MissionsPage() const;
    Engine::Ref<GameEventScreenMinePassPage> MinePassPage() const;
    Engine::Ref<MineMiniGameBase> MineMiniGame() const;
    // The running event's mine pass and the player's record of it; none without either.
    const MinePassConfig* MinePass() const;
    std::shared_ptr<MinePassContainer> MinePassRecord() const;
    // The player's load resource against the points of the record's level.
    bool HasEnoughToLoadCart() const;

    // The tutorial layer's shade around the target (the screen's sorting) and its pointer at it.
    void ShowShadeAt(const Engine::Ref<Engine::SceneObject>& target, float alpha) const;
    void ShowPointerAt(const Engine::Ref<Engine::SceneObject>& target) const;
    void HideAll() const;

    // A walk's routine on this component, started over from its first step (the running one
    // stopped); and its end: the tabs released and the overlays gone.
    void RestartWalk(Engine::RoutineHandle& routine, bool& running, Engine::Routine steps);
    void EndWalk(Engine::RoutineHandle& routine, bool& running);

    HardMineEventTutorial* Hard() const { return _hard.get(); }

    MinePassContextTutorial* Context() const { return _context.get(); }

    MineEventNavigationTutorial* Navigation() const { return _navigation.get(); }

    template <class Self = GameEventTutorial>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_firstFingerShowDelay", &Self::_firstFingerShowDelay),
                          Field("_fingerShowDuration", &Self::_fingerShowDuration),
                          Field("_fingerShowDelay", &Self::_fingerShowDelay)};
    }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void LaunchTutorialIfNeeded();
    void TryContextTutorial();
    void Unsubscribe();
    void OnResourceUpdated(ResourceType type, int amount, int previous,
                           const std::string& placement);
    void OnAnyClick(Engine::Input::InputAction& action);

    float _firstFingerShowDelay = 5;
    float _fingerShowDuration = 5;
    float _fingerShowDelay = 10;

    Engine::Ref<GameEventScreenBase> _screen;
    std::unique_ptr<HardMineEventTutorial> _hard;
    std::unique_ptr<MinePassContextTutorial> _context;
    std::unique_ptr<MineEventNavigationTutorial> _navigation;
    std::shared_ptr<Engine::Input::InputAction> _anyClick;
    Runtime::ScopedSubscription _anyClickStarted;
    Runtime::ScopedSubscription _asked;
    Runtime::ScopedSubscription _hardCompleted;
    std::vector<Runtime::ScopedSubscription> _resources;
};

RUNTIME_TYPE_NAME(GameEventTutorial, "Game.GameEventTutorial");

// The tutorial's conversions compile once, in its .cc file.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(GameEventTutorial);
ENGINE_COMPONENT_TYPE_ELSEWHERE(GameEventTutorial);

}  // namespace Game
