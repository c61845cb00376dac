#pragma once

// The characters of the intro levels that walk off when a script tells them: the octopus with
// its crab and shark escort, and the octopus holding the princess. They walk in a straight line
// to their target at 3 units per second and vanish there.

#include <string>
#include <tuple>

#include "platform/engine/animator.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/engine/scene_object.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"

namespace Game {

class IntroNPCOctopulusWithEscort final : public Engine::Behaviour {
public:
    static constexpr float kWalkSpeed = 3;
    static constexpr float kOctopusDelaySeconds = 1.5f;
    static constexpr float kCrabmanDelaySeconds = 1.75f;
    static constexpr float kSharkmanDelaySeconds = 2;
    static constexpr float kShowObjectSeconds = 4.5f;

    // The three walk off one after another, the octopus playing its action at once; the object
    // to enable shows 4.5 s later.
    void Go();
    // One walker: after `delay` seconds it walks to the target and vanishes there, and with it
    // the object to disable.
    void Go(Engine::Ref<Engine::Animator> animator, float delay);

    template <class Self = IntroNPCOctopulusWithEscort>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_octopulusAnimator", &Self::_octopulusAnimator),
                          Field("_crabmanAnimator", &Self::_crabmanAnimator),
                          Field("_sharkmanAnimator", &Self::_sharkmanAnimator),
                          Field("_target", &Self::_target),
                          Field("_objectToEnable", &Self::_objectToEnable),
                          Field("_objectToDisable", &Self::_objectToDisable),
                          Field("_octopulusAction", &Self::_octopulusAction)};
    }

protected:
    void OnEnable() override;

private:
    Engine::Routine Walk(Engine::Ref<Engine::Animator> animator, float delay);
    Engine::Routine ShowObjectToEnable();

    Engine::Ref<Engine::Animator> _octopulusAnimator;
    Engine::Ref<Engine::Animator> _crabmanAnimator;
    Engine::Ref<Engine::Animator> _sharkmanAnimator;
    Engine::Ref<Engine::SceneObject> _target;
    Engine::Ref<Engine::SceneObject> _objectToEnable;
    Engine::Ref<Engine::SceneObject> _objectToDisable;
    std::string _octopulusAction = "Hero";
};

RUNTIME_TYPE_NAME(IntroNPCOctopulusWithEscort, "Game.IntroNPCOctopulusWithEscort")

// Standing, the octopus strikes its pose beside an idle princess; otherwise the princess
// struggles and the object to enable waits hidden. Its alarm sign always faces the world's back.
class IntroNPCOctopulusWithPrincess final : public Engine::Behaviour {
public:
    static constexpr float kWalkSpeed = 3;

    // The group walks to its target; there it vanishes and the object to enable shows.
    void Go();

    template <class Self = IntroNPCOctopulusWithPrincess>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_octopulusAnimator", &Self::_octopulusAnimator),
                          Field("_princessAnimator", &Self::_princessAnimator),
                          Field("_root", &Self::_root),
                          Field("_target", &Self::_target),
                          Field("_stand", &Self::_stand),
                          Field("_objectToEnable", &Self::_objectToEnable),
                          Field("_alarmSign", &Self::_alarmSign)};
    }

protected:
    void OnEnable() override;
    void Update() override;

private:
    Engine::Routine Walk();

    Engine::Ref<Engine::Animator> _octopulusAnimator;
    Engine::Ref<Engine::Animator> _princessAnimator;
    Engine::Ref<Engine::SceneObject> _root;
    Engine::Ref<Engine::SceneObject> _target;
    bool _stand = false;
    Engine::Ref<Engine::SceneObject> _objectToEnable;
    Engine::Ref<Engine::SceneObject> _alarmSign;
};

RUNTIME_TYPE_NAME(IntroNPCOctopulusWithPrincess, "Game.IntroNPCOctopulusWithPrincess")

// The conversions of these components' fields compile once, in intro_npc_groups.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(IntroNPCOctopulusWithEscort);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(IntroNPCOctopulusWithPrincess);

}  // namespace Game
