#pragma once

// Actions that designers attach to scene objects and that others run as a list (an attack runs
// its actions, for example), and the one that switches objects on and off.

#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_object.h"
#include "platform/runtime/type_info.h"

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

RUNTIME_TYPE_NAME(BaseAction, "BaseAction")
RUNTIME_TYPE_NAME(EnableObjectsActions, "EnableObjectsActions")

}  // namespace Game
