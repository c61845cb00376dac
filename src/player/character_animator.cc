/*
 * Passes game code's animation requests to the state machine and measures the character's movement
 * for its blend value. Parameter writes do nothing while no animator is set. One of two steps does
 * the measuring, chosen by a flag: both compare the position with the one stored last time and
 * hand the forward part to UpdateMoveDirection, which smooths it, writes it and stores the new
 * position. The speed adjuster writes its walk multiplier through the same wrapper.
 */
#include "player/character_animator.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/enum_traits.h"
#include "player/player_component_types.h"
#include "player/player_services.h"

namespace Game {

namespace {

// Lower bound for a step time, so that a frame of zero length does not lead to a division by zero.
constexpr float kSmallest = std::numeric_limits<float>::denorm_min();
// A shorter move in one physics step counts as standing still; normalizing it would blow tiny
// jitter up to a full-length direction.
constexpr float kStill = 1e-5f;

int DirectId() {
    static const int id = Engine::Animator::StringToHash("Direct");
    return id;
}

}  // namespace

void CharacterAnimator::DoCharacterAction(CharacterAction action) {
    // The trigger is built from the enumerator's name, so renaming an action also changes the
    // trigger the state machine must know. The tool-use feedback below plays even without an
    // animator.
    SetTrigger("CharacterAction_" + Runtime::EnumName(action));
    PlayerServices::Current().PlayToolUse(action);
}

void CharacterAnimator::SetSpeed(float value) {
    SetFloat(DirectId(), value);
}

void CharacterAnimator::InitCharacterArrival() {
    if (_animator) {
        // A walking trigger left over from earlier is cleared first, so that it cannot pull the
        // figure out of the arrival pose.
        _animator->ResetTrigger(Engine::Animator::StringToHash("CharacterAction_Walking"));
        _animator->SetTrigger("CharacterAction_Arrival");
        _animator->Play("Arrival_Pose");
    }
}

void CharacterAnimator::SetTrigger(std::string_view name) {
    if (_animator) {
        _animator->SetTrigger(name);
    }
}

void CharacterAnimator::SetTrigger(int id) {
    if (_animator) {
        _animator->SetTrigger(id);
    }
}

void CharacterAnimator::SetFloat(int id, float value) {
    if (_animator) {
        _animator->SetFloat(id, value);
    }
}

void CharacterAnimator::SetInteger(int id, int value) {
    if (_animator) {
        _animator->SetInteger(id, value);
    }
}

void CharacterAnimator::SetBool(int id, bool value) {
    if (_animator) {
        _animator->SetBool(id, value);
    }
}

void CharacterAnimator::ResetAllTriggers() {
    if (_animator) {
        _animator->ResetAllTriggers();
    }
}

void CharacterAnimator::SetActive(bool active) {
    if (_animator) {
        _animator->SceneObject()->SetActive(active);
    }
}

float CharacterAnimator::MoveSpeed() const {
    // The smoothed value is negative when the character moves backwards.
    return std::abs(_currentMoveDirection);
}

void CharacterAnimator::FixedUpdate() {
    if (_disableDirectionUpdate || _isLateUpdate) {
        return;
    }
    const Engine::Vector3 moved = Transform().Position() - _previousPosition;
    const Engine::Vector3 direction =
        moved.Magnitude() < kStill ? Engine::Vector3{} : moved.Normalized();
    // The direction has length 1 or 0, so the value stays within -1 to 1 whatever the speed: a
    // move of 3 forward and 4 sideways gives 0.6.
    UpdateMoveDirection(Transform().InverseTransformDirection(direction).z,
                        Engine::Time::FixedDeltaTime());
}

void CharacterAnimator::LateUpdate() {
    if (_disableDirectionUpdate || !_isLateUpdate) {
        return;
    }
    const float deltaTime = Engine::Time::DeltaTime();
    // Here the length counts: 0.1 units forward in a frame of 0.02 s gives 5.
    const Engine::Vector3 velocity =
        (Transform().Position() - _previousPosition) / std::max(kSmallest, deltaTime);
    UpdateMoveDirection(Transform().InverseTransformDirection(velocity).z, deltaTime);
}

void CharacterAnimator::UpdateMoveDirection(float measured, float stepTime) {
    _moveDirection = measured;
    // Closes a share of the gap equal to step time times change speed. At 0.02 s and 20 that is
    // 0.4, so from 0 towards 1 the value goes to 0.4 and then 0.64. The clamp makes a step of 0.05
    // s or longer land on the target instead of overshooting.
    _currentMoveDirection +=
        (measured - _currentMoveDirection)
        * std::clamp(std::max(kSmallest, stepTime) * _directionChangeSpeed, 0.0f, 1.0f);
    SetFloat(DirectId(), _currentMoveDirection);
    // Stored last, because the callers have measured against the old position.
    _previousPosition = Transform().Position();
}

void CharacterAnimatorSpeedAdjuster::UpdateSpeedMotion() {
    static const int id = Engine::Animator::StringToHash("WalkingAnimationMultiplier");
    if (_animator && _navMeshAgent) {
        // An agent at speed 7 with a default of 3.5 walks at twice the rate. The speed is read
        // only in this call, so a later change needs another one.
        _animator->SetFloat(id, _defaultSpeed != 0 ? _navMeshAgent->Speed() / _defaultSpeed : 0);
    }
}

RUNTIME_RECORD_CONVERSIONS(CharacterAnimator)
RUNTIME_RECORD_CONVERSIONS(CharacterAnimatorSpeedAdjuster)

void RegisterCharacterAnimatorComponentTypes() {
    using Engine::ComponentTypes;
    ComponentTypes::Register<CharacterAnimator>();
    ComponentTypes::Register<CharacterAnimatorSpeedAdjuster>();
}

}  // namespace Game
