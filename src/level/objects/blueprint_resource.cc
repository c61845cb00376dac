/*
 * Turns a product id and a look into a pooled pickup, and a collected pickup into a recorded
 * blueprint. Creation chooses a template name, takes a product from the scene's factory and then
 * starts its life with the id that the save receives on arrival.
 */
#include "level/objects/blueprint_resource.h"

#include "level/objects/world_object_component_types.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_references.h"
#include "platform/runtime/console.h"
#include "platform/runtime/data_value.h"
#include "save/current_save.h"
#include "save/purchases_area.h"

namespace Game {

std::string BlueprintResource::TemplateName(const std::string& id, ResourceType look) {
    switch (look) {
    case ResourceType::Quest:
        return Quest;
    case ResourceType::Event:
        return Event;
    case ResourceType::MineMiniGame:
        return MineMiniGame;
    case ResourceType::Default:
        break;
    }
    // With only a "Tower" template besides the generic ones, "Tower" keeps its own name and "Shed"
    // becomes "Default".
    const Engine::Ref<BlueprintResourceFactory>& factory = BlueprintResourceFactory::Instance();
    return factory && factory->GetTemplate(id) ? id : Default;
}

Engine::Ref<BlueprintResource> BlueprintResource::Create(const std::string& id,
                                                         const Engine::Vector3& position,
                                                         ResourceType look) {
    const Engine::Ref<BlueprintResourceFactory>& factory = BlueprintResourceFactory::Instance();
    if (!factory) {
        Runtime::Console::LogError("No BlueprintResourceFactory in the scene for the blueprint of "
                                   + id + ".");
        return {};
    }
    // The other looks return their name without a lookup, so the factory may find no template; the
    // empty result goes on to the caller.
    Engine::Ref<BlueprintResource> resource = factory->Create(TemplateName(id, look));
    if (resource) {
        resource->Initialize(id, position);
    }
    return resource;
}

void BlueprintResource::Initialize(const std::string& id, const Engine::Vector3& position) {
    // Neither Static nor DontCollect is set, so the landing motion decides when it is ready.
    Initialize(position, kBehaviour, {});
    _id = id;
}

// Runs when the flight ends, not when Collect() starts it.
void BlueprintResource::OnCollected(Engine::Transform&) {
    CurrentSaveArea<PurchasesArea>()->PurchaseBlueprintProduct(_id);
}

RUNTIME_RECORD_CONVERSIONS(BlueprintResource)
RUNTIME_RECORD_CONVERSIONS(BlueprintResourceFactory)

void RegisterBlueprintResourceComponentTypes() {
    using Engine::ComponentTypes;
    ComponentTypes::Register<BlueprintResource>();
    ComponentTypes::Register<BlueprintResourceFactory>();
}

}  // namespace Game
