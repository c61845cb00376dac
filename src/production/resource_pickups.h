#pragma once

// How production makes resource pickups: the pickups live in the world-objects area above it,
// which registers its maker here. The base makes none (no pickup templates in the process), so
// an emitter without a maker breaks and drops nothing.

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/engine/vector3.h"
#include "production/base_resource.h"
#include "production/resource_behaviour_type.h"
#include "resources/resource_type.h"

namespace Game {

// The looks of blueprint pickups.
enum class BlueprintLook : int {
    Default = 0,
    Quest = 1,
    Event = 2,
    MineMiniGame = 3,
};

class ResourcePickups {
public:
    virtual ~ResourcePickups() = default;

    // The registered maker, or the base (which makes none) when none is.
    static ResourcePickups& Current();

    static void SetCurrent(std::shared_ptr<ResourcePickups> pickups);

    // Up to five pickups of `amount` units in all at one point.
    virtual std::vector<Engine::Ref<IResource>>
    CreateSet(ResourceType type, const Engine::Vector3& position, int amount,
              ResourceBehaviourType behaviourType, const std::string& placement) {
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

    // Replaces the placement the pickup was made with.
    virtual void SetPlacement(IBaseResource& pickup, const std::string& placement) {
        (void)pickup, (void)placement;
    }

    // An equipment pickup of the item `itemId`, kept until collected whatever `behaviourType`
    // says; none without a template.
    virtual Engine::Ref<IBaseResource> CreateEquipment(const std::string& itemId,
                                                       const Engine::Vector3& position,
                                                       const std::string& placement,
                                                       ResourceBehaviourType behaviourType) {
        (void)itemId, (void)position, (void)placement, (void)behaviourType;
        return {};
    }

    // A heart that heals the hero; none without a template.
    virtual Engine::Ref<IBaseResource> CreateHealth(const Engine::Vector3& position) {
        (void)position;
        return {};
    }

    // A blueprint pickup of the product `productId` with the look `look`; none without a
    // template.
    virtual Engine::Ref<IBaseResource> CreateBlueprint(const std::string& productId,
                                                       BlueprintLook look,
                                                       const Engine::Vector3& position) {
        (void)productId, (void)look, (void)position;
        return {};
    }

    // Drops `amount` units one pickup per `period` seconds, in single units or about
    // `maxAmountToSpawn` parts; the caller runs it to its end.
    virtual Engine::Routine CreateDistributedSet(ResourceType type, Engine::Vector3 position,
                                                 int amount, ResourceBehaviourType behaviourType,
                                                 std::string placement, float period,
                                                 int maxAmountToSpawn) {
        (void)type, (void)position, (void)amount, (void)behaviourType, (void)placement;
        (void)period, (void)maxAmountToSpawn;
        co_return;
    }
};

}  // namespace Game
