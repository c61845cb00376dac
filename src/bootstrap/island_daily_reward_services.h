#pragma once

// The daily VIP rewards' popups: the handlers grant once the popup has closed. A new game's
// first rewards come without them.

#include "game/play/daily_reward_handlers.h"

namespace Game {

class IslandDailyRewardServices : public DailyRewardServices {
public:
    void ShowVipDailyRewardScreen(Closed closed) override;
    void ShowMinerVipDailyRewardScreen(const ResourceSet& reward, Closed closed) override;
};

}  // namespace Game
