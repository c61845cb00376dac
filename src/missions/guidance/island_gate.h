#pragma once

// The island's gates as the guidance sees them: every enabled gate of the loaded scenes in order
// of enabling (GetInstances), with the level it leads to and whether it is a way out of a cave or
// dungeon; ship gates add whether they are the raid ship, cave gates whether they are open. An
// adapter component of this area implements them over the world's gates.

#include <string>

#include "platform/runtime/type_info.h"
#include "world/instance_registries.h"

namespace Game {

class IslandGate : public MultiInstanceBehaviour<IslandGate> {
public:
    virtual const std::string& TargetLevel() const = 0;

    // Leads out of the battle level.
    virtual bool IsExit() const = 0;
};

RUNTIME_TYPE_NAME(IslandGate, "Game.IslandGate")

class IslandShipGate : public IslandGate {
public:
    virtual bool IsRaidShip() const = 0;
};

RUNTIME_TYPE_NAME(IslandShipGate, "Game.IslandShipGate")

class IslandCaveGate : public IslandGate {
public:
    virtual bool IsOpened() const = 0;
};

RUNTIME_TYPE_NAME(IslandCaveGate, "Game.IslandCaveGate")

}  // namespace Game
