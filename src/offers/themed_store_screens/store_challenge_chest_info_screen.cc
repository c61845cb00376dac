/*
 * Fills the popup that tells what a chest product holds, how many purchases are left and what it
 * costs. OnLoaded stores the parameters first because the later steps read them from the member.
 * SetUpElements then fills the widgets and gathers the tiles, the number left and the purchased
 * flag, and UpdateItemInfo decides whether the equipment summary is visible. Report comes last and
 * raises that gathered state as one event.
 */
#include "offers/themed_store_screens/store_challenge_chest_info_screen.h"

#include <algorithm>
#include <utility>

#include "extensions/core/engine_classes_extensions.h"
#include "offers/themed_store/facade_store_service.h"
#include "offers/themed_store_screens/store_info_popup_parts.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/ui/layout_element.h"
#include "platform/runtime/console.h"
#include "save/facade_store_save_data.h"
#include "settings/game_settings.h"
#include "settings/reward_chests_settings.h"
#include "store/rewards/product.h"
#include "store/rewards/products.h"
#include "store/rewards/products_helper.h"
#include "ui/widgets/localization/localization_service.h"

namespace Game {

namespace {

// The values are compared as a whole in AddTile: 5 leaves the amount text empty, 7 writes one
// number and 519 a range.
constexpr int kChestTileIcon = 5;
constexpr int kChestTileAmount = 7;
constexpr int kChestTileRange = 519;

}  // namespace

Runtime::Event<const StoreChestInfoShown&>& StoreChestInfosShown() {
    // Created on the first call and shared by all callers from then on.
    static Runtime::Event<const StoreChestInfoShown&> event;
    return event;
}

// Starts from a tile that shows the icon only and keeps the given amount as a fallback. A chest
// range of 3 to 8 gives amount 8 and the text "3-8", a range of 5 to 5 just "5".
StoreChestInfoTile StoreChallengeChestInfoScreen::ResourceTile(ResourceType type, int amount,
                                                               const std::string& chestId) {
    StoreChestInfoTile tile{type, kChestTileIcon, amount, 0, 0};
    if (chestId.empty()) {
        return tile;
    }
    const ChestResourceRange range = ProductsHelper::GetChestMinMaxResource(chestId, type);
    // A maximum below 1 means the chest has no usable range for this resource, and the tile stays
    // an icon.
    if (range.max >= 1) {
        tile.amount = range.max;
        tile.minAmount = range.min;
        tile.maxAmount = range.max;
        tile.viewElements = range.min == range.max ? kChestTileAmount : kChestTileRange;
    }
    return tile;
}

void StoreChallengeChestInfoScreen::OnLoaded(const Parameters& parameters) {
    _parameters = parameters;
    SetUpElements();
    UpdateItemInfo();
    Present();
    UIScreen::OnLoaded(parameters);
    Report();
}

void StoreChallengeChestInfoScreen::SetUpElements() {
    const StoreProduct& product = _parameters.Product;
    // Runs before the decor and the store's button are put in, so it meets the popup without them.
    ApplyStoreScreenColors(*SceneObject(), _parameters.ColorSchemeData);
    _decor = CopyStoreScreenDecor(_parameters.ChestInfoDecor, _backTransform);
    _replacedPurchaseButton = ReplacePurchaseButton(_parameters.ChestInfoPurchaseButtonTemplate);
    if (!_replacedPurchaseButton.empty()) {
        // The prices stand in the store's button.
        const auto texts =
            _purchaseButton->SceneObject()->GetComponentsInChildren<Engine::UI::UIText>();
        // After a replacement the first text under the button takes the prices. With no text there
        // the label is null and the price step below is skipped.
        _purchasePrices = texts.empty() ? nullptr : texts.front();
    }
    Loomwork::Localization::ILocalizationService& texts =
        Loomwork::Localization::LocalizationService::Instance();
    if (_chestName) {
        _chestName->SetText(texts.GetLocalizedString(product.NameKey()));
    }
    if (_chestDescription) {
        _chestDescription->SetText(
            FormatStoreInfoText(_chestDescriptionKey, texts.GetLocalizedString(product.NameKey())));
    }

    // The main reward's icon; the 3D looks come with the store's downloadable look.
    if (!product.Rewards().empty() && _mainReward2DIcon) {
        const RewardSettings& main = product.Rewards().front();
        _mainReward2DIcon->SetSprite(ProductsHelper::GetProductIcon(ProductsHelper::GetProduct(
            main.RewardType(), main.ResourceType(), main.Id(), main.Amount(), main.Level())));
    }
    if (_preview2DRoot) {
        _preview2DRoot->SetActive(true);
    }
    // Without a service or a saved record the product counts as not purchased, and the full number
    // is left.
    const Engine::Ref<FacadeStoreService> service = FacadeStoreService::Instance();
    const StoreProductPurchaseData* record =
        service ? service->GetActiveProductData(_parameters.StoreId, product.Id()) : nullptr;
    _mainPurchased = record != nullptr && record->IsMainPurchased;
    if (_purchasedLabel) {
        _purchasedLabel->SetActive(_mainPurchased);
    }
    if (_mainPurchased && _mainReward2DIcon) {
        _mainReward2DIcon->SetColor(_mainReward2DIcon->Color().WithAlpha(kPurchasedPreviewAlpha));
    }

    // The contents: the fake previews instead of what the chest holds, when the product has some.
    _tiles.clear();
    if (!product.FakeRewardPreviews().empty()) {
        for (ResourceType type : product.FakeRewardPreviews()) {
            // Previews are not filtered, so a type listed twice gets two tiles. The 1 stays only
            // when the chest gives no range.
            AddTile(ResourceTile(type, 1, product.ChestId()));
        }
    } else if (const RewardChest* chest =
                   GameSettings::Get().RewardChests().GetChest(product.ChestId())) {
        // Collects each resource once, in the order first met: slots with Gold, Wood and Gold give
        // two tiles, Gold and Wood.
        std::vector<ResourceType> held;
        for (const RewardChest::Slot& slot : chest->Slots()) {
            for (const RewardChest::SlotElement& element : slot.Elements()) {
                if (std::ranges::find(held, element.Resource()) == held.end()) {
                    held.push_back(element.Resource());
                }
            }
        }
        for (ResourceType type : held) {
            AddTile(ResourceTile(type, 0, product.ChestId()));
        }
    } else {
        // The popup still opens without tiles; the counter and the prices below are filled as
        // usual.
        Runtime::Console::LogError("The themed store's product \"" + product.Id()
                                   + "\" names no chest of the settings: \"" + product.ChestId()
                                   + "\".");
    }

    // A count below 1 is taken as 1, and the rest never falls below 0: a count of 3 with 2
    // purchases leaves 1, a count of 0 with 1 purchase leaves 0.
    const int limit = std::max(product.Count(), 1);
    _left = std::max(limit - (record != nullptr ? record->PurchasesCount : 0), 0);
    if (_counter) {
        _counter->SetText(FormatStoreInfoText(_counterKey, std::to_string(_left)));
    }
    if (_purchasePrices) {
        std::string prices;
        for (const ResourcePrice& price : product.Prices()) {
            // Amounts alone, parted by spaces: prices of 10 and 5 read "10 5", and a negative
            // amount reads 0.
            prices += (prices.empty() ? "" : " ") + std::to_string(std::max(price.Amount(), 0));
        }
        _purchasePrices->SetText(prices);
    }
}

void StoreChallengeChestInfoScreen::AddTile(const StoreChestInfoTile& tile) {
    // Recorded before the widgets are checked, so the report lists the tile even when there is
    // nothing to draw it with.
    _tiles.push_back(tile);
    if (!_rewardItemTemplate || !_rewardsRoot) {
        return;
    }
    const Engine::Ref<Engine::SceneObject> object =
        Tarn::Extensions::EngineClassesExtensions::Instantiate(*_rewardItemTemplate,
                                                               &_rewardsRoot->Transform());
    // The copy is switched on explicitly, so the template itself may be kept inactive.
    object->SetActive(true);
    if (const auto layout = object->GetComponent<Engine::UI::LayoutElement>()) {
        layout->SetPreferredWidth(kTileSize);
        layout->SetPreferredHeight(kTileSize);
    }
    // The tile's parts are its children "Icon" and "Amount".
    Engine::Transform* iconPart = object->Transform().Find("Icon");
    // Either child may be missing from a template; that part is then left out.
    Engine::Transform* amountPart = object->Transform().Find("Amount");
    if (const auto icon = iconPart ? iconPart->SceneObject()->GetComponent<Engine::UI::Image>()
                                   : Engine::Ref<Engine::UI::Image>{}) {
        icon->SetSprite(ProductsHelper::GetProductIcon(
            ProductsHelper::GetProduct(RewardType::Resource, tile.resource, "", tile.amount, 0)));
    }
    if (const auto amount = amountPart
                                ? amountPart->SceneObject()->GetComponent<Engine::UI::UIText>()
                                : Engine::Ref<Engine::UI::UIText>{}) {
        amount->SetText(tile.viewElements == kChestTileRange
                            ? std::to_string(tile.minAmount) + "-" + std::to_string(tile.maxAmount)
                        : tile.viewElements == kChestTileAmount ? std::to_string(tile.amount)
                                                                : "");
    }
}

void StoreChallengeChestInfoScreen::UpdateItemInfo() {
    if (!_itemInfoSummary) {
        return;
    }
    // Hidden first, so that the early return and a reward that is not equipment both leave it
    // hidden.
    _itemInfoSummary->SceneObject()->SetActive(false);
    if (_parameters.Product.Rewards().empty()) {
        return;
    }
    // Only the first reward is looked at. The cast gives null for other kinds of product.
    const auto item = std::dynamic_pointer_cast<const EquipmentProduct>(
        ProductsHelper::GetProduct(_parameters.Product.Rewards().front()));
    if (item) {
        _itemInfoSummary->Init(item);
        _itemInfoSummary->SceneObject()->SetActive(true);
    }
}

void StoreChallengeChestInfoScreen::Report() const {
    StoreChestInfoShown shown;
    shown.storeId = _parameters.StoreId;
    shown.productId = _parameters.Product.Id();
    shown.nameKey = _parameters.Product.NameKey();
    shown.left = _left;
    shown.prices = StorePricesText(_parameters.Product.Prices());
    shown.tiles = _tiles;
    shown.mainPurchased = _mainPurchased;
    if (_parameters.ColorSchemeData) {
        shown.elementColors = StoreScreenElementColors(*SceneObject());
    }
    shown.decor = StoreScreenDecorName(_decor);
    shown.purchaseButton = _replacedPurchaseButton;
    // The summary is passed on only while it is visible, which is why UpdateItemInfo has to run
    // before.
    if (_itemInfoSummary && _itemInfoSummary->SceneObject()->ActiveSelf()) {
        shown.itemSummary = _itemInfoSummary;
    }
    // The record is a local passed by reference, so a listener that needs it later must copy it.
    StoreChestInfosShown().Raise(shown);
}

RUNTIME_RECORD_CONVERSIONS(StoreChallengeChestInfoScreen)

}  // namespace Game
