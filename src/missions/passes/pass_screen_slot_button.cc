#include "missions/passes/pass_screen_slot_button.h"

#include <utility>

#include "missions/passes/pass_screen_services.h"

namespace Game {

void PassScreenSlotButton::Initialize(Setup setup) {
    _reward = setup.reward != nullptr ? *setup.reward : setup.defaultReward;
    _takeReward = std::move(setup.takeReward);
    InitializeCell(setup, {PassScreenServices::Current().GetRewardView(_reward)});
}

void PassScreenSlotButton::OnClaimed() {
    if (_takeReward) {
        _takeReward(*this);
    }
    RewardClaimed.Raise(*this);
}

void PassScreenSlotButton::GetReward(PassScreenSlotButton& button) {
    PassScreenServices& services = PassScreenServices::Current();
    const RewardSettings& reward = button.Reward();
    services.GiveReward(reward, button.ResourceReceivedPlacement());
    if (reward.RewardType() == RewardType::Chest) {
        services.ShowChestLootScreen(reward.Id(), SeasonRewardsKey, {});
    } else {
        services.ShowLootScreen(reward, SeasonRewardsKey);
    }
}

}  // namespace Game
