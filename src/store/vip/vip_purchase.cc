/*
 * Decides from the save whether a VIP kind is bought, and completes paid VIP orders. GiveVipOrder
 * finds the kind by product id and passes the order to GiveVipPurchase, which journals it, marks
 * the default VIP and then acknowledges it.
 */
#include "store/vip/vip_purchase.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "player/player_bag.h"
#include "save/current_save.h"
#include "save/purchases_area.h"
#include "save/store_area.h"
#include "settings/game_settings.h"
#include "store/purchases/offers_purchases.h"
#include "store/purchases/purchase_service.h"

namespace Game {

namespace {

const std::vector<std::string>& VipProducts(VipKind kind) {
    return kind == VipKind::Miner ? GameSettings::Get().MineMinigameVipIaps()
                                  : GameSettings::Get().DefaultVipIaps();
}

}  // namespace

bool IsVipBought(VipKind kind) {
    const std::shared_ptr<PurchasesArea> purchases = CurrentSaveArea<PurchasesArea>();
    return purchases != nullptr && purchases->HasSuccessfulIAPs(VipProducts(kind));
}

void GiveVipPurchase(const PurchaseResult& result, VipKind kind) {
    const std::shared_ptr<PurchasesArea> purchases = CurrentSaveArea<PurchasesArea>();
    if (!purchases) {
        return;
    }
    OffersPurchases::AddPurchase(result.ProductId());
    if (kind == VipKind::Default) {
        if (const std::shared_ptr<StoreArea> store = CurrentSaveArea<StoreArea>()) {
            store->MarkVipAsBought();
        }
    }
    // The purchase counts, and the VIP with it, as the order is acknowledged.
    result.Acknowledge();
    // Raised last, so listeners that recount the bag find the VIP already marked and the order
    // acknowledged.
    if (kind == VipKind::Default) {
        // The VIP's backpack space counts from now.
        PlayerBag::Updated().Raise();
    }
}

bool GiveVipOrder(const PurchaseResult& result) {
    // Default comes first, so a product listed under both kinds would be given as the default VIP.
    for (const VipKind kind : {VipKind::Default, VipKind::Miner}) {
        // The two iterators can be compared because VipProducts returns a reference to one list;
        // returning a copy would break this.
        if (std::ranges::find(VipProducts(kind), result.ProductId()) != VipProducts(kind).end()) {
            GiveVipPurchase(result, kind);
            return true;
        }
    }
    return false;
}

}  // namespace Game
