/*
 * Answers, for one resource at a time, whether a kind of place can yield it. Most queries are an
 * OR: a fixed resource or a list in the game settings is tried first, then
 * IsResourceShouldBeOnLocation, so the hint table can add a place but cannot take away one the
 * first test grants. The pits and mini-game queries leave the table out, and for gems the store
 * looks only at started missions. Nothing is cached here, so each answer reflects the settings and
 * save at the time of the call.
 */
#include "missions/guidance/resource_places.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "missions/guidance/not_enough.h"
#include "save/current_save.h"
#include "save/location_area.h"
#include "save/missions_area.h"
#include "save/resource_storage_container.h"
#include "settings/game_settings.h"
#include "settings/mine_mini_game_settings.h"
#include "settings/resource_exchanger_settings.h"
#include "settings/resource_extensions.h"
#include "settings/resource_hint_settings.h"
#include "settings/wild_island_settings.h"

namespace Game::ResourcePlaces {

namespace {

using HintType = ResourcesHintScreenHintType;

// Both names are compared exactly with LevelName of the map's islands, so a spelling that differs
// from the settings matches no island.
constexpr const char* kUndergroundLevel = "UndergroundLevel";
constexpr const char* kMainLevel = "Level";

bool Contains(const std::vector<ResourceType>& list, ResourceType type) {
    return std::find(list.begin(), list.end(), type) != list.end();
}

// Without a location area the name is empty, and IsListedOnAnotherIsland then rules out no named
// island as the current one.
std::string PlacesLocation() {
    const std::shared_ptr<LocationArea> location = CurrentSaveArea<LocationArea>();
    return location ? location->CurrentLocation() : std::string();
}

// One matching entry is enough; a level the map does not have gives false.
bool IslandLists(const std::string& level, ResourceType resource) {
    const auto& islands = GameSettings::Get().IslandMapContainers();
    return std::ranges::any_of(islands, [&](const auto& island) {
        return island.LevelName() == level && Contains(island.Resourcetypes(), resource);
    });
}

}  // namespace

bool IsResourceShouldBeOnLocation(HintType location, ResourceType resource) {
    return GameSettings::Get().ResourceHintSettingsData().IsResourceShouldBeOnLocation(location,
                                                                                       resource);
}

bool IsResourceAvailableInStore(ResourceType resource) {
    switch (resource) {
    case ResourceType::Money:
    case ResourceType::Gold:
    case ResourceType::Ticket:
    case ResourceType::Scroll:
        return true;
    default:
        break;
    }
    // Gems are settled inside this branch, so a Store entry for a gem in the hint table has no
    // effect. One started mission of the three is enough, and with no missions area in reach the
    // gem counts as not sold.
    if (ResourceExtensions::IsGem(resource)) {
        const std::shared_ptr<MissionsArea> missions = CurrentSaveArea<MissionsArea>();
        const GameSettings& settings = GameSettings::Get();
        return missions
               && (missions->IsMissionStarted(settings.GemsStoreBundleAfterMissionStart())
                   || missions->IsMissionStarted(settings.GemsStoreBundleAfterMissionStart2())
                   || missions->IsMissionStarted(settings.GemsStoreBundleAfterMissionStart3()));
    }
    // The store's special offers and bundles give no resource this game's store sells apart
    // from the currencies above: the hint table names the rest.
    return IsResourceShouldBeOnLocation(HintType::Store, resource);
}

bool IsResourceAvailableInTradePort(ResourceType resource) {
    return NotEnough::IsResourceAvailableInTradePort(resource)
           || IsResourceShouldBeOnLocation(HintType::TradeShip, resource);
}

// With the player on "Level", a resource listed only there gives false, while one listed on "Hub"
// gives true. The main level is not excluded by name, so from "Hub" it counts as another island.
bool IsListedOnAnotherIsland(ResourceType resource) {
    const std::string current = PlacesLocation();
    const auto& islands = GameSettings::Get().IslandMapContainers();
    return std::ranges::any_of(islands, [&](const auto& island) {
        return island.LevelName() != current && island.LevelName() != kUndergroundLevel
               && Contains(island.Resourcetypes(), resource);
    });
}

// Wider than IsListedOnAnotherIsland: a Ship entry in the hint table makes this true even for a
// resource the map lists only on the current island.
bool IsResourceAvailableOnAnotherIsland(ResourceType resource) {
    return IsListedOnAnotherIsland(resource)
           || IsResourceShouldBeOnLocation(HintType::Ship, resource);
}

bool IsResourceAvailableInDungeons(ResourceType resource) {
    return resource == ResourceType::Gold || resource == ResourceType::Scroll
           || IsResourceShouldBeOnLocation(HintType::Dungeons, resource);
}

bool IsResourceAvailableInLighthouse(ResourceType resource) {
    return resource == ResourceType::Map
           || IsResourceShouldBeOnLocation(HintType::Lighthouse, resource);
}

bool IsResourceAvailableInMarket(ResourceType resource) {
    return resource == ResourceType::Money
           || IsResourceShouldBeOnLocation(HintType::Market, resource);
}

// A resource listed only underground is true here and false in IsListedOnAnotherIsland, which
// skips that level.
bool IsResourceAvailableInUnderLevel(ResourceType resource) {
    return IslandLists(kUndergroundLevel, resource)
           || IsResourceShouldBeOnLocation(HintType::UnderLevelPortal, resource);
}

// The current location is not consulted, so this is also true while the player is on that level.
bool IsResourceAvailableOnLevel(ResourceType resource) {
    return IslandLists(kMainLevel, resource)
           || IsResourceShouldBeOnLocation(HintType::LevelPortal, resource);
}

bool IsResourceAvailableInHuntPlace(ResourceType resource) {
    return resource == ResourceType::Meat || resource == ResourceType::ChickenThigh
           || IsResourceShouldBeOnLocation(HintType::HuntPlace, resource);
}

bool IsResourceAvailableInResourceExchanger(ResourceType resource) {
    // A rate that sends or gives nothing exchanges nothing.
    const auto& rates = GameSettings::Get().ResourceExchanger().GetKnownResourceExchangeRates();
    // One usable rate is enough: if a resource has a 5 for 0 rate and a 5 for 1 rate, the second
    // one grants it.
    return std::ranges::any_of(rates,
                               [resource](const auto& rate) {
                                   return rate.Resource() == resource && rate.SendCount() > 0
                                          && rate.ReceiveCount() > 0;
                               })
           || IsResourceShouldBeOnLocation(HintType::ResourceExchanger, resource);
}

bool IsResourceAvailableInPits(ResourceType resource) {
    return ResourceStorageContainer::IsFossil(resource);
}

// Unlike the pits query this one depends on the settings switch: with the mini-game off, fossils
// give false too.
bool IsResourceAvailableInMiniGame(ResourceType resource) {
    return GameSettings::Get().GetMineMiniGameSettings().MineMiniGameEnabled()
           && ResourceStorageContainer::IsFossil(resource);
}

}  // namespace Game::ResourcePlaces
