/*
 * Pure functions over plain numbers, with no shared state. ChargeForAcceptedHelp prices its
 * shortfall through HelpGemsPrice, and negative holdings count as 0 throughout the slider and the
 * charge.
 */
#include "clans/screens/resource_help_rules.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "clans/clans_analytics.h"

namespace Game::Clans {

HelpSliderSetup HelpSlider(int owned, int leftToFund, bool buyingAllowed) {
    owned = std::max(owned, 0);
    leftToFund = std::max(leftToFund, 0);
    const int max = buyingAllowed ? leftToFund : std::min(owned, leftToFund);
    if (max < 1) {
        return {0, 0, 0, false};
    }
    if (max == 1) {
        return {0, 1, 1, false};
    }
    // Owning 3 of 10 missing with buying on gives 1 to 10, starting at 3; owning none starts at
    // 10.
    return {1, max, owned > 0 ? std::min(max, owned) : max, true};
}

int HelpGemsPrice(int amount, int owned, float pricePerUnit) {
    // Written as a negated comparison so that a NaN price is caught as well.
    if (owned >= amount || !(pricePerUnit > 0) || !std::isfinite(pricePerUnit)) {
        return 0;
    }
    const double missing = static_cast<double>(amount) - std::max(owned, 0);
    // Three units at 0.5 cost 1.5, floored to 1, plus 1: 2 gems. Doubles keep the subtraction from
    // overflowing.
    const double price = std::floor(static_cast<double>(pricePerUnit) * missing) + 1;
    constexpr double kMost = std::numeric_limits<int>::max();
    // Compared before the cast, since converting an out-of-range double to int is undefined.
    return price >= kMost ? std::numeric_limits<int>::max() : static_cast<int>(price);
}

HelpCharge ChargeForAcceptedHelp(int accepted, int offered, int heldNow, float pricePerUnit) {
    // The upper bound is raised to 0 because std::clamp needs it no lower than the lower one.
    accepted = std::clamp(accepted, 0, std::max(offered, 0));
    const int held = std::max(heldNow, 0);
    return {std::min(accepted, held), HelpGemsPrice(accepted, held, pricePerUnit)};
}

HelpAttemptAction HelpAttemptActionOf(bool resourceSent, bool gemsSpent, int amountAvailable,
                                      int leftToFund) {
    const bool enough = amountAvailable >= leftToFund;
    if (resourceSent) {
        if (gemsSpent) {
            return HelpAttemptAction::LowResourcesPurchased;
        }
        return enough ? HelpAttemptAction::EnoughResourcesSent
                      : HelpAttemptAction::LowResourcesSent;
    }
    // Tested before `enough`, so owning nothing is reported as zero even when nothing is left to
    // fund.
    if (amountAvailable <= 0) {
        return HelpAttemptAction::ZeroResourcesIgnore;
    }
    return enough ? HelpAttemptAction::EnoughResourcesIgnore
                  : HelpAttemptAction::LowResourcesIgnore;
}

}  // namespace Game::Clans
