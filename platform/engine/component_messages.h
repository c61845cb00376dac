#pragma once

// Messages to the components of one object that implement an interface (render hooks, pointer
// events): each is called in component order, behaviours only while they run. A failing call is
// logged as an exception entry and the others are still called.

#include <exception>
#include <memory>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/scene_object.h"
#include "platform/runtime/console.h"

namespace Engine {

// Calls `call(receiver)` for every receiving component; returns how many there were.
template <class Interface, class Call>
int SendToComponents(const SceneObject& object, Call call) {
    // A copy: a receiver may add or remove components.
    const std::vector<std::shared_ptr<Component>> components = object.Components();
    int received = 0;
    for (const auto& component : components) {
        auto* receiver = dynamic_cast<Interface*>(component.get());
        auto* behaviour = dynamic_cast<Behaviour*>(component.get());
        if (receiver == nullptr || (behaviour != nullptr && !behaviour->IsActiveAndEnabled())) {
            continue;
        }
        ++received;
        try {
            call(*receiver);
        } catch (...) {
            Runtime::Console::LogException(std::current_exception());
        }
    }
    return received;
}

}  // namespace Engine
