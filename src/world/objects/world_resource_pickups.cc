/*
 * Adapts the static makers of Resource to the ResourcePickups interface, so production code can
 * drop pickups while knowing them only as IResource.
 */
#include "world/objects/world_resource_pickups.h"

#include "world/objects/resource.h"

namespace Game {

std::vector<Engine::Ref<IResource>>
WorldResourcePickups::CreateSet(ResourceType type, const Engine::Vector3& position, int amount,
                                ResourceBehaviourType behaviourType, const std::string& placement) {
    // A vector of Resource references does not convert to a vector of IResource references, so the
    // pickups are converted one by one, in the same order.
    std::vector<Engine::Ref<IResource>> pickups;
    for (const Engine::Ref<Resource>& pickup :
         Resource::CreateSet(type, position, amount, behaviourType, placement)) {
        pickups.push_back(pickup);
    }
    return pickups;
}

Engine::Ref<IResource> WorldResourcePickups::CreateDrop(ResourceType type,
                                                        const Engine::Vector3& position,
                                                        int amount,
                                                        ResourceBehaviourType behaviourType,
                                                        const std::string& placement) {
    return Resource::CreateDrop(type, position, amount, behaviourType, placement);
}

void WorldResourcePickups::SetCollectMask(IResource& pickup, std::vector<std::string> ids) {
    // The interface accepts any IResource, but the mask is set only on a Resource; for another
    // kind the ids are dropped and nothing happens.
    if (auto* resource = dynamic_cast<Resource*>(&pickup)) {
        resource->SetCollectMask(std::move(ids));
    }
}

}  // namespace Game
