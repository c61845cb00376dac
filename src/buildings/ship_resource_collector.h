#pragma once

// The ship's resource holder: the zone on the ship where flying items (the map a trip spends)
// arrive.

#include "platform/runtime/type_info.h"
#include "production/resource_collector_trigger.h"

namespace Game {

class ShipResourceCollector : public ResourceCollectorTrigger {};

RUNTIME_TYPE_NAME(ShipResourceCollector, "Game.ShipResourceCollector")

}  // namespace Game
