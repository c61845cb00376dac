#pragma once

// The refresh state of one kind of zone element on the islands (resource holes, big trees,
// spawn points, surface enemies, animals): when the kind was last refreshed, the element active
// in each zone, the element last used up in each zone, and the zones whose first element was
// already used.

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "platform/runtime/data_record.h"
#include "platform/runtime/date_time.h"
#include "platform/runtime/ordered_map.h"

namespace Game {

class IslandZoneUpdateContainer {
public:
    // Seconds until the next refresh of `period` seconds, 0 once it is due.
    double TimeToUpdate(float period) const;

    // More than `period` seconds passed since the last refresh; a clock set back by more than
    // a period counts too.
    bool IsReadyToUpdate(float period) const;

    // The kind was refreshed now. Zone refreshes run on the device clock, not the game clock.
    void UpdateTime();

    // The zone's active element, or none.
    std::optional<std::string> GetActiveElement(const std::string& zoneId) const;
    void SetActiveElement(const std::string& zoneId, const std::string& elementId);
    // The element was used up: the zone has none active and remembers it as cleared.
    void ClearActiveElement(const std::string& zoneId, const std::string& elementId);
    bool HasClearedElement(const std::string& zoneId) const;

    // The elements already taken as their zone's first, by element id.
    bool WasUsedAsFirst(const std::string& elementId) const;
    void UseAsFirst(const std::string& elementId);

    bool operator==(const IslandZoneUpdateContainer&) const = default;

    template <class Self = IslandZoneUpdateContainer>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("_lastUpdateTime", &Self::_lastUpdateTime),
            Field("_zones", &Self::_zones),
            Field("_clearedZones", &Self::_clearedZones),
            Field("_usedAsFirst", &Self::_usedAsFirst),
        };
    }

private:
    // Seconds since the last refresh, negative for a clock set back.
    double SecondsSinceUpdate() const;

    Runtime::DateTime _lastUpdateTime = Runtime::DateTime::MinValue().ToUniversalTime();
    Runtime::OrderedMap<std::string, std::optional<std::string>> _zones;
    Runtime::OrderedMap<std::string, std::optional<std::string>> _clearedZones;
    std::vector<std::string> _usedAsFirst;
};

}  // namespace Game
