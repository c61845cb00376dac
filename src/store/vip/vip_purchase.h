#pragma once

// The VIP status and its purchase. The store sells VIP as the settings' VIP products (the
// default ones, and the mine's for the miner VIP); the player holds a status once the save has
// counted a completed purchase of one of its products, and keeps it from then on. A paid VIP
// order is journalled and acknowledged, which counts it; the default VIP also gives its backpack
// space.
//
//     if (result.IsPaid()) { GiveVipPurchase(result, VipKind::Default); }

namespace Game {

class PurchaseResult;

enum class VipKind {
    Default,
    Miner,
};

// Whether the save counts a purchase of one of the kind's products; false without a save.
[[nodiscard]] bool IsVipBought(VipKind kind);

// A paid order of one of the kind's products: journalled and acknowledged (which counts it in
// the save); the default VIP is marked bought in the save, whose backpack space the bag takes at
// once. Nothing without a save.
void GiveVipPurchase(const PurchaseResult& result, VipKind kind);

// The store's giver of orders sold without a content record, for the VIP products: a paid VIP
// order the game never completed is given at the next start, or at once when its store closed
// during the purchase. False for any other product.
[[nodiscard]] bool GiveVipOrder(const PurchaseResult& result);

}  // namespace Game
