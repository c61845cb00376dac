#pragma once

// What the workers' offline production and the processing graph need of a conveyor built on the
// island grid: the resource it carries, whether it is built, and its own catch-up for time away.
// The conveyors derive from it; until then islands have none.

#include "platform/engine/behaviour.h"
#include "platform/runtime/type_info.h"
#include "resources/resource_type.h"

namespace Game {

class ConstructionTransport : public Engine::Behaviour {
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
};

RUNTIME_TYPE_NAME(ConstructionTransport, "Game.ConstructionTransport");

}  // namespace Game
