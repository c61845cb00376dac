/*
 * Hands failed reward reports, message and error text unchanged, to the analytics helper.
 */
#include "bootstrap/island_reward_services.h"

#include "publisher/analytics/analytics_helper.h"

namespace Game {

void IslandRewardServices::TrackRewardError(const std::string& message, const std::string& error) {
    AnalyticsHelper::TrackRewardError(message, error);
}

}  // namespace Game
