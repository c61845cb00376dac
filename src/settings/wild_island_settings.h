#pragma once

// The wild islands section: the islands of the islands map in unlock order, the islands of live
// events, the ship trip prices and the resources of distant islands.

#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/runtime/data_record.h"
#include "resources/authored_field_flags.h"
#include "resources/resource_set.h"
#include "resources/resource_type.h"
#include "settings/game_settings_fwd.h"
#include "settings/island_map_type.h"

namespace Game {

// One island of the map.
class SettingsRecords::IslandMapContainer {
public:
    const std::string& LevelName() const { return _levelName; }

    IslandMapType Type() const { return _type; }

    const std::vector<ResourceType>& Resourcetypes() const { return _resourcetypes; }

    const std::vector<ResourceType>& MapResourcetypes() const { return _mapResourcetypes; }

    Game::IslandPlaceType IslandPlaceType() const { return _islandPlaceType; }

    const std::string& RequiredMissionId() const { return _requiredMissionId; }

    const std::vector<std::string>& MissionsFromOtherIslands() const {
        return _missionsFromOtherIslands;
    }

    const std::string& MissionsFromOtherIslandsMask() const {
        return _missionsFromOtherIslandsMask;
    }

    // The mission is listed, or (with a mask) its id contains the mask.
    bool HasMissionFromOtherIsland(std::string_view missionId) const;

    template <class Self = IslandMapContainer>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("_levelName", &Self::_levelName, kAuthored),
            Field("_type", &Self::_type, kAuthored),
            Field("_resourcetypes", &Self::_resourcetypes, kAuthored),
            Field("_mapResourcetypes", &Self::_mapResourcetypes, kAuthored),
            Field("_islandPlaceType", &Self::_islandPlaceType, kAuthored),
            Field("_requiredMissionId", &Self::_requiredMissionId, kAuthored),
            Field("_missionsFromOtherIslands", &Self::_missionsFromOtherIslands, kAuthored),
            Field("_missionsFromOtherIslandsMask", &Self::_missionsFromOtherIslandsMask,
                  kAuthored)};
    }

private:
    std::string _levelName;
    IslandMapType _type = IslandMapType::None;
    std::vector<ResourceType> _resourcetypes;
    std::vector<ResourceType> _mapResourcetypes;
    Game::IslandPlaceType _islandPlaceType = Game::IslandPlaceType::Default;
    std::string _requiredMissionId;
    std::vector<std::string> _missionsFromOtherIslands;
    std::string _missionsFromOtherIslandsMask;
};

class SettingsRecords::IslandMapPriceContainer {
public:
    const std::string& LevelName() const { return _levelName; }

    const ResourceSet& TripPrice() const { return _tripPrice; }

    template <class Self = IslandMapPriceContainer>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_levelName", &Self::_levelName, kAuthored),
                          Field("_tripPrice", &Self::_tripPrice, kAuthored)};
    }

private:
    std::string _levelName;
    ResourceSet _tripPrice;
};

class SettingsRecords::WildIslandSettings {
public:
    const ResourceSet& DefaultIslandTripPrice() const { return _defaultIslandTripPrice; }

    const std::vector<IslandMapPriceContainer>& IslandTripPriceOverrides() const {
        return _islandTripPriceOverrides;
    }

    const std::vector<IslandMapContainer>& IslandMapContainers() const {
        return _islandMapContainers;
    }

    const std::vector<IslandMapContainer>& GameEventIslands() const { return _gameEventIslands; }

    const std::vector<ResourceType>& DistantResources() const { return _distantResources; }

    // The island's valid override, else the default price (also for an empty name).
    ResourceSet IslandTripPrice(std::string_view islandName) const;

    // A map or live-event island, or a special island of the level settings; with
    // `orUnderground` also the underground level.
    bool IsLocationIsland(std::string_view locationName, bool orUnderground) const;

    // The first map island of the name; null for an empty name and for the main island "Level".
    const IslandMapContainer* GetIslandMapContainerByLevelName(std::string_view locationName) const;

    // That island's type; None where there is none.
    IslandMapType GetIslandMapTypeByLevelName(std::string_view locationName) const;

    // The first map island the save has not completed, else the last; none, with a warning,
    // without islands.
    std::optional<std::string> GetLastUnlockedIsland() const;

    // The map island before the island of that name; none for the first or an unknown one.
    std::optional<std::string> GetPreviousIsland(std::string_view islandId) const;

    bool ShowMapAfterExploreIsland(std::string_view /*islandId*/) const { return true; }

    // What breaks the invariants the lookups rely on, one line per problem.
    void CollectDataProblems(std::vector<std::string>& problems) const;

    template <class Self = WildIslandSettings>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("_defaultIslandTripPrice", &Self::_defaultIslandTripPrice, kAuthored),
            Field("_islandTripPriceOverrides", &Self::_islandTripPriceOverrides, kAuthored),
            Field("_islandMapContainers", &Self::_islandMapContainers, kAuthored),
            Field("_gameEventIslands", &Self::_gameEventIslands, kAuthored),
            Field("_distantResources", &Self::_distantResources, kAuthored),
        };
    }

private:
    ResourceSet _defaultIslandTripPrice;
    std::vector<IslandMapPriceContainer> _islandTripPriceOverrides;
    std::vector<IslandMapContainer> _islandMapContainers;
    std::vector<IslandMapContainer> _gameEventIslands;
    std::vector<ResourceType> _distantResources;
};

// The section's conversions compile once, in wild_island_settings.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(SettingsRecords::WildIslandSettings);

}  // namespace Game
