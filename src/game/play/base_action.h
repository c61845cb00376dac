#pragma once

// Actions that designers attach to scene objects and that others run as a list (an attack runs
// its actions, for example): the one that switches objects on and off, and the one that plays a
// character action.

#include <tuple>
#include <utility>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_object.h"
#include "platform/runtime/type_info.h"
#include "player/character_animator.h"

namespace Game {

class BaseAction : public Engine::Behaviour {
public:
    virtual void Execute() = 0;
};

class BaseActionExtention {
public:
    BaseActionExtention() = delete;

    // Runs every action of the list in order; an absent list or action does nothing.
    static void TryExecute(const std::vector<Engine::Ref<BaseAction>>* actions);
};

// Activates every object of its first list, then deactivates every object of its second.
class EnableObjectsActions final : public BaseAction {
public:
    void Execute() override;

    std::vector<Engine::Ref<Engine::SceneObject>> enableObjects;
    std::vector<Engine::Ref<Engine::SceneObject>> disableObjects;
};

// Asks a character's animator to play one character action; nothing without an animator.
class CharacterAnimatorAction final : public BaseAction {
public:
    void Execute() override;

    void SetCharacterAnimator(Engine::Ref<CharacterAnimator> animator,
                              CharacterAction callTrigger) {
        _characterAnimator = std::move(animator);
        _callTrigger = callTrigger;
    }

    template <class Self = CharacterAnimatorAction>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_characterAnimator", &Self::_characterAnimator),
                          Field("_callTrigger", &Self::_callTrigger)};
    }

private:
    Engine::Ref<CharacterAnimator> _characterAnimator;
    CharacterAction _callTrigger = CharacterAction::Empty;
};

RUNTIME_TYPE_NAME(BaseAction, "BaseAction")
RUNTIME_TYPE_NAME(EnableObjectsActions, "EnableObjectsActions")
RUNTIME_TYPE_NAME(CharacterAnimatorAction, "CharacterAnimatorAction")

}  // namespace Game
