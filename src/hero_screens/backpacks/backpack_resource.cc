/*
 * Makes the world pickup of a backpack by asking the shared pickup factory for one of kind
 * Backpack, then passing the id on to the model holder.
 */
#include "hero_screens/backpacks/backpack_resource.h"

#include "hero_screens/backpacks/backpack_screens_component_types.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_references.h"
#include "platform/runtime/data_value.h"

namespace Game {

Engine::Ref<BackpackResource> BackpackResource::Create(const std::string& id,
                                                       const Engine::Vector3& position) {
    Engine::Ref<BackpackResource> backpack =
        FakeResource::Create(FakeResourceType::Backpack, position).As<BackpackResource>();
    // The result is also empty when the pickup made is of another type.
    if (backpack) {
        backpack->Initialize(id);
    }
    return backpack;
}

void BackpackResource::Initialize(const std::string& id) {
    _backpackID = id;
    // The id is kept even when there is no model to select.
    if (_backpack) {
        _backpack->Select(id);
    }
}

RUNTIME_RECORD_CONVERSIONS(BackpackResource)

void RegisterBackpackResourceComponentTypes() {
    Engine::ComponentTypes::Register<BackpackResource>();
}

}  // namespace Game
