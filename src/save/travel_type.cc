/*
 * Supplies the member names that the TravelType header declares as defined elsewhere.
 */
#include "save/travel_type.h"

namespace Game {

RUNTIME_ENUM_MEMBERS(TravelType, ForceTravel, Ship, EventGate, CaveGate, HubGate, Teleport,
                     HomeDoor, UndergroundPortal, HomeShopDoor)

}  // namespace Game
