#pragma once

// Where the hero is: the current level (an island, the home, a cave, an arena, ...), the last
// level that counts as an island, the hero's last position in each level, the spawn point a
// gate or teleport chose for the next arrival in a level, and the analytics step of each level.
// Entering and leaving levels is reported to analytics from here.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/engine/vector3.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/ordered_map.h"
#include "save/travel_type.h"

namespace Game {

class LocationArea {
public:
    // The levels the save names.
    static constexpr std::string_view HomeName = "Home";
    static constexpr std::string_view HomeShopName = "HomeShop";
    static constexpr std::string_view UndergroundLevelName = "UndergroundLevel";
    static constexpr std::string_view LevelName = "Level";
    static constexpr std::string_view HubName = "Hub";
    static constexpr std::string_view SimpleDamgeonName = "Cave G_Simple";
    static constexpr std::string_view DistantIslandMask = "DistantIsland";
    static constexpr std::string_view UnknownLevelName = "UnknownLevel";
    static constexpr std::string_view MonumentIslandName = "DistantIsland_49_Monument";

    // The current level. None stored yet (a new save): the first intro level when the level
    // settings use the intro, else "Level", set through SetCurrentLocation.
    const std::string& CurrentLocation();

    // A new level is reported (started, the previous one completed, the travel), stored and
    // offered as the last island. In every case `spawnPoint` becomes the level's desired spawn
    // point; none clears it.
    void SetCurrentLocation(const std::string& location, TravelType travelType,
                            std::string_view spawnPoint = {});

    const std::string& LastIslandLocation() const { return _lastIslandLocation; }

    // Nothing for the last island itself or a level that is no island; otherwise the island is
    // stored, marked visited and reported.
    void SetLastIslandLocation(const std::string& location, TravelType travelType);

    // A point is stored for the next arrival in the level; an empty one removes the entry.
    void SetPlayerSpawnpoint(const std::string& location, std::string_view point);
    [[nodiscard]] bool TryGetPlayerSpawnpoint(const std::string& location,
                                              std::string& point) const;
    void ResetPlayerSpawnpointForCurrentLocation();
    // Forgets the level's saved position and desired spawn point.
    void ResetPlayerPositionForLocation(const std::string& location);

    // Where the hero appears at the spawn point (its fixed-position flag and world position): the
    // level's saved position, unless the spawn point is fixed or the level settings ignore saved
    // positions there; then the spawn point's position, which is stored as the level's position.
    Engine::Vector3 GetCurrentPosition(bool spawnPointIsFixed,
                                       const Engine::Vector3& spawnPointPosition);
    void SetCurrentPosition(const Engine::Vector3& position);
    // The hero's position for its next arrival in `location`; a point that is not finite is not
    // saved.
    void SetPlayerPosition(const std::string& location, const Engine::Vector3& position);

    // Before the intro was passed: forgets the current level's position. After it: back to the
    // last island, except from a distant island or the underground level.
    void ResetCurrentIslandPosition();

    // The levels with a saved position.
    std::vector<std::string> GetVisitedLocations() const;

    // Forgets every level's saved position.
    void ClearLocationPositions() { _locationPositions.clear(); }

    // A saved position, or the island record says visited.
    bool LocationWasVisited(const std::string& name);
    bool GetIslandWasVisitedValue(const std::string& islandId);
    // Stores the flag in the island's record, then raises IslandVisited.
    void SetIslandWasVisitedValue(const std::string& islandId, bool value);

    std::int32_t GetLocationAnalyticsStep(const std::string& name) const;

    void SetLocationAnalyticsStep(const std::string& name, std::int32_t value) {
        _locationAnalyticsSteps.insert_or_assign(name, value);
    }

    template <class Self = LocationArea>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("_currentLocation", &Self::_currentLocation),
            Field("_lastIslandLocation", &Self::_lastIslandLocation),
            Field("_locationPositions", &Self::_locationPositions),
            Field("_locationAnalyticsSteps", &Self::_locationAnalyticsSteps),
            Field("_locationDesiredPoints", &Self::_locationDesiredPoints),
        };
    }

private:
    std::optional<std::string> _currentLocation;
    std::string _lastIslandLocation = "Level";
    Runtime::OrderedMap<std::string, Engine::Vector3> _locationPositions;
    Runtime::OrderedMap<std::string, std::int32_t> _locationAnalyticsSteps;
    Runtime::OrderedMap<std::string, std::string> _locationDesiredPoints;
};

// Compiled in location_area.cc; GameSaveData joins it.
RUNTIME_RECORD_PART_ELSEWHERE(LocationArea);

}  // namespace Game
