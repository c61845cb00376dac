#pragma once

// The main event screen's button that takes the player to the running event's island. The
// footer says on which sections it may show; it never shows on the island itself. The first
// times it shows, a pointing finger stands over it (once the screen's quests walk-through has
// ended),
// until the player has travelled with it once.
//
//     footer: _islandTravelButton->ManageVisibility(config->hasTravelButton);

#include <tuple>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"

namespace Engine {
class SceneObject;
}

namespace Loomwork::UI {
class LoomButton;
}

namespace Game {

class GameEventQuestsTutorial;
class GameEventScreenBase;

class GameEventTravelButton final : public Engine::Behaviour {
public:
    static constexpr float kFingerPressScale = 0.5f;
    static constexpr float kFingerNormalScale = 0.65f;

    // Shows the button exactly when `allowed` and the player is away from the running event's
    // island; hidden without a running event. The finger follows.
    void ManageVisibility(bool allowed);

    // The tap: the finger's lesson is learnt; with an island, the game travels there (force
    // travel to the event's landing point), closing the open event screen first.
    void TravelToEventIsland();

    bool IsShown() const;

    template <class Self = GameEventTravelButton>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_gameEventQuestsTutorial", &Self::_gameEventQuestsTutorial),
                          Field("_gameEventScreen", &Self::_gameEventScreen),
                          Field("_islandTravelButton", &Self::_islandTravelButton),
                          Field("_buttonRoot", &Self::_buttonRoot),
                          Field("_tutorialFingerPivot", &Self::_tutorialFingerPivot),
                          Field("_fingerOffset", &Self::_fingerOffset)};
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void ShowFinger();
    void HideFinger();
    // Records the trip in the save and reloads the level the save now names.
    static void ArriveOnIsland(const std::string& island);

    Engine::Ref<GameEventQuestsTutorial> _gameEventQuestsTutorial;
    Engine::Ref<GameEventScreenBase> _gameEventScreen;
    Engine::Ref<Loomwork::UI::LoomButton> _islandTravelButton;
    Engine::Ref<Engine::SceneObject> _buttonRoot;
    Engine::Ref<Engine::SceneObject> _tutorialFingerPivot;
    float _fingerOffset = 40;
    bool _fingerShown = false;
    Runtime::ScopedSubscription _tap;
};

RUNTIME_TYPE_NAME(GameEventTravelButton, "Game.GameEventTravelButton");

// The button's conversions compile once, in its .cc file.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(GameEventTravelButton);
ENGINE_COMPONENT_TYPE_ELSEWHERE(GameEventTravelButton);

}  // namespace Game
