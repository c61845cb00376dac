/*
 * Plays a character's boat arrival as one routine that yields between its steps.
 * CutSceneFlowRoutine moves the carrier, then the character, then the carrier again, with tweens
 * and timed pauses, while the helpers above it supply the facings. The camera's target is
 * remembered before the handler takes the camera and is given back last. The boat, the animator,
 * the path and the camera are optional and are checked where they are used.
 */
#include "missions/scripts/panda_character_cut_scene_handler.h"

#include <memory>
#include <utility>
#include <vector>

#include "missions/story/mission_component_types.h"
#include "platform/engine/animator.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween/sequence.h"
#include "platform/engine/tween/transform_tweens.h"
#include "platform/engine/tween/tweens.h"
#include "platform/runtime/data_value.h"
#include "world/view/gameplay_camera.h"

namespace Game {

namespace {

// The lambda holds a copy of the handle, and the wait ends when the tween stops being active,
// whether it ran to its end or was killed.
Engine::Routine WaitFor(Engine::TweenHandle tween) {
    // Made in a statement of its own: g++ 12 mishandles lambdas inside a co_yield expression.
    Engine::WaitWhile wait{[tween] {
        return tween.IsActive();
    }};
    co_yield std::move(wait);
}

}  // namespace

Engine::Vector3 PandaCharacterCutSceneHandler::WalkFacing(const Engine::Vector3& previous,
                                                          const Engine::Vector3& current) {
    Engine::Vector3 away = previous - current;
    // Height is dropped before normalizing, so a slope does not shorten the result: from (0, 5, 0)
    // to (3, 0, 0) the difference (-3, 5, 0) becomes (-3, 0, 0) and then (-1, 0, 0).
    away.y = 0;
    return away.Normalized();
}

void PandaCharacterCutSceneHandler::SetCharacterActive(bool isActive) {
    // Activating the character puts the boat away first; deactivating it leaves the boat as it is.
    if (isActive && _boat) {
        _boat->SetActive(false);
    }
    EventCharacterCutSceneHandler::SetCharacterActive(isActive);
}

Engine::Quaternion
PandaCharacterCutSceneHandler::BoatRotation(const Engine::Vector3& direction) const {
    const Engine::Quaternion upright =
        Engine::Quaternion::FromToRotation(_animatedRoot->Transform().Up(), Engine::Vector3::Up());
    // The right factor applies first and brings the carrier's present up axis to world up, then
    // the left one turns forward onto the direction. The result depends on how the carrier stands
    // at the call.
    return Engine::Quaternion::FromToRotation(Engine::Vector3::Forward(), direction) * upright;
}

Engine::Routine PandaCharacterCutSceneHandler::CutSceneFlowRoutine() {
    if (!_animatedRoot || !_characterTransform || !_characterRoot || !_cutSceneRootStartPoint
        || !_cutSceneRootEndPoint) {
        co_return;
    }
    _characterRoot->SetActive(true);
    if (_boat) {
        _boat->SetActive(true);
    }
    if (_resourceReceiverRoot) {
        _resourceReceiverRoot->SetActive(false);
    }
    PlaceCharacterAt(*_animatedRoot);

    Engine::Transform& carrier = _animatedRoot->Transform();
    const Engine::Vector3 start = _cutSceneRootStartPoint->Transform().Position();
    const Engine::Vector3 end = _cutSceneRootEndPoint->Transform().Position();
    // This points from the landing to the start, so the carrier's forward axis looks against its
    // travel on the way in; the way back uses the negated vector, which is again against the
    // travel.
    const Engine::Vector3 direction = start - end;
    carrier.SetPosition(start);
    carrier.SetLocalRotation(BoatRotation(direction));

    const Engine::Ref<GameplayCamera> camera = GameplayCamera::Instance();
    // This has to come before ChangeTargetRoutine(this), or the handler itself would be remembered
    // as the target to return to.
    _originCameraTarget.Remember(camera.Get());
    // The scene's tweens carry the handler's id, so a new run kills what is left of them.
    Engine::Tween arrival = Engine::TransformTweens::Move(
        carrier, end, Engine::Vector3::Distance(start, end) / kArrivalSpeed);
    arrival.SetTimeMode(Engine::TimeMode::Unscaled).SetEase(Engine::Ease::OutQuad).SetId(this);
    if (camera) {
        co_yield camera->ChangeTargetRoutine(this);
    }
    co_yield WaitFor(arrival);

    Engine::Transform& character = _characterTransform->Transform();
    character.SetParent(&_characterRoot->Transform());
    std::vector<Engine::Vector3> waypoints;
    if (_pathRoot) {
        for (int i = 0; i < _pathRoot->Transform().ChildCount(); ++i) {
            waypoints.push_back(_pathRoot->Transform().GetChild(i).Position());
        }
    }
    // The handler's own place closes the path, so without a path root or waypoints the character
    // walks straight there.
    waypoints.push_back(Transform().Position());
    Engine::Tween path = Engine::TransformTweens::Path(character, waypoints, kWalkSeconds, 10);
    path.SetTimeMode(Engine::TimeMode::Unscaled).SetEase(Engine::Ease::Linear).SetId(this);
    Engine::Tween turnBack = Engine::TransformTweens::LocalRotate(
        character, _pandaHeroInitialRotation, kTurnBackSeconds);
    turnBack.SetTimeMode(Engine::TimeMode::Unscaled).SetEase(Engine::Ease::Linear).SetId(this);
    auto previous = std::make_shared<Engine::Vector3>(character.Position());
    Engine::Sequence walk = Engine::Tweens::Sequence();
    walk.Append(path).Append(turnBack).SetDelay(0.015f).OnUpdate([this, previous] {
        if (!_characterTransform) {
            return;
        }
        Engine::Transform& walker = _characterTransform->Transform();
        const Engine::Vector3 current = walker.Position();
        const Engine::Vector3 facing = WalkFacing(*previous, current);
        // Once the path is done the position stops changing and the facing is zero, which leaves
        // the rotation to turnBack instead of overwriting it.
        if (facing != Engine::Vector3::Zero()) {
            walker.SetForward(facing);
        }
        *previous = current;
    });
    walk.Play();
    if (_characterAnimator) {
        _characterAnimator->SetTrigger("Walk");
    }
    co_yield Engine::WaitForSeconds{walk.Duration() + 0.01f};

    PlayIdle();
    co_yield DialogRoutine();

    if (_characterAnimator) {
        _characterAnimator->SetTrigger("Hello");
    }
    co_yield Engine::WaitForSeconds{kStepPauseSeconds};

    Engine::Tween turn =
        Engine::TransformTweens::LocalRotate(carrier, BoatRotation(-direction), kBoatTurnSeconds);
    turn.SetTimeMode(Engine::TimeMode::Unscaled).SetId(this);
    Engine::Tween back = Engine::TransformTweens::Move(
        carrier, start, Engine::Vector3::Distance(start, end) / kReturnSpeed);
    back.SetTimeMode(Engine::TimeMode::Unscaled).SetEase(Engine::Ease::Linear).SetId(this);
    // The wait is fixed and does not follow the sailing: a way back of 20 units takes about 6.7 s
    // at 3 units/s, so after 2 s the boat is still under way, and SetCharacterActive hides it soon
    // after.
    co_yield Engine::WaitForSeconds{kReturnWaitSeconds};

    UnlockCharacters(true);
    SetCharacterActive(true);
    co_yield Engine::WaitForSeconds{kStepPauseSeconds};

    if (camera && _boatSpawner) {
        const Engine::RoutineHandle focus = camera->FocusTarget(
            _boatSpawner, 0, kBoatSpawnerFocusSeconds, nullptr, nullptr, nullptr, false);
        // Made in a statement of its own: g++ 12 mishandles lambdas inside a co_yield expression.
        Engine::WaitWhile wait{[focus] {
            return focus.IsRunning();
        }};
        co_yield std::move(wait);
        co_yield Engine::WaitForSeconds{kStepPauseSeconds};
    }

    if (ICameraTarget* origin = _originCameraTarget.Take(); camera && origin != nullptr) {
        co_yield camera->ChangeTargetRoutine(origin);
    }
}

RUNTIME_RECORD_CONVERSIONS(PandaCharacterCutSceneHandler)

void RegisterPandaCharacterCutSceneHandlerComponentTypes() {
    Engine::ComponentTypes::Register<PandaCharacterCutSceneHandler>();
}

}  // namespace Game
