#pragma once

// The hero's collector of liquids, as far as the backpack needs it: it tells when it starts
// sucking up a liquid, so the hero swaps its backpack for the liquid tank.

#include "platform/engine/behaviour.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "resources/resource_type.h"

namespace Game {

class PlayerLiquidZoneCollector : public Engine::Behaviour {
public:
    Runtime::Event<ResourceType> OnCollecting;

    // The collector starts collecting a liquid of `type`.
    void StartCollecting(ResourceType type) { OnCollecting.Raise(type); }
};

RUNTIME_TYPE_NAME(PlayerLiquidZoneCollector, "Game.PlayerLiquidZoneCollector");

}  // namespace Game
