/*
 * Declares the bridge between production's abstract pickup interface and the concrete pickups of
 * the world. Callers hold it as a ResourcePickups and get interface references back, so they need
 * none of the concrete pickup headers.
 */
#pragma once

// Production's pickup maker over the world's pickups (resources, equipment, hearts, blueprints),
// which the world objects' registration installs.

#include "production/resource_pickups.h"

namespace Game {

// Has no fields, so one instance can serve all callers and the order of calls doesn't matter.
class WorldResourcePickups final : public ResourcePickups {
public:
    std::vector<Engine::Ref<IResource>> CreateSet(ResourceType type,
                                                  const Engine::Vector3& position, int amount,
                                                  ResourceBehaviourType behaviourType,
                                                  const std::string& placement) override;

    Engine::Ref<IResource> CreateDrop(ResourceType type, const Engine::Vector3& position,
                                      int amount, ResourceBehaviourType behaviourType,
                                      const std::string& placement) override;

    // Takes effect on Resource pickups and does nothing for others.
    void SetCollectMask(IResource& pickup, std::vector<std::string> ids) override;

    // Reaches one class more than SetCollectMask: equipment as well as resources. A further pickup
    // class with a placement needs its own branch in the implementation.
    void SetPlacement(IBaseResource& pickup, const std::string& placement) override;

    Engine::Ref<IBaseResource> CreateEquipment(const std::string& itemId,
                                               const Engine::Vector3& position,
                                               const std::string& placement,
                                               ResourceBehaviourType behaviourType) override;

    Engine::Ref<IBaseResource> CreateHealth(const Engine::Vector3& position) override;

    Engine::Ref<IBaseResource> CreateBlueprint(const std::string& productId, BlueprintLook look,
                                               const Engine::Vector3& position) override;

    // Position and placement are taken by value, unlike in CreateSet, because a routine can run on
    // after the caller's variables are gone.
    Engine::Routine CreateDistributedSet(ResourceType type, Engine::Vector3 position, int amount,
                                         ResourceBehaviourType behaviourType, std::string placement,
                                         float period, int maxAmountToSpawn) override;
};

}  // namespace Game
