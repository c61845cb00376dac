#pragma once

// A pass's entry naming a library mission (DailyMission) with its target and the tracks it may
// be offered on.

#include <cstdint>
#include <string>
#include <tuple>

#include "platform/runtime/enum_traits.h"
#include "platform/runtime/type_info.h"
#include "resources/authored_field_flags.h"

namespace Game {

// The tracks a pass mission may be offered on, as bits.
enum class MissionQuality : std::int32_t {
    Basic = 1,
    Premium = 2,
    MegaPremium = 4,
    SuperPremium = 8,
    SuperMegaPremium = 12,
    AnyPremium = 14,
    Any = 15,
};
RUNTIME_TYPE_NAME(MissionQuality, "Game.MissionQuality");
RUNTIME_ENUM_MEMBERS_ELSEWHERE(MissionQuality);

// A library mission that a pass may offer, with its target.
class TargetDailyMission {
public:
    const std::string& Id() const { return _id; }

    int Target() const { return _target; }

    MissionQuality Quality() const { return _quality; }

    // -1 is valid for no track, 0 for every track; otherwise the tracks must share a bit.
    bool IsValidType(MissionQuality quality) const {
        const auto own = static_cast<std::int32_t>(_quality);
        return own != -1 && (own == 0 || (own & static_cast<std::int32_t>(quality)) != 0);
    }

    template <class Self = TargetDailyMission>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_id", &Self::_id, kAuthored),
                          Field("_target", &Self::_target, kAuthored),
                          Field("_quality", &Self::_quality, kAuthored)};
    }

private:
    std::string _id;
    int _target = 0;
    MissionQuality _quality = static_cast<MissionQuality>(3);  // Basic | Premium
};

RUNTIME_TYPE_NAME(TargetDailyMission, "Game.TargetDailyMission");

}  // namespace Game
