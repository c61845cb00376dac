/*
 * Sells one backpack through the shared purchase widget. Init picks the way to pay from the
 * descriptor, binds the product and sets up the widget; after a payment CollectProduct gives the
 * product, reports it and raises ProductWasPurchased. Init has to succeed first, because _product
 * is what CollectProduct hands out.
 */
#include "hero_screens/backpacks/buy_backpack_module.h"

#include "buildings/buildings_services.h"
#include "hero_screens/backpacks/backpack_screens_component_types.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_references.h"
#include "platform/runtime/data_value.h"
#include "player/equipment/equipment_services.h"
#include "resources/reward_settings.h"
#include "settings/game_settings_fwd.h"
#include "store/rewards/product_view.h"

namespace Game {

BackpackPaymentWay
BuyBackpackModule::PaymentWayOf(const SettingsRecords::BackpackDescriptor& backpack) {
    // The purchase flag outranks the rest: a backpack with a price still yields None when it is
    // not available for purchase.
    return backpack.IsAvailableForPurchase()
               ? Game::PaymentWayOf(backpack.Iap(), backpack.AvailableForVideo(), backpack.Price())
               : BackpackPaymentWay::None;
}

bool BuyBackpackModule::Init(const SettingsRecords::BackpackDescriptor& backpack,
                             const std::string& placement) {
    // Decided before anything is changed, so a refused backpack leaves an earlier binding in
    // place.
    const BackpackPaymentWay way = PaymentWayOf(backpack);
    if (way == BackpackPaymentWay::None) {
        return false;
    }
    _product.emplace(
        backpack.Id(), backpack.CapacityBonus(),
        ProductViewsHandler::Instance().GetProductView(RewardType::Bag, backpack.Id()));
    InitWithProduct(placement);
    SetWay(way, backpack.Iap(), nullptr, AdsPlacement, backpack.Price());
    return true;
}

void BuyBackpackModule::CollectProduct(const ProductPayment& payment) {
    // Without a bound product there is nothing to give, report or raise.
    if (!_product) {
        return;
    }
    _product->Give(nullptr, Placement(), true);
    EquipmentServices::Current().TrackBackpackPurchase(
        _product->Amount(), _product->Id(), payment.iap, payment.rewardedVideo,
        payment.resource.Type(), payment.resource.Value());
    BuildingsServices::Current().PlayResourceSpendFeedback(ResourceType::Money);
    // Raised last, so listeners that close the screen run after the backpack is given and the
    // purchase is reported.
    ProductWasPurchased.Raise(*_product);
}

RUNTIME_RECORD_CONVERSIONS(BuyBackpackModule)

void RegisterBuyBackpackModuleComponentTypes() {
    Engine::ComponentTypes::Register<BuyBackpackModule>();
}

}  // namespace Game
