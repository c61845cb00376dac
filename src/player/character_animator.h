#pragma once

// The wrapper of a character's animation state machine: game code fires character actions
// (the trigger "CharacterAction_<action name>", with the action's tool-use feedback), writes the
// movement blend "Direct" and passes parameter writes through it, never to the state machine
// directly. Unless told not to, it measures the movement value itself, in the physics step (the
// forward share of the direction moved) or in the late frame step (the forward speed), smoothed
// by `_directionChangeSpeed` per second.

#include <string>
#include <string_view>
#include <tuple>
#include <utility>

#include "platform/engine/animator.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/navigation/nav_mesh_agent.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/vector3.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"
#include "settings/player_character_types.h"

namespace Game {

class CharacterAnimator : public Engine::Behaviour {
public:
    void DoCharacterAction(CharacterAction action);

    // Writes "Direct".
    void SetSpeed(float value);

    // The hero lying in its arrival pose before its first rise.
    void InitCharacterArrival();

    void SetTrigger(std::string_view name);
    void SetTrigger(int id);
    void SetFloat(int id, float value);
    void SetInteger(int id, int value);
    void SetBool(int id, bool value);
    // Resets the trigger parameters only.
    void ResetAllTriggers();

    // Switches the animator's object on or off.
    void SetActive(bool active);

    void ReplaceAnimator(Engine::Ref<Engine::Animator> animator) {
        _animator = std::move(animator);
    }

    const Engine::Ref<Engine::Animator>& GetAnimator() const { return _animator; }

    // The size of the smoothed movement value.
    float MoveSpeed() const;

    bool IsActionsActive() const { return _isActionsActive; }

    void SetDisableDirectionUpdate(bool value) { _disableDirectionUpdate = value; }

    void SetDirectionChangeSpeed(float value) { _directionChangeSpeed = value; }

    void SetIsLateUpdate(bool value) { _isLateUpdate = value; }

    template <class Self = CharacterAnimator>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_animator", &Self::_animator),
                          Field("_disableDirectionUpdate", &Self::_disableDirectionUpdate),
                          Field("_directionChangeSpeed", &Self::_directionChangeSpeed),
                          Field("_isLateUpdate", &Self::_isLateUpdate),
                          Field("_isActionsActive", &Self::_isActionsActive)};
    }

protected:
    void FixedUpdate() override;
    void LateUpdate() override;

private:
    // Smooths towards the measured value `measured` over `stepTime` and writes it.
    void UpdateMoveDirection(float measured, float stepTime);

    Engine::Ref<Engine::Animator> _animator;
    bool _disableDirectionUpdate = false;
    float _directionChangeSpeed = 20;
    bool _isLateUpdate = false;
    bool _isActionsActive = false;
    float _moveDirection = 0;
    float _currentMoveDirection = 0;
    Engine::Vector3 _previousPosition;
};

RUNTIME_TYPE_NAME(CharacterAnimator, "Game.CharacterAnimator");

// Plays a navigation agent's walk at the rate of its speed ("WalkingAnimationMultiplier" =
// speed / `_defaultSpeed`, 0 for a default speed of 0), once when the object starts.
class CharacterAnimatorSpeedAdjuster : public Engine::Behaviour {
public:
    void SetParts(Engine::Ref<CharacterAnimator> animator,
                  Engine::Ref<Engine::NavMeshAgent> navMeshAgent) {
        _animator = std::move(animator);
        _navMeshAgent = std::move(navMeshAgent);
    }

    void SetDefaultSpeed(float speed) { _defaultSpeed = speed; }

    void UpdateSpeedMotion();

    template <class Self = CharacterAnimatorSpeedAdjuster>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_animator", &Self::_animator),
                          Field("_navMeshAgent", &Self::_navMeshAgent),
                          Field("_defaultSpeed", &Self::_defaultSpeed)};
    }

protected:
    void Start() override { UpdateSpeedMotion(); }

private:
    Engine::Ref<CharacterAnimator> _animator;
    Engine::Ref<Engine::NavMeshAgent> _navMeshAgent;
    float _defaultSpeed = 3.5f;
};

RUNTIME_TYPE_NAME(CharacterAnimatorSpeedAdjuster, "Game.CharacterAnimatorSpeedAdjuster");

// The conversions of these components' fields compile once, in character_animator.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(CharacterAnimator);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(CharacterAnimatorSpeedAdjuster);

}  // namespace Game
