#pragma once

// Production's pickup maker over the world's resource pickups (Resource, ResourceFactory), which
// the world objects' registration installs.

#include "production/resource_pickups.h"

namespace Game {

class WorldResourcePickups final : public ResourcePickups {
public:
    std::vector<Engine::Ref<IResource>> CreateSet(ResourceType type,
                                                  const Engine::Vector3& position, int amount,
                                                  ResourceBehaviourType behaviourType,
                                                  const std::string& placement) override;

    Engine::Ref<IResource> CreateDrop(ResourceType type, const Engine::Vector3& position,
                                      int amount, ResourceBehaviourType behaviourType,
                                      const std::string& placement) override;

    void SetCollectMask(IResource& pickup, std::vector<std::string> ids) override;
};

}  // namespace Game
