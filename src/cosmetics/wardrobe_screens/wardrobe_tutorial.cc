/*
 * Runs the wardrobe's tutorial steps from the controller's flags, either as soon as the component
 * is enabled or when the controller raises its start event. A short start routine reads the flags
 * again after a wait, then puts up the arrow, queues a session action, or does both. That action
 * calls back into the trigger, which flies the camera, clears the step on the controller and
 * reports the end through a callback. The controller is held weakly, so each use locks it first.
 */
#include "cosmetics/wardrobe_screens/wardrobe_tutorial.h"

#include <utility>

#include "cosmetics/wardrobe/wardrobe_controller.h"
#include "game/play/game_session.h"
#include "missions/guidance/hint_arrow.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/transform.h"
#include "platform/runtime/data_value.h"
#include "world/view/gameplay_camera.h"

namespace Game {

void WardrobeTutorialTrigger::OnEnable() {
    const auto controller = WardrobeController::FromGameManager();
    _wardrobeController = controller;
    if (!controller) {
        return;
    }
    if (IsTutorialEnabled()) {
        _startTutorialRoutine = StartRoutine(StartTutorialRoutine());
        return;
    }
    _homeOpened = controller->HomeOpened.Subscribe(this, &WardrobeTutorialTrigger::DropArrow);
    // The routine checks the flags itself before doing anything, so the event needs no check here.
    _tutorialStarted = controller->TutorialStarted.Subscribe(
        [this] { _startTutorialRoutine = StartRoutine(StartTutorialRoutine()); });
}

void WardrobeTutorialTrigger::OnDisable() {
    StopRoutine(_startTutorialRoutine);
    StopRoutine(_tutorialRoutine);
    // The start handler captures `this`, so neither subscription may outlast the enabled state.
    _homeOpened.Reset();
    _tutorialStarted.Reset();
}

bool WardrobeTutorialTrigger::IsTutorialEnabled() const {
    const auto controller = _wardrobeController.lock();
    // Both outer flags must hold, plus at least one of the two building steps. With the open step
    // off and the show step on, the result is still true. An expired controller gives false.
    return controller && controller->IsWardrobeAvailable()
           && controller->IsOpenScreenTutorialEnabled()
           && (controller->IsOpenBuildingTutorialEnabled()
               || controller->IsShowBuildingTutorialAvailable());
}

bool WardrobeTutorialTrigger::IsArrowShown() const {
    return static_cast<bool>(_hintArrow);
}

Engine::Routine WardrobeTutorialTrigger::StartTutorialRoutine() {
    if (!IsTutorialEnabled()) {
        co_return;
    }
    co_yield Engine::WaitForSeconds{0.01f};
    // Locked only after the wait, because the controller or the target may have gone in the
    // meantime.
    const auto controller = _wardrobeController.lock();
    if (!controller || !_target) {
        co_return;
    }
    // The two steps are independent, so one run may do both. The arrow test keeps a second run
    // from creating another arrow.
    if (controller->IsOpenBuildingTutorialEnabled() && !_hintArrow) {
        _hintArrow =
            HintArrow::Create(_target->Transform(), _hintOffset, HintArrowType::Purple, -1);
    }
    if (controller->IsShowBuildingTutorialAvailable()) {
        if (const Engine::Ref<GameSession>& session = GameSession::Instance()) {
            session->AddAction(std::make_shared<WardrobeShowBuildingAction>(
                Engine::Ref<WardrobeTutorialTrigger>::From(this)));
        }
    }
}

void WardrobeTutorialTrigger::StartTutorial(std::function<void()> completed) {
    StopRoutine(_tutorialRoutine);
    _tutorialRoutine = StartRoutine(TutorialRoutine(std::move(completed)));
}

Engine::Routine WardrobeTutorialTrigger::TutorialRoutine(std::function<void()> completed) {
    const Engine::Ref<GameplayCamera>& camera = GameplayCamera::Instance();
    // Without a camera or target only the flight is skipped: the step is still cleared and
    // `completed` still runs, so the waiting action can end.
    if (camera && _target) {
        const Engine::RoutineHandle focus =
            camera->FocusTarget(_target, 0, kFocusSeconds, {}, {}, {}, false);
        // Made in a statement of its own: g++ 12 mishandles lambdas inside a co_yield expression.
        Engine::WaitWhile flight{[focus] {
            return focus.IsRunning();
        }};
        co_yield std::move(flight);
    }
    if (const auto controller = _wardrobeController.lock()) {
        controller->CompleteShowBuildingTutorial();
    }
    if (completed) {
        completed();
    }
}

void WardrobeTutorialTrigger::DropArrow() {
    if (_hintArrow) {
        _hintArrow->Destroy();
        // Emptying the reference makes IsArrowShown read false and lets a later start routine
        // create a new arrow.
        _hintArrow = {};
    }
}

WardrobeShowBuildingAction::WardrobeShowBuildingAction(Engine::Ref<WardrobeTutorialTrigger> trigger)
    : GameSessionAction(GameSessionActionType::WardrobeShowBuilding)
    , _trigger(std::move(trigger)) {}

void WardrobeShowBuildingAction::Execute() {
    // With the trigger gone no flight would ever report back, so the action completes at once.
    if (!_trigger) {
        SetCompleted();
        return;
    }
    // The callback lives in the flight's routine and must not keep the action alive. If the action
    // has gone by then, the callback does nothing.
    std::weak_ptr<GameSessionAction> weak = weak_from_this();
    _trigger->StartTutorial([weak] {
        if (const auto action = weak.lock()) {
            action->SetCompleted();
        }
    });
}

RUNTIME_RECORD_CONVERSIONS(WardrobeTutorialTrigger)
ENGINE_COMPONENT_TYPE(WardrobeTutorialTrigger)

}  // namespace Game
