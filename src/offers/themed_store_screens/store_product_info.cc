/*
 * Connects an info button to the store card above it and opens the screen that fits the product.
 * Awake subscribes to the button, and Start runs Initialize, which finds the card, subscribes to
 * its info request and decides whether the button shows. Both subscriptions lead to ShowInfo,
 * which reads the product from the card at that moment and picks a screen by chest behaviour first
 * and by the first reward's type second. OnDestroy ends both subscriptions.
 */
#include "offers/themed_store_screens/store_product_info.h"

#include <algorithm>
#include <memory>

#include "hero_screens/item_info_screen_opening.h"
#include "hud/resource_set_price.h"
#include "offers/themed_store/facade_store_service.h"
#include "offers/themed_store/facade_store_view_settings.h"
#include "offers/themed_store_screens/store_challenge_chest_info_screen.h"
#include "offers/themed_store_screens/store_chest_info_screen.h"
#include "offers/themed_store_screens/store_product_view.h"
#include "platform/engine/scene_references.h"
#include "resources/equipment_item.h"
#include "settings/game_settings.h"
#include "settings/inventory_settings.h"
#include "settings/reward_chests_settings.h"

namespace Game {

void StoreProductInfo::Awake() {
    if (_infoButton) {
        // A click that arrives before Initialize has found the card does nothing, since ShowInfo
        // returns while _card is unset.
        _click = _infoButton->OnClick.Subscribe([this] { ShowInfo(); });
    }
}

void StoreProductInfo::Start() {
    Initialize();
}

void StoreProductInfo::Initialize() {
    // The search starts at this object and climbs, so the nearest card wins. A card found by an
    // earlier call is kept.
    for (Engine::Transform* at = &Transform(); at != nullptr && !_card; at = at->Parent()) {
        _card = at->SceneObject()->GetComponent<StoreProductView>();
    }
    const StoreProduct* product = _card ? &_card->Product() : nullptr;
    // With no card, or a product without an id, the object hides itself and the card's request is
    // not subscribed to.
    if (product == nullptr || product->Id().empty()) {
        SceneObject()->SetActive(false);
        return;
    }
    if (_infoButton) {
        _infoButton->SceneObject()->SetName("Info_" + product->Id());
    }
    // Subscribed before visibility is decided and whatever the decision is, so the card can open
    // the info even where the button is hidden.
    _infoRequested = _card->InfoRequested.Subscribe([this] { ShowInfo(); });
    // An empty result leaves the active state exactly as it was.
    if (const std::optional<bool> visible = VisibilityFor(*product)) {
        SceneObject()->SetActive(*visible);
    }
}

std::optional<bool> StoreProductInfo::VisibilityFor(const StoreProduct& product) {
    const std::vector<RewardSettings>& rewards = product.Rewards();
    // A product without rewards counts as None: a chest then gives no decision, any other product
    // gives false.
    const RewardType first = rewards.empty() ? RewardType::None : rewards.front().RewardType();
    // Examples by first reward: a chest with an Outfit gives true and with a Resource no decision,
    // while a non-chest product with an Item gives true and with a Resource false.
    if (product.IsChestBehavior()) {
        return first != RewardType::None && first != RewardType::Resource
                   ? std::optional<bool>(true)
                   : std::nullopt;
    }
    return first == RewardType::Item || first == RewardType::Chest;
}

void StoreProductInfo::ShowInfo() {
    const StoreProduct* product = _card ? &_card->Product() : nullptr;
    if (product == nullptr || product->Rewards().empty()) {
        return;
    }
    const RewardSettings& reward = product->Rewards().front();
    // Tested before the reward's type, so a chest product whose first reward is an Item opens the
    // chest screen, not the item's info.
    if (product->IsChestBehavior()) {
        StoreChallengeChestInfoScreen::Parameters parameters;
        parameters.StoreId = _card->StoreId();
        parameters.Product = *product;
        // The callback holds the card instead of this button, because it runs later from the
        // screen. The card is tested again at that time, as it may be gone by then.
        parameters.PurchaseCallback = [card = _card] {
            if (card) {
                card->OnStoreProductInfoPurchase();
            }
        };
        // Colours and decor are optional: without the service or the store's view settings the
        // screen opens with the defaults of Parameters.
        if (const Engine::Ref<FacadeStoreService> service = FacadeStoreService::Instance()) {
            parameters.ColorSchemeData = service->GetColorSheme(_card->StoreId());
            if (const Engine::Ref<FacadeStoreViewSettings> look =
                    service->GetViewSettingsByStoreId(_card->StoreId())) {
                parameters.ChestInfoDecor = look->ViewSettings().chestInfoDecor;
                parameters.ChestInfoPurchaseButtonTemplate =
                    look->ViewSettings().chestInfoPurchaseButtonTemplate;
            }
        }
        StoreChallengeChestInfoScreen::Show(std::move(parameters));
        return;
    }
    if (reward.RewardType() == RewardType::Chest) {
        const Engine::Ref<FacadeStoreService> service = FacadeStoreService::Instance();
        // A missing service or record becomes default purchase data below, and an unknown chest id
        // becomes an empty optional, so the pop-up opens in either case.
        const StoreProductPurchaseData* record =
            service ? service->GetActiveProductData(_card->StoreId(), product->Id()) : nullptr;
        const RewardChest* chest = GameSettings::Get().RewardChests().GetChest(reward.Id());
        const Engine::Ref<FacadeStoreViewSettings> look =
            service ? service->GetViewSettingsByStoreId(_card->StoreId())
                    : Engine::Ref<FacadeStoreViewSettings>{};
        StoreChestInfoScreen::Show(
            {.Product = *product,
             .ProductPurchaseData = record != nullptr ? *record : StoreProductPurchaseData{},
             .RewardChest = chest != nullptr ? std::optional<RewardChest>(*chest) : std::nullopt,
             .PurchaseCallback =
                 [card = _card] {
                     if (card) {
                         card->OnStoreProductInfoPurchase();
                     }
                 },
             .ChestInfoDecor =
                 look ? look->ViewSettings().chestInfoDecor : Engine::Ref<Engine::SceneObject>{},
             .ColorSchemeData = service ? service->GetColorSheme(_card->StoreId()) : std::nullopt,
             .StorePriceViewColorScheme = look ? look->ViewSettings().storePriceViewColorScheme
                                               : StorePriceModuleViewSettings{}});
        return;
    }
    // The last case handled: any other first reward of a non-chest product, such as an Outfit,
    // opens nothing.
    if (reward.RewardType() == RewardType::Item) {
        // An id without a descriptor still opens the screen, with a value-initialized rarity.
        const auto* descriptor = GameSettings::Get().GetEquipmentDescriptor(reward.Id());
        auto item = std::make_shared<EquipmentItem>(
            reward.Id(), descriptor != nullptr ? descriptor->MinRarity() : ItemRarity{}, 1);
        item->SetIsNew(false);
        ShowItemInfoScreen(ItemInfoParameters{.EquipmentItem = std::move(item),
                                              .ActionKey = {},
                                              .UpgradeCostInfoEnabled = false,
                                              .ButtonsEnabled = false});
    }
}

// Both callbacks capture this object's raw pointer, so they must be gone before the object is.
void StoreProductInfo::OnDestroy() {
    _click.Reset();
    _infoRequested.Reset();
}

RUNTIME_RECORD_CONVERSIONS(StoreProductInfo)

}  // namespace Game
