#pragma once

// The live components of each concrete type, so that a search by type visits the components of
// the types it wants instead of every object of every scene. A component joins when it is added
// to its object and leaves when it is destroyed (or freed). Main thread only, as the scenes are.

#include <cstddef>
#include <vector>

namespace Engine {

class Component;

namespace Detail {

class ComponentIndex {
public:
    static void Add(Component& component);
    static void Remove(Component& component);

    // The indexed components of one concrete type (Component::ConcreteTypeIndex), in no order.
    static const std::vector<Component*>& OfType(int concreteTypeIndex);

    // The concrete types that have had an indexed component, in the order they first had one, so
    // that a search can learn once which of them it wants.
    static const std::vector<int>& TypesSeen();
};

}  // namespace Detail
}  // namespace Engine
