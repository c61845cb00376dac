/*
 * Holds the authored data of user segregation as plain values: a switch, a mission, the choice of
 * scheme and one list of records for each scheme. Fields() ties each member to its key in the
 * data, and the getters give read-only access. Both lists can be filled at once;
 * UserTierCalculator() tells which scheme is chosen.
 */
#pragma once

// The payer tiers of user segregation: which scheme computes the tier and its records; the tier
// is the 1-based position of the first record the player matches (the service computes it).

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "extensions/scene/comparison_operator.h"
#include "platform/runtime/enum_traits.h"
#include "resources/authored_field_flags.h"

namespace Game {

// A new scheme also has to be added to the member list in the .cc file.
enum class UserTierCalculator : std::int32_t {
    Ravik = 0,
    Tolmer = 1,
};
RUNTIME_TYPE_NAME(UserTierCalculator, "Game.UserTierCalculator");
RUNTIME_ENUM_MEMBERS_ELSEWHERE(UserTierCalculator);

// A tier by the player's largest purchase and the whole days since the last purchase.
class RavikTierRecord {
public:
    Loomwork::ComparisonOperator MaxPurchaseOperator() const { return _maxPurchaseOperator; }

    int MaxPurchaseValue() const { return _maxPurchaseValue; }

    Loomwork::ComparisonOperator LastPurchaseTimeOperator() const {
        return _lastPurchaseTimeOperator;
    }

    int LastPurchaseTimeValue() const { return _lastPurchaseTimeValue; }

    template <class Self = RavikTierRecord>
    static constexpr auto Fields() {
        using Runtime::Field;
        // The quoted names are the keys in the data, so renaming a member must not change its
        // string unless the data changes too.
        return std::tuple{
            Field("_maxPurchaseOperator", &Self::_maxPurchaseOperator, kAuthored),
            Field("_maxPurchaseValue", &Self::_maxPurchaseValue, kAuthored),
            Field("_lastPurchaseTimeOperator", &Self::_lastPurchaseTimeOperator, kAuthored),
            Field("_lastPurchaseTimeValue", &Self::_lastPurchaseTimeValue, kAuthored)};
    }

private:
    // Left unauthored, both conditions are an Equal against 0.
    Loomwork::ComparisonOperator _maxPurchaseOperator = Loomwork::ComparisonOperator::Equal;
    int _maxPurchaseValue = 0;
    Loomwork::ComparisonOperator _lastPurchaseTimeOperator = Loomwork::ComparisonOperator::Equal;
    int _lastPurchaseTimeValue = 0;
};

// A tier by the money spent.
struct TolmerTierRecord {
    int _minMoneySpent = 0;
    int _maxMoneySpent = 0;

    template <class Self = TolmerTierRecord>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_minMoneySpent", &Self::_minMoneySpent, kAuthored),
                          Field("_maxMoneySpent", &Self::_maxMoneySpent, kAuthored)};
    }
};

class UserSegregationSettings {
public:
    bool Enabled() const { return _enabled; }

    const std::string& MinMission() const { return _minMission; }

    // The return type needs Game:: because inside the class the plain name means this method.
    Game::UserTierCalculator UserTierCalculator() const { return _userTierCalculator; }

    // Order matters: a record inserted at the front turns tier 1 into tier 2 and shifts all that
    // follow.
    const std::vector<RavikTierRecord>& RavikTiers() const { return _ravikTiers; }

    const std::vector<TolmerTierRecord>& TolmerTiers() const { return _tolmerTiers; }

    template <class Self = UserSegregationSettings>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_enabled", &Self::_enabled, kAuthored),
                          Field("_minMission", &Self::_minMission, kAuthored),
                          Field("_userTierCalculator", &Self::_userTierCalculator, kAuthored),
                          Field("_ravikTiers", &Self::_ravikTiers, kAuthored),
                          Field("_tolmerTiers", &Self::_tolmerTiers, kAuthored)};
    }

private:
    // Segregation is off unless the data turns it on.
    bool _enabled = false;
    std::string _minMission;
    Game::UserTierCalculator _userTierCalculator = Game::UserTierCalculator::Ravik;
    std::vector<RavikTierRecord> _ravikTiers;
    std::vector<TolmerTierRecord> _tolmerTiers;
};

}  // namespace Game
