/*
 * Moves the hero between levels and keeps the per-level positions and spawn points in step with
 * that. SetCurrentLocation is the centre: it reports the change, stores the level, passes it on as
 * a possible last island and then sets the spawn point. An island accepted there is also marked
 * visited in IslandsArea, which is reached through the save that owns this area. CurrentLocation
 * is not a plain getter, since it picks and stores a first level when there is none, so methods
 * that call it can trigger the same chain.
 */
#include "save/location_area.h"

#include <cmath>

#include "platform/runtime/console.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/string_utils.h"
#include "save/current_save.h"
#include "save/game_save_services.h"
#include "save/home_area.h"
#include "save/islands_area.h"
#include "settings/game_settings.h"

namespace Game {

RUNTIME_RECORD_PART(LocationArea)

const std::string& LocationArea::CurrentLocation() {
    // A missing value and an empty string both count as no level. Going through SetCurrentLocation
    // means that the first level is reported like any other move and that its desired spawn point
    // is cleared.
    if (!_currentLocation || _currentLocation->empty()) {
        const GameSettings& settings = GameSettings::Get();
        SetCurrentLocation(settings.UseIntro() ? settings.GetIntroLevel(0)
                                               : std::string(LocationArea::LevelName),
                           TravelType::ForceTravel);
    }
    return *_currentLocation;
}

void LocationArea::SetCurrentLocation(const std::string& location, TravelType travelType,
                                      std::string_view spawnPoint) {
    // An empty optional differs from every string, so the first level ever set enters this block.
    // Setting the same level again skips the reports but still replaces the spawn point below.
    if (location != _currentLocation) {
        GameSaveServices& services = GameSaveServices::Current();
        // "Level" is not an extra level on either side. From "Level" to "Hub" only Hub is reported
        // as started; from "Hub" to "Level" only Hub is reported as completed.
        if (location != LocationArea::LevelName) {
            services.TrackExtraLevelStarted(location);
        }
        if (_currentLocation && !_currentLocation->empty()
            && *_currentLocation != LocationArea::LevelName) {
            // Needs the level being left, so it has to run before `_currentLocation` is
            // overwritten.
            services.TrackExtraLevelCompleted(*_currentLocation);
        }
        services.TryTrackHomeTravelEvent(location, travelType);
        _currentLocation = location;
        // Runs after the level is stored, so a handler of IslandVisited that asks for the current
        // location gets the new one.
        SetLastIslandLocation(location, travelType);
    }
    SetPlayerSpawnpoint(location, spawnPoint);
}

void LocationArea::SetLastIslandLocation(const std::string& location, TravelType travelType) {
    if (location == _lastIslandLocation || !GameSettings::Get().IsLocationIsland(location, true)) {
        return;
    }
    _lastIslandLocation = location;
    // A blank name can become the last island but is not marked in the islands' records.
    if (!Runtime::IsNullOrWhiteSpace(location)) {
        SetIslandWasVisitedValue(location, true);
    }
    GameSaveServices& services = GameSaveServices::Current();
    services.TrackIslandInfoEvent();
    services.TrackIslandInEvent(location, travelType);
}

void LocationArea::SetPlayerSpawnpoint(const std::string& location, std::string_view point) {
    if (point.empty()) {
        _locationDesiredPoints.erase(location);
    } else {
        _locationDesiredPoints.insert_or_assign(location, std::string(point));
    }
}

bool LocationArea::TryGetPlayerSpawnpoint(const std::string& location, std::string& point) const {
    // `point` is overwritten even when nothing is found, so a caller's earlier text does not
    // survive a false result.
    auto found = _locationDesiredPoints.find(location);
    point = found == _locationDesiredPoints.end() ? std::string() : found->second;
    return !point.empty();
}

void LocationArea::ResetPlayerSpawnpointForCurrentLocation() {
    _locationDesiredPoints.erase(CurrentLocation());
}

void LocationArea::ResetPlayerPositionForLocation(const std::string& location) {
    _locationPositions.erase(location);
    _locationDesiredPoints.erase(location);
}

Engine::Vector3 LocationArea::GetCurrentPosition(bool spawnPointIsFixed,
                                                 const Engine::Vector3& spawnPointPosition) {
    const std::string& level = CurrentLocation();
    if (!spawnPointIsFixed) {
        auto found = _locationPositions.find(level);
        // Reached only for a spawn point that is not fixed. A level whose settings ignore
        // positions falls through even when it has a saved one, which is then overwritten.
        if (found != _locationPositions.end()
            && !GameSettings::Get().IgnorePositionForLevel(level)) {
            return found->second;
        }
    }
    // Storing the point also makes the level count as visited, because LocationWasVisited and
    // GetVisitedLocations read this map.
    _locationPositions.insert_or_assign(level, spawnPointPosition);
    return spawnPointPosition;
}

void LocationArea::SetCurrentPosition(const Engine::Vector3& position) {
    SetPlayerPosition(CurrentLocation(), position);
}

void LocationArea::SetPlayerPosition(const std::string& location, const Engine::Vector3& position) {
    // A broken move (a stick that divided by zero) must not place the hero nowhere next time.
    if (!std::isfinite(position.x) || !std::isfinite(position.y) || !std::isfinite(position.z)) {
        Runtime::Console::LogWarning("The hero's position for " + location
                                     + " is not a finite point and is not saved");
        // One NaN or infinite coordinate rejects the whole point, and the position saved earlier
        // for the level stays.
        return;
    }
    _locationPositions.insert_or_assign(location, position);
}

void LocationArea::ResetCurrentIslandPosition() {
    const std::string& level = CurrentLocation();
    if (!AreaOf<HomeArea>(OwningSave(*this)).IntroWasPassed()) {
        // Without a saved position, the next GetCurrentPosition for this level starts from the
        // spawn point.
        _locationPositions.erase(level);
        return;
    }
    // The mask may stand anywhere in the name, so "DistantIsland_49_Monument" is left alone like
    // the underground level.
    if (level.find(LocationArea::DistantIslandMask) == std::string::npos
        && level != LocationArea::UndergroundLevelName) {
        // A copy: the last island may be changed by the move.
        std::string lastIsland = _lastIslandLocation;
        // If the hero is already on the last island, this reports nothing and only clears that
        // level's desired spawn point.
        SetCurrentLocation(lastIsland, TravelType::ForceTravel);
    }
}

std::vector<std::string> LocationArea::GetVisitedLocations() const {
    std::vector<std::string> levels;
    levels.reserve(_locationPositions.size());
    for (const auto& [level, position] : _locationPositions) {
        levels.push_back(level);
    }
    return levels;
}

bool LocationArea::LocationWasVisited(const std::string& name) {
    // The two sources are independent: after ClearLocationPositions an island still counts as
    // visited through its record.
    return _locationPositions.contains(name) || GetIslandWasVisitedValue(name);
}

bool LocationArea::GetIslandWasVisitedValue(const std::string& islandId) {
    return AreaOf<IslandsArea>(OwningSave(*this)).GetIslandData(islandId).WasVisited();
}

void LocationArea::SetIslandWasVisitedValue(const std::string& islandId, bool value) {
    GameSaveData& save = OwningSave(*this);
    AreaOf<IslandsArea>(save).GetIslandData(islandId).SetWasVisited(value);
    // Raised after the flag is stored, so handlers read the new value, and raised on every call,
    // even when the flag did not change.
    AreaOf<IslandsArea>(save).IslandVisited.Raise(islandId, value);
}

std::int32_t LocationArea::GetLocationAnalyticsStep(const std::string& name) const {
    auto found = _locationAnalyticsSteps.find(name);
    // A lookup does not add an entry, and a level without one reads the same as a level stored at
    // step 0.
    return found == _locationAnalyticsSteps.end() ? 0 : found->second;
}

}  // namespace Game
