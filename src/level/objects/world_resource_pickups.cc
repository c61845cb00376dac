/*
 * Lets production code make and adjust the world's pickups through the ResourcePickups interface.
 * Creation calls go on to the static creators of the pickup classes, and the results come back as
 * interface references. The two setters work the other way: they take an interface and look for
 * the concrete class behind it. No state is kept between calls.
 */
#include "level/objects/world_resource_pickups.h"

#include <utility>

#include "level/objects/blueprint_resource.h"
#include "level/objects/equipment_resource.h"
#include "level/objects/health_resource.h"
#include "level/objects/resource.h"

namespace Game {

std::vector<Engine::Ref<IResource>>
WorldResourcePickups::CreateSet(ResourceType type, const Engine::Vector3& position, int amount,
                                ResourceBehaviourType behaviourType, const std::string& placement) {
    std::vector<Engine::Ref<IResource>> pickups;
    // A vector of Resource references doesn't convert to a vector of interface references, though
    // its elements do, so they are copied one by one. Number and order stay the same.
    for (const Engine::Ref<Resource>& pickup :
         Resource::CreateSet(type, position, amount, behaviourType, placement)) {
        pickups.push_back(pickup);
    }
    return pickups;
}

Engine::Ref<IResource> WorldResourcePickups::CreateDrop(ResourceType type,
                                                        const Engine::Vector3& position, int amount,
                                                        ResourceBehaviourType behaviourType,
                                                        const std::string& placement) {
    return Resource::CreateDrop(type, position, amount, behaviourType, placement);
}

void WorldResourcePickups::SetCollectMask(IResource& pickup, std::vector<std::string> ids) {
    // The pointer form of the cast gives null for a pickup of another class, which is then left
    // without a mask and without an error.
    if (auto* resource = dynamic_cast<Resource*>(&pickup)) {
        resource->SetCollectMask(std::move(ids));
    }
}

void WorldResourcePickups::SetPlacement(IBaseResource& pickup, const std::string& placement) {
    // The drop tables make resource and equipment pickups.
    if (auto* resource = dynamic_cast<Resource*>(&pickup)) {
        resource->SetPlacement(placement);
    } else if (auto* equipment = dynamic_cast<EquipmentResource*>(&pickup)) {
        equipment->SetPlacement(placement);
    }
}

Engine::Ref<IBaseResource>
WorldResourcePickups::CreateEquipment(const std::string& itemId, const Engine::Vector3& position,
                                      const std::string& placement,
                                      ResourceBehaviourType behaviourType) {
    return EquipmentResource::Create(itemId, position, placement, behaviourType);
}

Engine::Ref<IBaseResource> WorldResourcePickups::CreateHealth(const Engine::Vector3& position) {
    return HealthResource::Create(position);
}

Engine::Ref<IBaseResource> WorldResourcePickups::CreateBlueprint(const std::string& productId,
                                                                 BlueprintLook look,
                                                                 const Engine::Vector3& position) {
    // The cast goes by number, so both enums have to list their looks with the same values.
    // Reordering one of them still compiles but gives blueprints the wrong look.
    return BlueprintResource::Create(productId, position,
                                     static_cast<BlueprintResource::ResourceType>(look));
}

// Hands the routine to the caller, who has to run it on a behaviour that lives as long as the
// drops take. The two trailing arguments of the Resource call are left at their empty values.
Engine::Routine WorldResourcePickups::CreateDistributedSet(ResourceType type,
                                                           Engine::Vector3 position, int amount,
                                                           ResourceBehaviourType behaviourType,
                                                           std::string placement, float period,
                                                           int maxAmountToSpawn) {
    return Resource::CreateDistributedSet(type, position, amount, behaviourType,
                                          std::move(placement), period, maxAmountToSpawn, {}, {});
}

}  // namespace Game
