#pragma once

// A zone of the intro islands that reports the hero's passing: each of its six events is sent
// once per device, kept by a preference flag, so a later run of the game sends it no more.

#include <cstdint>
#include <string_view>
#include <tuple>

#include "platform/runtime/data_record.h"
#include "platform/runtime/enum_traits.h"
#include "platform/runtime/type_info.h"
#include "world/player_triggers.h"

namespace Game {

enum class PlayerEnterZoneEventType : std::int32_t {
    IntroZone1 = 0,
    IntroZone2 = 1,
    IntroZone3 = 2,
    IntroZone7 = 3,
    IntroZone8 = 4,
    IntroZone9 = 5,
};

RUNTIME_TYPE_NAME(PlayerEnterZoneEventType, "Game.PlayerEnterZoneEventType");
RUNTIME_ENUM_MEMBERS_ELSEWHERE(PlayerEnterZoneEventType);

class TrackPlayerEnterEventTrigger final : public BehaviourTrigger<PlayerCharacterTarget> {
public:
    void SetZoneEventType(PlayerEnterZoneEventType type) { _zoneEventType = type; }

    // The event of a zone and the preference flag that keeps it sent.
    struct ZoneEvent {
        std::string_view event;
        std::string_view preferenceFlag;
    };

    static ZoneEvent EventOf(PlayerEnterZoneEventType type);

    template <class Self = TrackPlayerEnterEventTrigger>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_zoneEventType", &Self::_zoneEventType)};
    }

protected:
    void OnBeginInteraction(PlayerCharacterTarget& player) override;

private:
    PlayerEnterZoneEventType _zoneEventType = PlayerEnterZoneEventType::IntroZone1;
};

RUNTIME_TYPE_NAME(TrackPlayerEnterEventTrigger, "Game.TrackPlayerEnterEventTrigger");

// The conversions of TrackPlayerEnterEventTrigger's fields compile once, in
// track_player_enter_event_trigger.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(TrackPlayerEnterEventTrigger);

}  // namespace Game
