#pragma once

// The scripts of the intro levels before the last: the first grants the starting wood and sends
// the octopus and its escort off while the camera watches; the second waits for the hero to
// reach the octopus and the princess; the castle's levels show their target; the castle's exit
// shows the octopus carrying the princess away.

#include <tuple>

#include "missions/scripts/base_intro_script.h"
#include "missions/scripts/intro_npc_groups.h"
#include "platform/runtime/event.h"
#include "world/player_triggers.h"

namespace Game {

class Intro1Script final : public BaseIntroScript {
public:
    static constexpr int kStartWood = 20;
    static constexpr const char* kPlacement = "intro_1";
    static constexpr float kFocusSeconds = 3;

    template <class Self = Intro1Script>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple_cat(IntroFields<Self>(), std::tuple{Field("_target", &Self::_target),
                                                              Field("_octopulusWithEscort",
                                                                    &Self::_octopulusWithEscort)});
    }

protected:
    Engine::Routine ScriptRoutine() override;

private:
    Engine::Ref<Engine::SceneObject> _target;
    Engine::Ref<IntroNPCOctopulusWithEscort> _octopulusWithEscort;
};

RUNTIME_TYPE_NAME(Intro1Script, "Game.Intro1Script")

// Shows no task card; the hero's entry into the action zone starts the walk and the camera.
class Intro2Script final : public BaseIntroScript {
public:
    static constexpr float kFocusSeconds = 3;

    template <class Self = Intro2Script>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple_cat(
            IntroFields<Self>(),
            std::tuple{Field("_target", &Self::_target),
                       Field("_actionTrigger", &Self::_actionTrigger),
                       Field("_octopulusWithPrincess", &Self::_octopulusWithPrincess)});
    }

protected:
    void Awake() override;
    void OnDestroy() override;
    Engine::Routine ScriptRoutine() override;

private:
    void OnTriggered(PlayerCharacterTarget& player);

    Engine::Ref<Engine::SceneObject> _target;
    Engine::Ref<PlayerActionTrigger> _actionTrigger;
    Engine::Ref<IntroNPCOctopulusWithPrincess> _octopulusWithPrincess;
    Runtime::ScopedSubscription _triggered;
};

RUNTIME_TYPE_NAME(Intro2Script, "Game.Intro2Script")

// The castle's levels: the camera shows the level's target for a second.
class TargetIntroScript : public BaseIntroScript {
public:
    static constexpr float kFocusSeconds = 1;

    template <class Self>
    static constexpr auto TargetFields() {
        using Runtime::Field;
        return std::tuple_cat(IntroFields<Self>(), std::tuple{Field("_target", &Self::_target)});
    }

protected:
    Engine::Routine ScriptRoutine() override;

    Engine::Ref<Engine::SceneObject> _target;
};

class Intro3Script final : public TargetIntroScript {
public:
    template <class Self = Intro3Script>
    static constexpr auto Fields() {
        return TargetFields<Self>();
    }
};

RUNTIME_TYPE_NAME(Intro3Script, "Game.Intro3Script")

class Intro4EnteringScript final : public TargetIntroScript {
public:
    template <class Self = Intro4EnteringScript>
    static constexpr auto Fields() {
        return TargetFields<Self>();
    }
};

RUNTIME_TYPE_NAME(Intro4EnteringScript, "Game.Intro4EnteringScript")

class Intro4RoomScript final : public TargetIntroScript {
public:
    template <class Self = Intro4RoomScript>
    static constexpr auto Fields() {
        return TargetFields<Self>();
    }
};

RUNTIME_TYPE_NAME(Intro4RoomScript, "Game.Intro4RoomScript")

// The camera shows the target for 2 s; the octopus and the princess walk off as it arrives.
class Intro4ExitScript final : public BaseIntroScript {
public:
    static constexpr float kFocusSeconds = 2;

    template <class Self = Intro4ExitScript>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple_cat(
            IntroFields<Self>(),
            std::tuple{Field("_target", &Self::_target),
                       Field("_octopulusWithPrincess", &Self::_octopulusWithPrincess)});
    }

protected:
    Engine::Routine ScriptRoutine() override;

private:
    Engine::Ref<Engine::SceneObject> _target;
    Engine::Ref<IntroNPCOctopulusWithPrincess> _octopulusWithPrincess;
};

RUNTIME_TYPE_NAME(Intro4ExitScript, "Game.Intro4ExitScript")

// The conversions of these components' fields compile once, in intro_scripts.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(Intro1Script);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(Intro2Script);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(Intro3Script);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(Intro4EnteringScript);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(Intro4RoomScript);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(Intro4ExitScript);

}  // namespace Game
