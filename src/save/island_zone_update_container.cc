/*
 * Times the refresh of one kind of zone element against the device clock and tracks each zone's
 * element in two maps. Setting or clearing an element writes both maps, so afterwards the zone has
 * either an active element or a cleared one, not both.
 */
#include "save/island_zone_update_container.h"

#include <algorithm>
#include <cmath>

#include "platform/runtime/map_lookup.h"
#include "save/game_save_services.h"

namespace Game {

double IslandZoneUpdateContainer::SecondsSinceUpdate() const {
    return (GameSaveServices::Current().DeviceUtcNow() - _lastUpdateTime).TotalSeconds();
}

double IslandZoneUpdateContainer::TimeToUpdate(float period) const {
    return std::max(0.0, period - SecondsSinceUpdate());
}

bool IslandZoneUpdateContainer::IsReadyToUpdate(float period) const {
    // The comparison is strict: for a period of 60, an elapsed 60 is not enough, while 61 and -61
    // are.
    return std::abs(SecondsSinceUpdate()) > period;
}

void IslandZoneUpdateContainer::UpdateTime() {
    _lastUpdateTime = GameSaveServices::Current().DeviceUtcNow().ToUniversalTime();
}

std::optional<std::string>
IslandZoneUpdateContainer::GetActiveElement(const std::string& zoneId) const {
    // A zone without an entry and one whose element was cleared both read as none.
    return Runtime::GetValueOrDefault(_zones, zoneId);
}

void IslandZoneUpdateContainer::SetActiveElement(const std::string& zoneId,
                                                 const std::string& elementId) {
    _zones.insert_or_assign(zoneId, elementId);
    _clearedZones.insert_or_assign(zoneId, std::nullopt);
}

void IslandZoneUpdateContainer::ClearActiveElement(const std::string& zoneId,
                                                   const std::string& elementId) {
    _zones.insert_or_assign(zoneId, std::nullopt);
    _clearedZones.insert_or_assign(zoneId, elementId);
}

bool IslandZoneUpdateContainer::HasClearedElement(const std::string& zoneId) const {
    auto found = _clearedZones.find(zoneId);
    // An entry alone proves nothing, since SetActiveElement leaves one without a value.
    return found != _clearedZones.end() && found->second && !found->second->empty();
}

bool IslandZoneUpdateContainer::WasUsedAsFirst(const std::string& elementId) const {
    return std::find(_usedAsFirst.begin(), _usedAsFirst.end(), elementId) != _usedAsFirst.end();
}

void IslandZoneUpdateContainer::UseAsFirst(const std::string& elementId) {
    if (!WasUsedAsFirst(elementId)) {
        _usedAsFirst.push_back(elementId);
    }
}

}  // namespace Game
