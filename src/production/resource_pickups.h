#pragma once

// How production makes resource pickups: the pickups live in the world-objects area above it,
// which registers its maker here. The base makes none (no pickup templates in the process), so
// an emitter without a maker breaks and drops nothing.

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/ref.h"
#include "platform/engine/vector3.h"
#include "production/base_resource.h"
#include "production/resource_behaviour_type.h"
#include "resources/resource_type.h"

namespace Game {

class ResourcePickups {
public:
    virtual ~ResourcePickups() = default;

    // The registered maker, or the base (which makes none) when none is.
    static ResourcePickups& Current();

    static void SetCurrent(std::shared_ptr<ResourcePickups> pickups);

    // Up to five pickups of `amount` units in all at one point.
    virtual std::vector<Engine::Ref<IResource>> CreateSet(ResourceType type,
                                                          const Engine::Vector3& position,
                                                          int amount,
                                                          ResourceBehaviourType behaviourType,
                                                          const std::string& placement) {
        (void)type, (void)position, (void)amount, (void)behaviourType, (void)placement;
        return {};
    }

    // One pickup of `amount` units; none without a template.
    virtual Engine::Ref<IResource> CreateDrop(ResourceType type, const Engine::Vector3& position,
                                              int amount, ResourceBehaviourType behaviourType,
                                              const std::string& placement) {
        (void)type, (void)position, (void)amount, (void)behaviourType, (void)placement;
        return {};
    }

    // Only collectors whose id is one of `ids` may take the pickup (empty for all).
    virtual void SetCollectMask(IResource& pickup, std::vector<std::string> ids) {
        (void)pickup, (void)ids;
    }
};

}  // namespace Game
