/*
 * Takes the ship tutorial from an event's start to its end in stages. Enabling the trigger, or a
 * start raised by the events controller, leaves a pending mark; the next Update turns it into a
 * routine that raises the shared flag, waits briefly, publishes the target point and adds an
 * action to the game session. When the session executes that action, StartTutorial checks the
 * conditions again and either runs the arrow and camera routine or finishes immediately. Both ways
 * clear the shared state and then call the action's completion callback.
 */
#include "level/travel/visit_event_island_tutorial_trigger.h"

#include <memory>
#include <string>
#include <utility>

#include "game/play/game_manager.h"
#include "game/play/game_manager_services.h"
#include "game/play/game_session.h"
#include "level/travel/travel_component_types.h"
#include "missions/guidance/hint_arrow.h"
#include "platform/engine/component_types.h"
#include "platform/engine/routine.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/runtime/data_value.h"
#include "save/current_save.h"
#include "save/location_area.h"
#include "world/view/gameplay_camera.h"

namespace Game {

namespace {

// Null without a game manager, and also when the manager has no controller; callers check for both
// through the one pointer.
std::shared_ptr<IGameEventsController> Controller() {
    const auto manager = GameManager::Instance();
    return manager ? manager->GameEventsController() : nullptr;
}

}  // namespace

bool VisitEventIslandTutorialTrigger::_isTutorialActive = false;
Engine::Vector3 VisitEventIslandTutorialTrigger::_tutorialTargetPosition{};

VisitEventIslandTutorialTrigger::VisitEventIslandTutorialTrigger() = default;

VisitEventIslandTutorialTrigger::~VisitEventIslandTutorialTrigger() = default;

bool VisitEventIslandTutorialTrigger::ShouldTutorialHappen() {
    const std::shared_ptr<IGameEventsController> controller = Controller();
    const std::shared_ptr<LocationArea> location = CurrentSaveArea<LocationArea>();
    if (!controller || !location || !controller->IsEventActive()
        || !controller->HasShipTutorialForActiveEvent()) {
        return false;
    }
    const std::string island = controller->GetActiveEventIslandName();
    // An active event may still report no island name; that counts as no tutorial, and the save is
    // not asked about an empty name.
    return !island.empty() && !location->LocationWasVisited(island);
}

void VisitEventIslandTutorialTrigger::ResetStatics() {
    _isTutorialActive = false;
    _tutorialTargetPosition = {};
}

void VisitEventIslandTutorialTrigger::OnEnable() {
    // The statics outlive a component, and OnDisable stops the routine without clearing them. A
    // flag left over from a trigger disabled halfway would make TryStart turn down later event
    // starts.
    ResetStatics();
    // Routines start once the behaviour runs, in the next update.
    _tryStartPending = true;
    if (const std::shared_ptr<IGameEventsController> controller = Controller()) {
        // The controller raises its start on every update while an event runs; the shared flag
        // queues the tutorial once.
        _eventStarted = controller->EventStarted.Subscribe(
            [this](IGameEventsController&, const std::string&) { TryStart(); });
    }
}

void VisitEventIslandTutorialTrigger::OnDisable() {
    // The subscription's handler captures `this`, so it is dropped here together with the routine
    // and the pending mark; OnEnable sets up a new one.
    StopRoutine(_routine);
    _tryStartPending = false;
    _eventStarted.Reset();
}

void VisitEventIslandTutorialTrigger::Update() {
    // The mark is cleared as it is read, so one mark starts one routine.
    if (std::exchange(_tryStartPending, false)) {
        _routine = StartRoutine(TryStartRoutine());
    }
}

void VisitEventIslandTutorialTrigger::TryStart() {
    // The checks cover successive stages: the mark stands until Update, when the flag is not yet
    // raised, and the flag stands from the routine's first step until the tutorial ends.
    if (!_isTutorialActive && !_tryStartPending && !_routine.IsRunning()) {
        _tryStartPending = true;
    }
}

Engine::Routine VisitEventIslandTutorialTrigger::TryStartRoutine() {
    // Raised before the wait, so starts that arrive during the 0.1 seconds are turned down, those
    // heard by other triggers included.
    _isTutorialActive = true;
    co_yield Engine::WaitForSeconds{kQueueDelaySeconds};
    // Published before the action is added, because the session may run the action straight away.
    // Without a target the point is just the offset.
    _tutorialTargetPosition =
        (_target ? _target->Transform().Position() : Engine::Vector3{}) + _hintOffset;
    if (const Engine::Ref<GameSession>& session = GameSession::Instance()) {
        session->AddAction(std::make_shared<VisitEventIslandTutorialAction>(
            Engine::Ref<VisitEventIslandTutorialTrigger>::From(this)));
    }
}

// The conditions are tested again because the event may have ended, or the island been visited,
// while the action was queued. The callback is called in that case too, since the action completes
// through it.
void VisitEventIslandTutorialTrigger::StartTutorial(Callback callback) {
    StopRoutine(_routine);
    if (_target && ShouldTutorialHappen()) {
        _routine = StartRoutine(TutorialRoutine(std::move(callback)));
        return;
    }
    ResetStatics();
    if (callback) {
        callback();
    }
}

Engine::Routine VisitEventIslandTutorialTrigger::TutorialRoutine(Callback callback) {
    // Once shown, this trigger ignores further event starts until it is enabled again.
    _eventStarted.Reset();
    const Engine::Ref<HintArrow> arrow =
        HintArrow::Create(_target->Transform(), _hintOffset, HintArrowType::Purple, -1);
    if (arrow) {
        // The new arrow takes its place over the target in its next update: compare with that.
        const Engine::Vector3 point = _target->Transform().Position() + _hintOffset;
        if (const auto& factory = HintArrowFactory::Instance()) {
            // Looks at the first active default arrow and stops there, whether or not it was close
            // enough to remove. The limit of 10 is a squared distance, so it reaches about 3.16
            // units: an arrow one unit above the point gives 1 and is destroyed.
            for (const Engine::Ref<HintArrow>& other : factory->ActiveProducts()) {
                if (other && other != arrow && other->Type() == HintArrowType::Default
                    && other->SceneObject()->ActiveInHierarchy()) {
                    if ((other->Transform().Position() - point).SqrMagnitude()
                        < kDefaultArrowSqrDistance) {
                        Engine::Object::Destroy(other->SceneObject().Get());
                    }
                    break;
                }
            }
        }
    }
    // Shared with the camera's callback, which may still be called after this routine was stopped
    // and its frame freed.
    auto focused = std::make_shared<bool>(false);
    if (const Engine::Ref<GameplayCamera>& camera = GameplayCamera::Instance()) {
        static_cast<void>(camera->FocusTarget(
            _target, 0, kFocusSeconds, nullptr, [focused] { *focused = true; }, nullptr, false));
        // Checked once a frame until the camera reports back. Without a gameplay camera the wait
        // is skipped and the tutorial ends in this same step.
        while (!*focused) {
            co_yield nullptr;
        }
    }
    // Cleared before the callback, so whatever the completed action lets run next no longer sees
    // an active tutorial.
    ResetStatics();
    if (callback) {
        callback();
    }
}

VisitEventIslandTutorialAction::VisitEventIslandTutorialAction(
    Engine::Ref<VisitEventIslandTutorialTrigger> trigger)
    : GameSessionAction(GameSessionActionType::ShowIslandTravelShip)
    , _trigger(std::move(trigger)) {}

void VisitEventIslandTutorialAction::Execute() {
    // The trigger can be destroyed while its action is queued; completing here keeps the action
    // from waiting on a tutorial that cannot run.
    if (!_trigger) {
        SetCompleted();
        return;
    }
    _trigger->StartTutorial(CompletionCallback());
}

RUNTIME_RECORD_CONVERSIONS(VisitEventIslandTutorialTrigger)
ENGINE_COMPONENT_TYPE(VisitEventIslandTutorialTrigger)

void RegisterVisitEventIslandTutorialTriggerComponentTypes() {
    Engine::ComponentTypes::Register<VisitEventIslandTutorialTrigger>();
}

}  // namespace Game
