#pragma once

// The reward cell of a pass track with one reward: one reward of one tier on one track (free,
// premium, super premium). A claim sets the state, then runs the owner's take-reward step, then
// raises RewardClaimed. Each pass screen derives a small kind that names its analytics event,
// its placement and its two alert keys.

#include <functional>
#include <string>

#include "missions/passes/pass_reward_cell.h"
#include "platform/runtime/event.h"
#include "resources/reward_settings.h"

namespace Game {

class PassScreenSlotButton : public PassRewardCell {
public:
    using TakeReward = std::function<void(PassScreenSlotButton&)>;

    static constexpr const char* SeasonRewardsKey = "season_rewards_key";

    struct Setup : Placement {
        // The tier's reward on this track, or none: the default reward is used then.
        const RewardSettings* reward = nullptr;
        RewardSettings defaultReward;
        TakeReward takeReward;
    };

    Runtime::Event<PassScreenSlotButton&> RewardClaimed;

    // The cell loads while the products area prepares its reward's view.
    void Initialize(Setup setup);

    const RewardSettings& Reward() const { return _reward; }

    // Gives the cell's reward with its placement and opens the loot screen of its kind: the
    // chest loot screen for a chest, the plain one otherwise.
    static void GetReward(PassScreenSlotButton& button);

protected:
    void OnClaimed() override;

private:
    RewardSettings _reward;
    TakeReward _takeReward;
};

}  // namespace Game
