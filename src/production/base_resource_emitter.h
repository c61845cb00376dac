#pragma once

// A harvestable world object (tree, rock) as the collectors that work it see it: a collector
// zone whose collectors hit it at their rhythm. The emitter decides whether a collector can work
// it now, takes the blow and answers the character action it played.

#include <optional>

#include "platform/runtime/event.h"
#include "platform/engine/scene_object.h"
#include "platform/runtime/type_info.h"
#include "production/resource_collector_trigger.h"
#include "resources/resource_type.h"
#include "settings/player_character_types.h"
#include "settings/upgrade_type.h"

namespace Game {

class BaseResourceEmitter : public ResourceCollectorTrigger {
public:
    // Raised once a blow used the emitter up, with the collector that struck it.
    Runtime::Event<BaseResourceEmitter&, ResourceCollector&> Collected;

    // Not locked, health left and not reviving.
    virtual bool IsReady() const = 0;

    // Whether `collector` can work it from where it stands now.
    virtual bool IsAvailable(const ResourceCollector& collector) = 0;

    // Takes a blow of `collector`; the action it played, Empty while busy.
    virtual CharacterAction Collect(ResourceCollector& collector) = 0;

    // Shown in the island now (not harvested away); an emitter whose look hides while it
    // grows back answers for itself.
    virtual bool IsVisible() const { return SceneObject()->ActiveInHierarchy(); }

    // The resource it gives; none for emitters that give no single resource.
    virtual std::optional<ResourceType> EmittedResourceType() const { return std::nullopt; }

    // The tool it needs and the level of that tool it is made for.
    virtual UpgradeType GetUpgradeType() const = 0;
    virtual int UpgradeLevel() const = 0;

    // Collectors hit it without waiting between blows.
    virtual bool IgnoreInterval() const = 0;
    virtual float IntervalMultiplier() const = 0;

    // A collector standing among several such emitters works only the one it faces most.
    virtual bool OneActive() const = 0;
};

RUNTIME_TYPE_NAME(BaseResourceEmitter, "Game.BaseResourceEmitter")

}  // namespace Game
