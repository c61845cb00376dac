#pragma once

// The island's part of the wardrobe's tutorial, once the unlock mission is completed: a purple
// arrow over the building through which the player enters the home, until the home loads, and
// one camera flight to it, queued as an island action and cleared when it ends.

#include <functional>
#include <memory>
#include <tuple>

#include "game/play/game_session_action.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/engine/vector3.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"

namespace Engine {
class SceneObject;
}

namespace Game {

class HintArrow;
class WardrobeController;

class WardrobeTutorialTrigger final : public Engine::Behaviour {
public:
    static constexpr float kFocusSeconds = 1;

    // Flies the camera to the target, clears the flight's step and calls `completed`.
    void StartTutorial(std::function<void()> completed);

    bool IsArrowShown() const;

    template <class Self = WardrobeTutorialTrigger>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_target", &Self::_target),
                          Field("_hintOffset", &Self::_hintOffset)};
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool IsTutorialEnabled() const;
    Engine::Routine StartTutorialRoutine();
    Engine::Routine TutorialRoutine(std::function<void()> completed);
    void DropArrow();

    Engine::Ref<Engine::SceneObject> _target;
    Engine::Vector3 _hintOffset;
    std::weak_ptr<WardrobeController> _wardrobeController;
    Engine::RoutineHandle _startTutorialRoutine;
    Engine::RoutineHandle _tutorialRoutine;
    Engine::Ref<HintArrow> _hintArrow;
    Runtime::ScopedSubscription _homeOpened;
    Runtime::ScopedSubscription _tutorialStarted;
};

// The island action of the camera's flight to the home's building.
class WardrobeShowBuildingAction final : public GameSessionAction {
public:
    explicit WardrobeShowBuildingAction(Engine::Ref<WardrobeTutorialTrigger> trigger);

    void Execute() override;

private:
    Engine::Ref<WardrobeTutorialTrigger> _trigger;
};

RUNTIME_TYPE_NAME(WardrobeTutorialTrigger, "Game.WardrobeTutorialTrigger");
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(WardrobeTutorialTrigger);
ENGINE_COMPONENT_TYPE_ELSEWHERE(WardrobeTutorialTrigger);

}  // namespace Game
