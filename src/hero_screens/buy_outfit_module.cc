#include "hero_screens/buy_outfit_module.h"

#include "buildings/buildings_services.h"
#include "hero_screens/hero_screens_component_types.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_references.h"
#include "platform/runtime/data_value.h"
#include "resources/reward_settings.h"
#include "resources/rewards.h"
#include "settings/character_outfit_item.h"
#include "store/purchases/iap_content.h"
#include "store/rewards/product_view.h"
#include "world/location.h"

namespace Game {

namespace {

// The hero the outfit is given at; none before a level stands.
Engine::Transform* HeroTransform() {
    if (!Location::IsReady()) {
        return nullptr;
    }
    const Engine::Ref<Engine::Behaviour>& hero = Location::Instance()->PlayerCharacter();
    return hero ? &hero->Transform() : nullptr;
}

}  // namespace

bool BuyOutfitModule::Init(const CharacterOutfitItem& item, const std::string& placement) {
    const ProductPaymentWay way = PaymentWayOf(item.Iap(), item.AvailableForVideo(), item.Price());
    if (way == ProductPaymentWay::None) {
        return false;
    }
    _product.emplace(item.ItemId(), ProductViewsHandler::Instance().GetProductView(
                                        RewardType::Outfit, item.ItemId()));
    InitWithProduct(placement);
    // The record kept with a store order, which a purchase completed only at the next start
    // gives: one equipment entry of the outfit's id.
    const EquipmentReward outfit(item.ItemId(), ItemRarity::Common, 1, false);
    const RewardIapContent content(Rewards::Construct().AddEquipments({&outfit, 1}).Create(),
                                   std::string());
    SetWay(way, item.Iap(), &content, AdsPlacement, item.Price());
    return true;
}

void BuyOutfitModule::CollectProduct(const ProductPayment& /*payment*/) {
    if (!_product) {
        return;
    }
    _product->Give(HeroTransform(), Placement(), true);
    BuildingsServices::Current().PlayResourceSpendFeedback(ResourceType::Money);
    ProductWasPurchased.Raise(*_product);
}

RUNTIME_RECORD_CONVERSIONS(BuyOutfitModule)

void RegisterBuyOutfitModuleComponentTypes() {
    Engine::ComponentTypes::Register<BuyOutfitModule>();
}

}  // namespace Game
