/*
 * Fills and opens the info pop-up of a store product whose first reward is a chest. Loading keeps
 * the parameters, fills whichever parts the scene has, presents the screen, and last raises the
 * same report as the challenge chest's pop-up, so listeners hear of both through one event. The
 * report reads what the filling step left behind, so it must come after it.
 */
#include "offers/themed_store_screens/store_chest_info_screen.h"

#include <algorithm>
#include <utility>

#include "hud/resource_set_price.h"
#include "offers/themed_store_screens/store_challenge_chest_info_screen.h"
#include "offers/themed_store_screens/store_info_popup_parts.h"
#include "platform/engine/scene_references.h"
#include "store/rewards/product.h"
#include "store/rewards/products_helper.h"
#include "ui/widgets/localization/localization_service.h"

namespace Game {

namespace {

// The chest the product's first reward is; empty for any other first reward.
const std::string& PicturedChest(const StoreProduct& product) {
    // Static because the function returns a reference, which a local string would not outlive.
    static const std::string none;
    return !product.Rewards().empty() && product.Rewards().front().RewardType() == RewardType::Chest
               ? product.Rewards().front().Id()
               : none;
}

}  // namespace

void StoreChestInfoScreen::OnLoaded(const Parameters& parameters) {
    _parameters = parameters;
    SetUpElements();
    Present();
    UIScreen::OnLoaded(parameters);
    Report();
}

void StoreChestInfoScreen::SetUpElements() {
    const StoreProduct& product = _parameters.Product;
    ApplyStoreScreenColors(*SceneObject(), _parameters.ColorSchemeData);
    _decor = CopyStoreScreenDecor(_parameters.ChestInfoDecor, _backTransform);
    if (_chestName) {
        _chestName->SetText(
            Loomwork::Localization::LocalizationService::Instance().GetLocalizedString(
                product.NameKey()));
    }
    if (_chestPicture) {
        _chestPicture->SetSprite(ProductsHelper::GetProductIcon(ProductsHelper::GetProduct(
            RewardType::Chest, ResourceType::None, PicturedChest(product), 1, 0)));
    }
    // A count below 1 is taken as 1, and the result never drops under 0: a count of 3 with 1
    // purchase leaves 2, a count of 0 with 2 purchases leaves 0.
    _left =
        std::max(std::max(product.Count(), 1) - _parameters.ProductPurchaseData.PurchasesCount, 0);
    if (_counter) {
        _counter->SetText(FormatStoreInfoText(_counterKey, std::to_string(_left)));
    }
    // The labels are added first, since the colours are put on the labels found under the root.
    if (_priceItemsRoot) {
        AddStorePriceLabels(_priceItemTemplate, *_priceItemsRoot, product.Prices());
        ColorStorePriceLabels(*_priceItemsRoot, _parameters.StorePriceViewColorScheme);
    }
}

void StoreChestInfoScreen::Report() const {
    StoreChestInfoShown shown;
    shown.productId = _parameters.Product.Id();
    shown.nameKey = _parameters.Product.NameKey();
    shown.left = _left;
    shown.prices = StorePricesText(_parameters.Product.Prices());
    shown.chestId = PicturedChest(_parameters.Product);
    // Without a price root the colours stay empty.
    if (_priceItemsRoot) {
        shown.priceColors = StorePriceLabelColors(*_priceItemsRoot);
    }
    shown.elementColors = StoreScreenElementColors(*SceneObject());
    shown.decor = StoreScreenDecorName(_decor);
    StoreChestInfosShown().Raise(shown);
}

RUNTIME_RECORD_CONVERSIONS(StoreChestInfoScreen)

}  // namespace Game
