#pragma once

// Reward giving's reports in the island game: a product that failed to be given goes to the
// publisher's analytics as "rewards_error".

#include <string>

#include "store/rewards/reward_services.h"

namespace Game {

class IslandRewardServices final : public RewardServices {
public:
    void TrackRewardError(const std::string& message, const std::string& error) override;
};

}  // namespace Game
