/*
 * Gathers the factories of a scene object, alone or with its active descendants, and returns their
 * products together. The manager refills its list in Awake; the set fills its own on the first
 * Factories call.
 */
#include "content/factories/factory_groups.h"

#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"

namespace FactoryDetail {

namespace {

void CollectFactories(Engine::SceneObject& object,
                      std::vector<Engine::Ref<Engine::Component>>& factories) {
    for (const auto& component : object.Components()) {
        // Only components that pass this cast are listed, which is why the reference cast in
        // ReturnAllProducts can rely on it.
        if (dynamic_cast<IBaseFactory*>(component.get()) != nullptr) {
            factories.emplace_back(component);
        }
    }
}

void CollectActiveHierarchy(Engine::SceneObject& object,
                            std::vector<Engine::Ref<Engine::Component>>& factories) {
    CollectFactories(object, factories);
    Engine::Transform& transform = object.Transform();
    for (int i = 0; i < transform.ChildCount(); ++i) {
        Engine::SceneObject& child = *transform.GetChild(i).SceneObject();
        // An inactive child hides its whole subtree; the starting object itself is not tested.
        if (child.ActiveSelf()) {
            CollectActiveHierarchy(child, factories);
        }
    }
}

}  // namespace

void ReturnAllProducts(const std::vector<Engine::Ref<Engine::Component>>& factories) {
    for (const auto& factory : factories) {
        if (factory) {
            dynamic_cast<IBaseFactory&>(*factory).ReturnAllProducts();
        }
    }
}

}  // namespace FactoryDetail

void FactoryManager::Awake() {
    _factories.clear();
    FactoryDetail::CollectFactories(*SceneObject(), _factories);
}

const std::vector<Engine::Ref<Engine::Component>>& FactorySet::Factories() {
    if (!_collected) {
        // A flag, so that an empty result is kept too.
        _collected = true;
        FactoryDetail::CollectActiveHierarchy(*SceneObject(), _factories);
    }
    return _factories;
}
