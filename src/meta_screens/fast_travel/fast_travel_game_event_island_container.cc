/*
 * Searches a short list of event slots in two ways: by event id to get a panel, and by level name
 * to learn whether a level belongs to an event.
 */
#include "meta_screens/fast_travel/fast_travel_game_event_island_container.h"

#include <algorithm>

#include "meta_screens/fast_travel/teleport_screen_map.h"
#include "platform/engine/component_types.h"

namespace Game {

Engine::Ref<TeleportScreenMap>
FastTravelGameEventIslandContainer::TryGetMap(const std::string& eventId) const {
    // With duplicate ids the first slot wins, even if its panel is unset, so callers must test the
    // result.
    const auto found = std::ranges::find(_eventIslandsContainer, eventId, &EventMapSlot::_eventId);
    return found != _eventIslandsContainer.end() ? found->_map : Engine::Ref<TeleportScreenMap>();
}

bool FastTravelGameEventIslandContainer::HasMap(const std::string& levelName) const {
    return std::ranges::any_of(_eventIslandsContainer, [&levelName](const EventMapSlot& slot) {
        // Slots without a panel are skipped before Level is called.
        return slot._map && slot._map->Level() == levelName;
    });
}

RUNTIME_RECORD_CONVERSIONS(EventMapSlot)
RUNTIME_RECORD_CONVERSIONS(FastTravelGameEventIslandContainer)
ENGINE_COMPONENT_TYPE(FastTravelGameEventIslandContainer)

}  // namespace Game
