#pragma once

// Where the player can obtain a resource: the game's own data about each kind of place decides
// first, and the designer's hint table answers what the data does not settle. The where-to-get
// hint screen and the live events read the same rules.

#include <cstdint>

#include "resources/resource_type.h"

namespace Game {

enum class ResourcesHintScreenHintType : std::int32_t;

namespace ResourcePlaces {

// The hint table lists the resource for that kind of place (no entry of the kind: false).
[[nodiscard]] bool IsResourceShouldBeOnLocation(ResourcesHintScreenHintType location,
                                                ResourceType resource);

// The system currencies always; gems once one of the gems bundles' missions has started.
[[nodiscard]] bool IsResourceAvailableInStore(ResourceType resource);
[[nodiscard]] bool IsResourceAvailableInTradePort(ResourceType resource);
// An island of the map other than the current one and the underground level lists it.
[[nodiscard]] bool IsResourceAvailableOnAnotherIsland(ResourceType resource);
[[nodiscard]] bool IsResourceAvailableInDungeons(ResourceType resource);
[[nodiscard]] bool IsResourceAvailableInLighthouse(ResourceType resource);
[[nodiscard]] bool IsResourceAvailableInMarket(ResourceType resource);
[[nodiscard]] bool IsResourceAvailableInUnderLevel(ResourceType resource);
[[nodiscard]] bool IsResourceAvailableOnLevel(ResourceType resource);
[[nodiscard]] bool IsResourceAvailableInHuntPlace(ResourceType resource);
// Some exchange rate the player knows gives it.
[[nodiscard]] bool IsResourceAvailableInResourceExchanger(ResourceType resource);
// Fossils lie in pits; the hint table has no say.
[[nodiscard]] bool IsResourceAvailableInPits(ResourceType resource);
// Fossils come from the mine mini-game while the game has it switched on.
[[nodiscard]] bool IsResourceAvailableInMiniGame(ResourceType resource);

// The map's islands other than the current one and the underground level list it, whatever
// the hint table says.
[[nodiscard]] bool IsListedOnAnotherIsland(ResourceType resource);

}  // namespace ResourcePlaces

}  // namespace Game
