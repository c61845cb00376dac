#include <cstdint>
#include <utility>

#include "bootstrap/island_daily_reward_services.h"
#include "bootstrap/island_session_screen_services.h"
#include "save/core_save_area.h"
#include "save/current_save.h"
#include "save/mine_and_free_paid_offers_area.h"
#include "store/popups/reward_popup_screens.h"

namespace Game {

namespace {

// The popup's close, whatever its result, tells the opener.
auto WhenClosed(DailyRewardServices::Closed closed) {
    return [closed = std::move(closed)](const auto&) {
        if (closed) {
            closed();
        }
    };
}

// A day stamp at or before the Unix epoch: the save never took that reward.
bool NeverTaken(std::int32_t stamp) {
    return stamp <= 0;
}

}  // namespace

// A new game's first rewards are granted without their popups, so that nothing covers the
// arrival on the island; every later day announces them.
void IslandDailyRewardServices::ShowVipDailyRewardScreen(Closed closed) {
    const auto core = CurrentSaveArea<CoreSaveArea>();
    if (!core || NeverTaken(core->LastDailyTicketsTimestamp())) {
        closed();
        return;
    }
    VipDailyRewardScreen::Show(WhenClosed(std::move(closed)));
}

void IslandDailyRewardServices::ShowMinerVipDailyRewardScreen(const ResourceSet& reward,
                                                              Closed closed) {
    const auto mine = CurrentSaveArea<MineAndFreePaidOffersArea>();
    if (!mine || NeverTaken(mine->LastMinerDailyRewardTimestamp())) {
        closed();
        return;
    }
    MinerVipDailyRewardScreen::Show(reward, WhenClosed(std::move(closed)));
}

void IslandSessionScreenServices::ShowOfferWallScreen(ResourceType resourceType, int amount,
                                                      Closed closed) {
    OfferWallRewardScreen::Show(
        OfferWallRewardScreen::Input{.OnClosed =
                                         [closed = std::move(closed)](ResourceType, int) {
                                             if (closed) {
                                                 closed();
                                             }
                                         },
                                     .RewardAmount = amount,
                                     .RewardResource = resourceType});
}

}  // namespace Game
