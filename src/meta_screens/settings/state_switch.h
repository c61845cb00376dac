/*
 * Declares a component that holds two scene objects and switches between them through SetState;
 * Fields lists both by name for the runtime's record conversions.
 */
#pragma once

// A view of two states: the active one's object shows and the other's hides.

#include <tuple>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"

namespace Engine {
class SceneObject;
}

namespace Game {

class StateSwitch final : public Engine::Behaviour {
public:
    void SetState(bool active);

    template <class Self = StateSwitch>
    static constexpr auto Fields() {
        using Runtime::Field;
        // Each string is paired with its member by hand, so renaming a member does not change the
        // name listed here.
        return std::tuple{Field("_activeState", &Self::_activeState),
                          Field("_inActiveState", &Self::_inActiveState)};
    }

private:
    Engine::Ref<Engine::SceneObject> _activeState;
    Engine::Ref<Engine::SceneObject> _inActiveState;
};

RUNTIME_TYPE_NAME(StateSwitch, "Game.StateSwitch");

RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(StateSwitch);
ENGINE_COMPONENT_TYPE_ELSEWHERE(StateSwitch);

}  // namespace Game
