#include "platform/engine/component_index.h"

#include "platform/engine/component.h"

namespace Engine::Detail {

namespace {

struct TypeSlot {
    std::vector<Component*> components;
    bool seen = false;
};

struct IndexState {
    std::vector<TypeSlot> byType;
    std::vector<int> typesSeen;
};

// Never freed: components held by other static state may be freed after this file's statics.
IndexState& IndexHeld() {
    static auto* state = new IndexState;
    return *state;
}

}  // namespace

void ComponentIndex::Add(Component& component) {
    if (component._indexSlot >= 0) {
        return;
    }
    IndexState& state = IndexHeld();
    const int type = component.ConcreteTypeIndex();
    const auto slot = static_cast<std::size_t>(type);
    if (slot >= state.byType.size()) {
        state.byType.resize(slot + 1);
    }
    TypeSlot& ofType = state.byType[slot];
    if (!ofType.seen) {
        ofType.seen = true;
        state.typesSeen.push_back(type);
    }
    component._indexSlot = static_cast<int>(ofType.components.size());
    ofType.components.push_back(&component);
}

// Swaps the last component of the type into the leaving one's slot.
void ComponentIndex::Remove(Component& component) {
    if (component._indexSlot < 0) {
        return;
    }
    auto& ofType =
        IndexHeld().byType[static_cast<std::size_t>(component._concreteTypeIndex)].components;
    const auto slot = static_cast<std::size_t>(component._indexSlot);
    Component* last = ofType.back();
    ofType[slot] = last;
    last->_indexSlot = component._indexSlot;
    // Cleared before it leaves: a pointer left in the spare capacity would make a component that
    // nothing holds any more look reachable to the leak checker, until a later component of its
    // type took the slot.
    ofType.back() = nullptr;
    ofType.pop_back();
    component._indexSlot = -1;
}

const std::vector<Component*>& ComponentIndex::OfType(int concreteTypeIndex) {
    static const std::vector<Component*> none;
    const auto& byType = IndexHeld().byType;
    const auto slot = static_cast<std::size_t>(concreteTypeIndex);
    return slot < byType.size() ? byType[slot].components : none;
}

const std::vector<int>& ComponentIndex::TypesSeen() {
    return IndexHeld().typesSeen;
}

}  // namespace Engine::Detail
