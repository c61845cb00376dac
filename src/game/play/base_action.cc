/*
 * Runs lists of actions and switches scene objects, skipping empty references along the way.
 */
#include "game/play/base_action.h"

namespace Game {

void BaseActionExtention::TryExecute(const std::vector<Engine::Ref<BaseAction>>* actions) {
    if (actions == nullptr) {
        return;
    }
    for (const auto& action : *actions) {
        if (action) {
            action->Execute();
        }
    }
}

void EnableObjectsActions::Execute() {
    for (const auto& object : enableObjects) {
        if (object) {
            object->SetActive(true);
        }
    }
    // Runs second, so an object that is in both lists ends up inactive.
    for (const auto& object : disableObjects) {
        if (object) {
            object->SetActive(false);
        }
    }
}

}  // namespace Game
