/*
 * Answers two questions of the local notifications from the current save: when background tool
 * mining started and whether the miner VIP is bought.
 */
#include "bootstrap/island_local_notifications_services.h"

#include "save/current_save.h"
#include "save/mine_and_free_paid_offers_area.h"
#include "store/vip/vip_purchase.h"

namespace Game {

std::optional<Runtime::DateTime>
IslandLocalNotificationsServices::StartBackgroundToolMiningTime() const {
    const auto save = CurrentSave();
    if (save == nullptr) {
        return std::nullopt;
    }
    const MineMiniGame::SharedContainer& shared =
        SaveArea<MineAndFreePaidOffersArea>(save)->MineSharedContainer();
    // The start time is read only when the record says it was started, so an unset time is not
    // reported.
    if (!shared.IsBackgroundToolMiningStarted()) {
        return std::nullopt;
    }
    return shared.StartBackgroundToolMiningTime();
}

bool IslandLocalNotificationsServices::IsMinerVip() const {
    return IsVipBought(VipKind::Miner);
}

}  // namespace Game
