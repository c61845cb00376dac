/*
 * Turns the player's entry into a trigger zone into one tracking event. The zone's type is mapped
 * to an event name and a flag name, the flag is looked up in the player preferences, and only an
 * unset flag lets the event go out and the flag be stored.
 */
#include "buildings/track_player_enter_event_trigger.h"

#include <string>

#include "buildings/building_screens.h"
#include "buildings/buildings_component_types.h"
#include "platform/engine/component_types.h"
#include "platform/engine/player_prefs.h"
#include "platform/runtime/data_value.h"

namespace Game {

// The views point at string literals, which live as long as the program, so the pair can be
// returned by value and kept.
TrackPlayerEnterEventTrigger::ZoneEvent
TrackPlayerEnterEventTrigger::EventOf(PlayerEnterZoneEventType type) {
    switch (type) {
    case PlayerEnterZoneEventType::IntroZone1:
        return {"Intro_Level_Zone_1_Passed", "INTRO_LEVEL_ZONE_1_PASSED"};
    case PlayerEnterZoneEventType::IntroZone2:
        return {"Intro_Level_Zone_2_Passed", "INTRO_LEVEL_ZONE_2_PASSED"};
    case PlayerEnterZoneEventType::IntroZone3:
        return {"Intro_Level_Zone_3_Passed", "INTRO_LEVEL_ZONE_3_PASSED"};
    case PlayerEnterZoneEventType::IntroZone7:
        return {"intro_4_island_pier_zone_7_passed", "INTRO_4_ISLAND_PIER_ZONE_7_PASSED"};
    case PlayerEnterZoneEventType::IntroZone8:
        return {"intro_4_island_pier_zone_8_passed", "INTRO_4_ISLAND_PIER_ZONE_8_PASSED"};
    case PlayerEnterZoneEventType::IntroZone9:
        return {"intro_4_island_pier_zone_9_passed", "INTRO_4_ISLAND_PIER_ZONE_9_PASSED"};
    }
    // Reached by a value outside the six enumerators, such as 6; both views are then empty and the
    // caller stops at its test for an empty event.
    return {};
}

void TrackPlayerEnterEventTrigger::OnBeginInteraction(PlayerCharacterTarget& player) {
    BehaviourTrigger::OnBeginInteraction(player);
    const ZoneEvent zone = EventOf(_zoneEventType);
    const std::string flag(zone.preferenceFlag);
    if (zone.event.empty() || Engine::PlayerPrefs::GetInt(flag) != 0) {
        return;
    }
    BuildingScreens::Current().TrackIntroZoneEvent(std::string(zone.event));
    // Set after the event is handed over, so a throw there leaves the flag unset and the next
    // entry tries again.
    Engine::PlayerPrefs::SetInt(flag, 1);
    Engine::PlayerPrefs::Save();
}

RUNTIME_ENUM_MEMBERS(PlayerEnterZoneEventType, IntroZone1, IntroZone2, IntroZone3, IntroZone7,
                     IntroZone8, IntroZone9)

RUNTIME_RECORD_CONVERSIONS(TrackPlayerEnterEventTrigger)

void RegisterTrackPlayerEnterEventTriggerComponentTypes() {
    Engine::ComponentTypes::Register<TrackPlayerEnterEventTrigger>();
}

}  // namespace Game
