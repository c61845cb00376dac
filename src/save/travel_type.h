#pragma once

// How the hero arrived in a level; analytics report it by its lower-cased name.

#include <cstdint>

#include "platform/runtime/enum_traits.h"
#include "platform/runtime/type_info.h"

namespace Game {

enum class TravelType : std::int32_t {
    ForceTravel = 0,
    Ship = 1,
    EventGate = 2,
    CaveGate = 3,
    HubGate = 4,
    Teleport = 5,
    HomeDoor = 6,
    UndergroundPortal = 7,
    HomeShopDoor = 8,
};

RUNTIME_TYPE_NAME(TravelType, "Game.TravelType")
RUNTIME_ENUM_MEMBERS_ELSEWHERE(TravelType);

}  // namespace Game
