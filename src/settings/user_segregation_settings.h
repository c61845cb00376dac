#pragma once

// The payer tiers of user segregation: which scheme computes the tier and its records; the tier
// is the 1-based position of the first record the player matches (the service computes it).

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "extensions/scene/comparison_operator.h"
#include "resources/authored_field_flags.h"

namespace Game {

enum class UserTierCalculator : std::int32_t {
    Ravik = 0,
    Tolmer = 1,
};
RUNTIME_TYPE_NAME(UserTierCalculator, "Game.UserTierCalculator");
RUNTIME_ENUM_MEMBERS(UserTierCalculator, Ravik, Tolmer)

// A tier by the player's largest purchase and the whole days since the last purchase.
class RavikTierRecord {
public:
    Loomwork::ComparisonOperator MaxPurchaseOperator() const { return _maxPurchaseOperator; }

    int MaxPurchaseValue() const { return _maxPurchaseValue; }

    Loomwork::ComparisonOperator LastPurchaseTimeOperator() const {
        return _lastPurchaseTimeOperator;
    }

    int LastPurchaseTimeValue() const { return _lastPurchaseTimeValue; }

    static constexpr auto Fields() {
        using Runtime::Field;
        using T = RavikTierRecord;
        return std::tuple{
            Field("_maxPurchaseOperator", &T::_maxPurchaseOperator, kAuthored),
            Field("_maxPurchaseValue", &T::_maxPurchaseValue, kAuthored),
            Field("_lastPurchaseTimeOperator", &T::_lastPurchaseTimeOperator, kAuthored),
            Field("_lastPurchaseTimeValue", &T::_lastPurchaseTimeValue, kAuthored)};
    }

private:
    Loomwork::ComparisonOperator _maxPurchaseOperator = Loomwork::ComparisonOperator::Equal;
    int _maxPurchaseValue = 0;
    Loomwork::ComparisonOperator _lastPurchaseTimeOperator = Loomwork::ComparisonOperator::Equal;
    int _lastPurchaseTimeValue = 0;
};

// A tier by the money spent.
struct TolmerTierRecord {
    int _minMoneySpent = 0;
    int _maxMoneySpent = 0;

    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_minMoneySpent", &TolmerTierRecord::_minMoneySpent, kAuthored),
                          Field("_maxMoneySpent", &TolmerTierRecord::_maxMoneySpent, kAuthored)};
    }
};

class UserSegregationSettings {
public:
    bool Enabled() const { return _enabled; }

    const std::string& MinMission() const { return _minMission; }

    Game::UserTierCalculator UserTierCalculator() const { return _userTierCalculator; }

    const std::vector<RavikTierRecord>& RavikTiers() const { return _ravikTiers; }

    const std::vector<TolmerTierRecord>& TolmerTiers() const { return _tolmerTiers; }

    static constexpr auto Fields() {
        using Runtime::Field;
        using T = UserSegregationSettings;
        return std::tuple{Field("_enabled", &T::_enabled, kAuthored),
                          Field("_minMission", &T::_minMission, kAuthored),
                          Field("_userTierCalculator", &T::_userTierCalculator, kAuthored),
                          Field("_ravikTiers", &T::_ravikTiers, kAuthored),
                          Field("_tolmerTiers", &T::_tolmerTiers, kAuthored)};
    }

private:
    bool _enabled = false;
    std::string _minMission;
    Game::UserTierCalculator _userTierCalculator = Game::UserTierCalculator::Ravik;
    std::vector<RavikTierRecord> _ravikTiers;
    std::vector<TolmerTierRecord> _tolmerTiers;
};

}  // namespace Game
