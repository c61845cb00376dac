#pragma once

// The offer walls: whether they are on, the mission that unlocks them, the placements and the
// players that may see them, a paying player's spend ceiling, and the resource that the wall's
// managed currency turns into, one for one.

#include <cstdint>
#include <string>
#include <tuple>

#include "platform/runtime/enum_traits.h"
#include "platform/runtime/flags.h"
#include "resources/authored_field_flags.h"
#include "resources/resource_type.h"

namespace Game {

// Where a wall may appear (flags).
enum class OfferWallsPlacementFilterType : std::int32_t {
    None = 0,
    Hud = 1,
    Store = 2,
};
RUNTIME_FLAG_ENUM(OfferWallsPlacementFilterType)
RUNTIME_TYPE_NAME(OfferWallsPlacementFilterType, "Game.OfferWallsPlacementFilterType");
RUNTIME_ENUM_MEMBERS_ELSEWHERE(OfferWallsPlacementFilterType);

// Who may see a wall (flags): a player who has spent nothing, or one who has.
enum class OfferWallsPayerFilterType : std::int32_t {
    None = 0,
    NonPayer = 1,
    Payer = 2,
};
RUNTIME_FLAG_ENUM(OfferWallsPayerFilterType)
RUNTIME_TYPE_NAME(OfferWallsPayerFilterType, "Game.OfferWallsPayerFilterType");
RUNTIME_ENUM_MEMBERS_ELSEWHERE(OfferWallsPayerFilterType);

class OfferWallsSettings {
public:
    bool IsEnabled() const { return _isEnabled; }

    // Empty: no mission is required.
    const std::string& MissionRequired() const { return _missionRequired; }

    OfferWallsPlacementFilterType PlacementFilter() const { return _placementFilter; }

    OfferWallsPayerFilterType PayerFilter() const { return _payerFilter; }

    // Dollars: a paying player sees walls while their total spend is at most this.
    int MinPaymentRequired() const { return _minPaymentRequired; }

    ResourceType RewardResource() const { return _rewardResource; }

    template <class Self = OfferWallsSettings>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("_isEnabled", &Self::_isEnabled, kAuthored),
            Field("_missionRequired", &Self::_missionRequired, kAuthored),
            Field("_placementFilter", &Self::_placementFilter, kAuthored),
            Field("_payerFilter", &Self::_payerFilter, kAuthored),
            Field("_minPaymentRequired", &Self::_minPaymentRequired, kAuthored),
            Field("_rewardResource", &Self::_rewardResource, kAuthored),
        };
    }

private:
    bool _isEnabled = false;
    std::string _missionRequired;
    OfferWallsPlacementFilterType _placementFilter = OfferWallsPlacementFilterType::None;
    OfferWallsPayerFilterType _payerFilter = OfferWallsPayerFilterType::None;
    int _minPaymentRequired = 0;
    ResourceType _rewardResource = ResourceType::Money;
};

}  // namespace Game
