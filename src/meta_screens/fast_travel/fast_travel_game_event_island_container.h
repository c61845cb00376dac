#pragma once

// The fast-travel map's panels of live-event islands, each kept under the event it belongs to: an
// event island is listed only while its event runs, and its level is never listed as a permanent
// island.

#include <string>
#include <tuple>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"

namespace Game {

class TeleportScreenMap;

struct EventMapSlot {
    std::string _eventId;
    Engine::Ref<TeleportScreenMap> _map;

    const std::string& EventId() const { return _eventId; }

    const Engine::Ref<TeleportScreenMap>& Map() const { return _map; }

    template <class Self = EventMapSlot>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_eventId", &Self::_eventId), Field("_map", &Self::_map)};
    }
};

class FastTravelGameEventIslandContainer final : public Engine::Behaviour {
public:
    // The panel of the first slot of event `eventId`; none when no slot names it.
    [[nodiscard]] Engine::Ref<TeleportScreenMap> TryGetMap(const std::string& eventId) const;

    // Some slot's panel draws `levelName`.
    [[nodiscard]] bool HasMap(const std::string& levelName) const;

    template <class Self = FastTravelGameEventIslandContainer>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_eventIslandsContainer", &Self::_eventIslandsContainer)};
    }

private:
    std::vector<EventMapSlot> _eventIslandsContainer;
};

RUNTIME_TYPE_NAME(EventMapSlot, "Game.EventMapSlot");
RUNTIME_TYPE_NAME(FastTravelGameEventIslandContainer, "Game.FastTravelGameEventIslandContainer");
// The conversions of the container's fields compile once, in
// fast_travel_game_event_island_container.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(EventMapSlot);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(FastTravelGameEventIslandContainer);
ENGINE_COMPONENT_TYPE_ELSEWHERE(FastTravelGameEventIslandContainer);

}  // namespace Game
