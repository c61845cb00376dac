/*
 * Moves the octopus groups off the stage with routines. Go only starts the routines and returns,
 * so a caller can run a camera shot at the same time. A walk fires the animation trigger, moves in
 * a straight line, waits one frame and then deactivates what walked, while linked scene objects
 * are shown or hidden. OnEnable sets the state the walk later reverses.
 */
#include "missions/scripts/intro_npc_groups.h"

#include <utility>

#include "extensions/core/engine_classes_extensions.h"
#include "missions/scripts/straight_walk.h"
#include "missions/story/mission_component_types.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/transform.h"
#include "platform/engine/vector3.h"
#include "platform/runtime/data_value.h"

namespace Game {

namespace {

// An unset animator is skipped, so a group with a missing character still works.
void SetTrigger(const Engine::Ref<Engine::Animator>& animator, const std::string& name) {
    if (animator) {
        animator->SetTrigger(name);
    }
}

}  // namespace

void IntroNPCOctopulusWithEscort::OnEnable() {
    Tarn::Extensions::EngineClassesExtensions::SetActiveIfPresent(_objectToEnable, false);
    Tarn::Extensions::EngineClassesExtensions::SetActiveIfPresent(_objectToDisable, true);
}

// The action trigger fires now, while the walks first wait 1.5, 1.75 and 2 s, so the octopus poses
// before it leaves.
void IntroNPCOctopulusWithEscort::Go() {
    Go(_octopulusAnimator, kOctopusDelaySeconds);
    Go(_crabmanAnimator, kCrabmanDelaySeconds);
    Go(_sharkmanAnimator, kSharkmanDelaySeconds);
    SetTrigger(_octopulusAnimator, _octopulusAction);
    StartRoutine(ShowObjectToEnable());
}

void IntroNPCOctopulusWithEscort::Go(Engine::Ref<Engine::Animator> animator, float delay) {
    StartRoutine(Walk(std::move(animator), delay));
}

Engine::Routine IntroNPCOctopulusWithEscort::Walk(Engine::Ref<Engine::Animator> animator,
                                                  float delay) {
    co_yield Engine::WaitForSeconds{delay};
    // Checked after the wait, since either reference may have gone meanwhile. Leaving here also
    // skips hiding the object to disable.
    if (!animator || !_target) {
        co_return;
    }
    animator->SetTrigger("WalkEmpty");
    // The target's position is read once, at the start. At 3 units per second, 6 units take 2 s,
    // so the crab would arrive at 3.75 s.
    co_yield WalkStraightTo(animator->SceneObject(), _target->Transform().Position(), kWalkSpeed);
    // The walker vanishes the frame after it arrived.
    co_yield nullptr;
    if (animator) {
        animator->SceneObject()->SetActive(false);
    }
    // The first walker to arrive hides it; for later ones it is already hidden.
    Tarn::Extensions::EngineClassesExtensions::SetActiveIfPresent(_objectToDisable, false);
}

// Runs on its own timer and doesn't wait for the walkers: the shark, leaving at 2 s, is there by
// 4.5 s only if its path is at most 7.5 units.
Engine::Routine IntroNPCOctopulusWithEscort::ShowObjectToEnable() {
    co_yield Engine::WaitForSeconds{kShowObjectSeconds};
    Tarn::Extensions::EngineClassesExtensions::SetActiveIfPresent(_objectToEnable, true);
}

void IntroNPCOctopulusWithPrincess::OnEnable() {
    if (_stand) {
        SetTrigger(_octopulusAnimator, "Hero");
        SetTrigger(_princessAnimator, "Idle");
    } else {
        SetTrigger(_princessAnimator, "Resist");
        Tarn::Extensions::EngineClassesExtensions::SetActiveIfPresent(_objectToEnable, false);
    }
}

void IntroNPCOctopulusWithPrincess::Update() {
    // Set again each frame so that a turn of the group doesn't turn the sign.
    if (_alarmSign) {
        _alarmSign->Transform().SetForward(Engine::Vector3::Back());
    }
}

void IntroNPCOctopulusWithPrincess::Go() {
    StartRoutine(Walk());
}

Engine::Routine IntroNPCOctopulusWithPrincess::Walk() {
    SetTrigger(_octopulusAnimator, "Walk");
    // Without a root or target there is no walk: the object shows and the group vanishes at once.
    if (_root && _target) {
        co_yield WalkStraightTo(_root, _target->Transform().Position(), kWalkSpeed);
        co_yield nullptr;
    }
    Tarn::Extensions::EngineClassesExtensions::SetActiveIfPresent(_objectToEnable, true);
    SceneObject()->SetActive(false);
}

RUNTIME_RECORD_CONVERSIONS(IntroNPCOctopulusWithEscort)
RUNTIME_RECORD_CONVERSIONS(IntroNPCOctopulusWithPrincess)

void RegisterIntroNpcGroupsComponentTypes() {
    using Engine::ComponentTypes;
    ComponentTypes::Register<IntroNPCOctopulusWithEscort>();
    ComponentTypes::Register<IntroNPCOctopulusWithPrincess>();
}

}  // namespace Game
