#pragma once

// Runs one open mine: binds the saved mine to the built-in chunks, sets up the field and its
// view, keeps the pickaxes regenerating while the mine is open (the live stock written into the
// shared record, the countdown every 0.2 s of real time), shows the distance bar, arms the
// depth interstitial, opens the distance chest of each distance reward reached on the chest
// loot screen, explains the mine on its first visit (the info screen, then the hand over the
// best cell to dig), completes that tutorial on the first progress, and republishes the
// mine's broken cells, depth changes and opened field chests with the mine's id for missions
// and the HUD. The mine screen hosts it; `Unsubscribe` ends the session.

#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/engine/vector2_int.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "resources/resource_type.h"
#include "save/mine_mini_game_records.h"
#include "settings/game_event_types.h"

namespace Engine {
class SceneObject;
}

namespace Engine::UI {
class Button;
class UIText;
}  // namespace Engine::UI

namespace Game {

class BluredBackgroundImage;
class MineMiniGameField;
class MineMiniGameFieldView;
class MineMiniGameInfoScreen;
class ResourceSet;
class MinigameClickTutorial;

struct MineCellDestroyData {
    std::string MinigameId;
    int X = 0;
    int Y = 0;
    // The cell as it was before it broke.
    MineMiniGame::Cell Cell;
};

class MineMiniGameBase final : public Engine::Behaviour {
public:
    static constexpr float TimerSeconds = 0.2f;
    static constexpr const char* DepthInterstitial = "ad_interstitial_mine_depth";
    static constexpr const char* DistantChestInterstitial = "ad_interstitial_mine_distant_chest";
    static constexpr const char* DistanceRewardPlacement = "MineMiniGameDistanceReward";
    static constexpr const char* DistanceChestId = "distance_reward_chest";
    // Where the not-enough screen's tools come from.
    static constexpr const char* BuyToolsPlacement = "MineMiniGameBuyToolsScreen";
    static constexpr const char* InitialEventPickaxePlacement = "InitialEventPickaxe";
    // From the screen's opening until the first visit's info screen.
    static constexpr float InfoDelaySeconds = 0.75f;
    // The hand stands this far below the cell's centre.
    static constexpr float FingerOffset = -50;
    // After a distance chest has opened, until the bar follows the mine again.
    static constexpr float ChestPauseSeconds = 1;

    // A cell broke in some mine.
    static Runtime::Event<const MineCellDestroyData&>& OnCellDestroy();
    // A mine scrolled a line: its id, the previous and the new depth.
    static Runtime::Event<const std::string&, int, int>& DepthChanged();
    // A chest opened in a mine's field (not a distance chest) has shown its loot: the mine's id.
    static Runtime::Event<const std::string&>& FieldChestOpened();

    Runtime::Event<> OnTutorialFinished;

    // Once per controller; a second call only changes whether the tutorial is used.
    void TryInitializeMiniGame(const std::string& mineId, MineMiniGameMode mode, bool useTutorial,
                               std::shared_ptr<MineMiniGame::Container> container);
    // Stops the routines and the subscriptions and ends the session.
    void Unsubscribe();
    // The host's opening: the hand hides, and on a first visit the info screen opens after
    // a moment, once per controller.
    void AnimateIn();
    // The hand over the best cell to dig, none when no cell is in sight.
    void ShowFinger();
    void HideFinger();

    // The cell the hand points at while it shows.
    const std::optional<Engine::Vector2Int>& FingerCell() const { return _fingerCell; }

    bool IsInitialized() const { return _isInitialized; }

    const std::string& MinigameId() const { return _minigameId; }

    const std::shared_ptr<MineMiniGame::Container>& Container() const { return _container; }

    const Engine::Ref<MineMiniGameField>& Field() const { return _field; }

    const Engine::Ref<MineMiniGameFieldView>& FieldView() const { return _fieldView; }

    // The game behind the mine, drawn blurred as the mine opens; optional.
    const Engine::Ref<BluredBackgroundImage>& Background() const { return _background; }

    void SetBackground(Engine::Ref<BluredBackgroundImage> background) {
        _background = std::move(background);
    }

    // "12/25": the depth now and the depth of the next distance reward.
    const std::string& ProgressText() const { return _progressText; }

    // Scene configuration.
    void SetParts(Engine::Ref<MineMiniGameField> field, Engine::Ref<MineMiniGameFieldView> view) {
        _field = std::move(field);
        _fieldView = std::move(view);
    }

    void SetTutorialPointer(Engine::Ref<MinigameClickTutorial> pointer) {
        _tutorialPointer = std::move(pointer);
    }

    template <class Self = MineMiniGameBase>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_field", &Self::_field),
                          Field("_fieldView", &Self::_fieldView),
                          Field("_timer", &Self::_timer),
                          Field("_timerFull", &Self::_timerFull),
                          Field("_rewardProgressText", &Self::_rewardProgressText),
                          Field("_rewardChest", &Self::_rewardChest),
                          Field("_tutorialPointer", &Self::_tutorialPointer),
                          Field("_infoButton", &Self::_infoButton),
                          Field("_background", &Self::_background),
                          Field("_defaultChestTemplate", &Self::_defaultChestTemplate),
                          Field("_normalCounter", &Self::_normalCounter),
                          Field("_eventCounter", &Self::_eventCounter)};
    }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void UpdateRewardProgressBar();
    void OnRewardDistanceUpdated();
    bool IsTutorialDue() const;
    void OnDistanceRewardAchieved(int counter, int newTarget, int depth);
    // The reached rewards' chests, one after another.
    Engine::Routine DistanceChestsRoutine();
    void OpenInfoScreen();
    void OnInfoScreenShown(MineMiniGameInfoScreen& screen);
    // An event's mine opened for the first time fills the event pickaxes up to the event's cap.
    void GiveInitialEventPickaxes();
    void ArmInterstitial();
    // The not-enough screen of a tool the player has none of (not while one is open), with the
    // mine's offers of it; what it gives flies to the tool's counter.
    void ShowNotEnoughToolsScreen(ResourceType tool);
    void OnToolsBought(const std::vector<ResourceSet>& gained, const std::string& placement);
    void OnPlayerResourceChanged(ResourceType type, int count, int previous,
                                 const std::string& placement);
    void WriteLiveStock();
    void RestartRegeneration();
    Engine::Routine RegenerationRoutine();

    Engine::Ref<MineMiniGameField> _field;
    Engine::Ref<MineMiniGameFieldView> _fieldView;
    Engine::Ref<Engine::UI::UIText> _timer;
    Engine::Ref<Engine::SceneObject> _timerFull;
    Engine::Ref<Engine::UI::UIText> _rewardProgressText;
    Engine::Ref<Engine::SceneObject> _rewardChest;
    Engine::Ref<MinigameClickTutorial> _tutorialPointer;
    Engine::Ref<Engine::UI::Button> _infoButton;
    Engine::Ref<BluredBackgroundImage> _background;
    // The loot screen's look of the distance chest.
    std::string _defaultChestTemplate;
    // The pickaxe counter of each mode; only the open mine's mode's shows.
    Engine::Ref<Engine::SceneObject> _normalCounter;
    Engine::Ref<Engine::SceneObject> _eventCounter;

    std::shared_ptr<MineMiniGame::Container> _container;
    std::string _minigameId;
    std::string _progressText;
    bool _isInitialized = false;
    bool _useTutorial = false;
    bool _sessionOpen = false;
    bool _infoShown = false;
    bool _infoOpen = false;
    bool _isAnimatingChest = false;
    bool _distanceLootShown = false;
    std::optional<Engine::Vector2Int> _fingerCell;
    // The rewards reached and not yet shown, each taken as it was reached.
    std::vector<std::vector<ResourceSet>> _pendingDistanceChests;
    Engine::RoutineHandle _regeneration;
    Engine::RoutineHandle _distanceChests;
    Runtime::ScopedSubscription _infoClosed;
    Runtime::ScopedSubscription _infoButtonClicked;
    std::vector<Runtime::ScopedSubscription> _subscriptions;
};

RUNTIME_TYPE_NAME(MineMiniGameBase, "Game.MineMiniGameBase");
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(MineMiniGameBase);
ENGINE_COMPONENT_TYPE_ELSEWHERE(MineMiniGameBase);

}  // namespace Game
