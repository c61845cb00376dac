#pragma once

// What the workers' offline production, the processing graph and the quarry tutorial need of a
// conveyor built on the island grid: the resource it carries, whether it is built, its own
// catch-up for time away, and the elements it carries (each named by an id while it travels:
// spawned when taken in, transported when it reached its end, with a view to follow).
// The island's conveyors (ConstructionTransport) derive from it.

#include "platform/engine/behaviour.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "resources/resource_type.h"

namespace Game {

class ConstructionTransportBase : public Engine::Behaviour {
public:
    virtual ResourceType TransportResourceType() const = 0;

    // Its construction is finished.
    virtual bool IsConstructed() const = 0;

    // It carries resources for the time the game was closed.
    virtual bool ShouldMoveOffline() const = 0;

    // Carries what `seconds` of running would have carried.
    virtual void ForceLoadResources(double seconds) = 0;

    // The seconds a resource takes from its start to its end.
    virtual double DistanceOffset() const = 0;

    // Whether it catches up for time away; a conveyor that cannot be switched ignores it.
    virtual void SetShouldMoveOffline(bool value) { (void)value; }

    // The object that shows the travelling element `element`; none once it has arrived.
    virtual Engine::Transform* ElementView(int element) {
        (void)element;
        return nullptr;
    }

    // An element taken in, and an element that reached its end, by id.
    Runtime::Event<int> ResourceSpawned;
    Runtime::Event<int> ResourceTransported;
};

RUNTIME_TYPE_NAME(ConstructionTransportBase, "Game.ConstructionTransportBase");

}  // namespace Game
