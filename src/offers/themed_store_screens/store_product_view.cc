/*
 * Drives one product's card. Initialize stores the product and fills the name, prices, content and
 * chest parts, then UpdateProductState works out the lock, counter and purchased look from the
 * service's purchase record, which is looked up again whenever it is needed. A tap goes through
 * TryPurchase either to InfoRequested or to RequestPurchase, whose callback clears _purchasing and
 * raises the result events. SetButtonByLock ties the button to both states: it is live only while
 * the card is unlocked and no purchase is pending. ApplyLook paints labels that Initialize has
 * made, so it has to come after it.
 */
#include "offers/themed_store_screens/store_product_view.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "hud/resource_set_price.h"
#include "offers/themed_store/facade_store_service.h"
#include "offers/themed_store/facade_store_view_settings.h"
#include "offers/themed_store_screens/store_info_popup_parts.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/console.h"
#include "platform/runtime/format.h"
#include "save/facade_store_save_data.h"
#include "settings/game_events_settings.h"
#include "settings/game_settings.h"
#include "settings/reward_chests_settings.h"
#include "settings/sprite_reference.h"
#include "store/rewards/product.h"
#include "store/rewards/products_helper.h"
#include "ui/widgets/localization/localization_service.h"
#include "ui/widgets/localization/localized_text_module.h"

namespace Game {

namespace {

// How long a chest card's button rests after its tap opened the chest's info.
constexpr float kChestInfoTapRest = 0.1f;
// The decor's bottom offset above the taller price area of a chest card.
constexpr float kChestDecorMargin = 12;

// A product without any price text reads "nothing", so Shown never reports an empty price.
std::string StoreProductPrices(const StoreProduct& product) {
    const std::string text = StorePricesText(product.Prices());
    return text.empty() ? "nothing" : text;
}

// The counter's pattern with the purchases left; a translation that is no such pattern shows as
// it is.
std::string StoreProductCounterText(const std::string& pattern, int left) {
    try {
        // With the pattern "{0} left" and 2 purchases left this gives "2 left".
        return Runtime::Format(pattern, left);
    } catch (const Runtime::FormatException&) {
        Runtime::Console::LogWarning("The store card's counter text is not a pattern of one value: "
                                     + pattern);
        return pattern;
    }
}

}  // namespace

void StoreProductView::ChestBehaviorElements::ApplyStyle(const StoreProduct& product) const {
    if (!_root) {
        return;
    }
    // Set on both paths, so a card initialized again with a plain product hides the chest elements
    // of the one before.
    _root->SetActive(product.IsChestBehavior());
    if (product.IsChestBehavior() && _chestIcon) {
        const std::optional<SpriteReference> icon =
            GameSettings::Get().RewardChests().GetChestIcon(product.ChestId());
        // A chest without an icon in the settings clears the sprite, so no other chest's picture
        // stays behind.
        _chestIcon->SetSprite(icon ? Engine::Ref<Engine::Sprite>(icon->Asset())
                                   : Engine::Ref<Engine::Sprite>{});
    }
}

void StoreProductView::Awake() {
    if (_productButton) {
        // The handler captures a bare this; _click holds the subscription so that OnDestroy can
        // end it before the card goes.
        _click = _productButton->OnClick.Subscribe([this] { TryPurchase(); });
    }
}

void StoreProductView::Initialize(Parameters parameters) {
    _parameters = std::move(parameters);
    const StoreProduct& product = _parameters.product;
    if (_productButton) {
        _productButton->SceneObject()->SetName("Buy_" + product.Id());
    }
    if (_productName) {
        // A product without a name key uses its id as the key.
        _productName->SetKey(product.NameKey().empty() ? product.Id() : product.NameKey());
    }
    if (_productCounter) {
        _productCounter->SceneObject()->SetActive(product.Count() > 1);
    }
    if (_topBack) {
        _topBack->SetActive(product.StoreItemSizeInt().second > 1);
    }
    InitializePrices();
    // Emptied first because UpdateProductState pairs this list with Rewards() by index; entries
    // left from an earlier call would shift the pairs.
    _rewardProducts.clear();
    for (const RewardSettings& reward : product.Rewards()) {
        _rewardProducts.push_back(ProductsHelper::GetProduct(reward.RewardType(),
                                                             reward.ResourceType(), reward.Id(),
                                                             reward.Amount(), reward.Level()));
    }
    if (_content) {
        _content->Initialize(product, _rewardProducts, _parameters.productLayer);
    }
    // The reward colours come with the store's downloadable look; until then the defaults.
    if (_rewardsInfo) {
        _rewardsInfo->Initialize(product, _rewardProducts, GameEventProductColorSchemeData{});
    }
    _chestBehaviorElements.ApplyStyle(product);
    // Comes last: it writes into _rewardProducts by index and may mark the main product in
    // _content as purchased, so both must be filled by now.
    UpdateProductState();
}

void StoreProductView::InitializePrices() {
    const StoreProduct& product = _parameters.product;
    const float height =
        product.IsChestBehavior() ? _chestViewPriceContainerHeight : _priceContainerNormalHeight;
    if (_priceContainer) {
        _priceContainer->SetSizeWithCurrentAnchors(Engine::UI::RectTransform::Axis::Vertical,
                                                   height);
    }
    if (product.IsChestBehavior() && _decorRoot) {
        const Engine::Vector2 offset = _decorRoot->OffsetMin();
        // Only the bottom offset moves, by the extra height of the chest price area plus the
        // margin. With the default heights that is 200 - 105 + 12 = 107. A plain product leaves
        // the decor where the scene put it.
        _decorRoot->SetOffsetMin({offset.x, _chestViewPriceContainerHeight
                                                - _priceContainerNormalHeight + kChestDecorMargin});
    }
    if (_pricesRoot) {
        AddStorePriceLabels(_priceItemTemplate, *_pricesRoot, product.Prices());
    }
}

// Null when there is no service or it returns no active record for this store and product, so
// every caller tests the result. The card keeps no copy of the pointer and asks again each time.
const StoreProductPurchaseData* StoreProductView::PurchaseData() const {
    const Engine::Ref<FacadeStoreService> service = FacadeStoreService::Instance();
    return service ? service->GetActiveProductData(_parameters.storeId, _parameters.product.Id())
                   : nullptr;
}

bool StoreProductView::IsLocked() const {
    const StoreProductPurchaseData* data = PurchaseData();
    // No record counts as locked, so a card whose product is not active cannot be bought. With a
    // Count() of 3 the card locks at the third purchase, and a Count() of 0 is locked from the
    // start.
    return data == nullptr || data->PurchasesCount >= _parameters.product.Count();
}

void StoreProductView::SetButtonByLock() {
    if (_productButton) {
        // The one rule for the button. The end of the chest tap's rest and the service's answer
        // both come here instead of simply enabling it, so neither can wake a locked or busy card.
        _productButton->SetInteractable(!IsLocked() && !_purchasing);
    }
}

// Needs Initialize to have run. It reads the record anew, so it can be called after any purchase
// to bring the card up to date.
void StoreProductView::UpdateProductState() {
    const bool locked = IsLocked();
    SetButtonByLock();
    if (_lockState) {
        _lockState->SceneObject()->SetActive(locked);
    }
    if (_bottomBack) {
        _bottomBack->SetActive(!locked);
    }
    const StoreProductPurchaseData* data = PurchaseData();
    // Without a record nothing counts as bought, and the floor of 0 covers a record above the
    // limit: Count() 3 with 1 purchase leaves 2, with 5 purchases it leaves 0 and not -2.
    const int left =
        std::max(_parameters.product.Count() - (data != nullptr ? data->PurchasesCount : 0), 0);
    _left = left;
    for (std::size_t index = 0; index < _parameters.product.Rewards().size(); ++index) {
        const RewardSettings& reward = _parameters.product.Rewards()[index];
        if (reward.RewardType() == RewardType::Chest
            || reward.RewardType() == RewardType::TierChest) {
            // Chest rewards are built anew on every update, with amount and level 0, and take the
            // place of the entry made in Initialize. The next purchase hands these new objects to
            // the service.
            _rewardProducts[index] = ProductsHelper::GetProduct(
                reward.RewardType(), ResourceType::None, reward.Id(), 0, 0);
        }
    }
    if (_parameters.product.IsChestBehavior() && data != nullptr && data->IsMainPurchased) {
        ApplyPurchasedLook();
    }
    if (_productCounter) {
        // The number is captured by value, so the label goes on showing it until the next
        // UpdateProductState installs a new formatter.
        _productCounter->SetFormatter(Loomwork::Localization::MakeTextFormatter(
            [left](const Runtime::CulturePtr&, const std::string& text) {
                return StoreProductCounterText(text, left);
            }));
    }
}

void StoreProductView::ApplyPurchasedLook() {
    const StoreProductPurchaseData* data = PurchaseData();
    if (_content) {
        // The content gets the colour of the card's bottom back along with the purchased flag;
        // white stands in where there is no back or it carries no image.
        const auto back = _bottomBack ? _bottomBack->GetComponent<Engine::UI::Image>()
                                      : Engine::Ref<Engine::UI::Image>{};
        _content->SetMainProductPurchased(data != nullptr && data->IsMainPurchased,
                                          back ? back->Color() : Engine::Color::White());
    }
}

void StoreProductView::TryPurchase() {
    // Checked here as well as on the button, because this method is public and can be called
    // without a tap.
    if (IsLocked() || _purchasing) {
        return;
    }
    const StoreProduct& product = _parameters.product;
    // Only the first reward decides, and only the type Chest: a TierChest in front, or a chest in
    // second place, is bought directly.
    if (!product.Rewards().empty() && product.Rewards().front().RewardType() == RewardType::Chest) {
        if (_productButton) {
            _productButton->SetInteractable(false);
        }
        InfoRequested.Raise();
        // An earlier rest is ended first; otherwise its callback could wake the button before this
        // one is over.
        _reenable.Kill();
        // Unscaled time lets the rest run out even while the game's time scale is 0.
        _reenable = Engine::Tweens::Sequence()
                        .AppendInterval(kChestInfoTapRest)
                        .OnComplete([this] { SetButtonByLock(); })
                        .SetTimeMode(Engine::TimeMode::Unscaled);
    } else {
        RequestPurchase();
    }
    // An answer that came during the call is already in the record, so the purchased look shows
    // without waiting for UpdateProductState.
    ApplyPurchasedLook();
}

// Same guards as TryPurchase but without the chest branch, so a purchase confirmed in the info
// cannot open the info again.
void StoreProductView::OnStoreProductInfoPurchase() {
    if (!IsLocked() && !_purchasing) {
        RequestPurchase();
        ApplyPurchasedLook();
    }
}

void StoreProductView::RequestPurchase() {
    const Engine::Ref<FacadeStoreService> service = FacadeStoreService::Instance();
    if (!service) {
        return;
    }
    const StoreProduct& product = _parameters.product;
    // Only a chest-behaviour product passes its chest, as one piece; for others the pointer is
    // null.
    std::shared_ptr<IProduct> chest =
        product.IsChestBehavior() ? ProductsHelper::GetProduct(
            RewardType::Chest, ResourceType::None, product.ChestId(), 1, 0)
                                  : nullptr;
    // Set before the service is called. If the service answers within the call, the callback's
    // false must be the last value written, or the card would stay busy for good.
    _purchasing = true;
    SetButtonByLock();
    // The answer may arrive after the card is gone, so the callback holds a Ref that it can test
    // and not a bare this.
    const auto self = Engine::Ref<StoreProductView>::From(this);
    service->TryPurchaseProduct(
        _parameters.storeId, product, _rewardProducts, nullptr, std::move(chest), kPlacement,
        [self](bool isSuccess, NotEnoughBehaviour behaviour) {
            if (!self) {
                return;
            }
            // Cleared before the events, so a handler that asks for another purchase is not turned
            // away by the guards.
            self->_purchasing = false;
            if (!isSuccess) {
                self->NotEnoughResourcesProductPurchase.Raise(*self, behaviour);
            }
            // Refreshes the button alone; the counter and the lock overlay wait for
            // UpdateProductState. PurchaseEnded follows on success and failure alike, after the
            // not-enough event.
            self->SetButtonByLock();
            self->PurchaseEnded.Raise(*self);
        });
}

StoreProductCardShown StoreProductView::Shown() const {
    std::string counter;
    if (_productCounter && _productCounter->SceneObject()->ActiveSelf()) {
        // Built from the label's key and _left, the number stored by the last UpdateProductState,
        // while the lock below is worked out at the time of the call.
        counter = StoreProductCounterText(
            Loomwork::Localization::LocalizationService::Instance().GetLocalizedString(
                _productCounter->Key()),
            _left);
    }
    return {_parameters.product.Id(),
            std::move(counter),
            StoreProductPrices(_parameters.product),
            IsLocked(),
            _parameters.productLayer,
            _content ? _content->Shown() : StoreProductContentShown{},
            _rewardsInfo ? _rewardsInfo->Details() : std::vector<std::string>{}};
}

void StoreProductView::ApplyLook(const FacadeStoreViewSettings& look) {
    if (_productCounter) {
        if (const auto text = _productCounter->SceneObject()->GetComponent<Engine::UI::UIText>()) {
            text->SetColor(look.ViewSettings().storeProductCounterColor);
        }
    }
    const StoreProduct& product = _parameters.product;
    // A look without an icon for this chest keeps the one that ApplyStyle took from the settings.
    if (const Engine::Ref<Engine::Sprite> icon = product.IsChestBehavior()
                                                     ? look.ChestIcon(product.ChestId())
                                                     : Engine::Ref<Engine::Sprite>();
        icon && _chestBehaviorElements._chestIcon) {
        _chestBehaviorElements._chestIcon->SetSprite(icon);
    }
    if (_pricesRoot) {
        ColorStorePriceLabels(*_pricesRoot, look.ViewSettings().storePriceViewColorScheme);
    }
    // The look's overlay stands where the card's own stood, once, and shows as that did.
    if (const Engine::Ref<Engine::UI::RectTransform>& decor =
            look.ViewSettings().productLockStateDecor;
        decor && _lockState && !_lockDecorApplied) {
        // From here _lockState is the copy, so later updates switch the new overlay. The flag lets
        // a second look recolour the card without replacing the overlay again.
        _lockState = CopyInPlaceOf(*_lockState, *decor).As<Engine::UI::RectTransform>();
        if (_lockState) {
            _lockState->SceneObject()->SetActive(IsLocked());
        }
        _lockDecorApplied = true;
    }
}

StoreProductLookShown StoreProductView::LookShown() const {
    StoreProductLookShown shown{_parameters.product.Id(), std::nullopt, {}, {}, {}};
    if (_productCounter && _productCounter->SceneObject()->ActiveSelf()) {
        if (const auto text = _productCounter->SceneObject()->GetComponent<Engine::UI::UIText>()) {
            shown.counterColor = text->Color();
        }
    }
    // The icon is named only while the chest root is active, so a plain product reports none even
    // if its image holds a sprite.
    if (_chestBehaviorElements._root && _chestBehaviorElements._root->ActiveSelf()
        && _chestBehaviorElements._chestIcon && _chestBehaviorElements._chestIcon->Sprite()) {
        shown.chestIcon = _chestBehaviorElements._chestIcon->Sprite()->Name();
    }
    if (_pricesRoot) {
        shown.priceColors = StorePriceLabelColors(*_pricesRoot);
    }
    if (_lockDecorApplied && _lockState) {
        shown.lockDecor = _lockState->SceneObject()->Name();
    }
    return shown;
}

void StoreProductView::OnDestroy() {
    // The pending rest would call back into this card, so it is ended before the rest is taken
    // down.
    _reenable.Kill();
    _click.Reset();
    NotEnoughResourcesProductPurchase.Clear();
    InfoRequested.Clear();
    PurchaseEnded.Clear();
}

RUNTIME_RECORD_CONVERSIONS(StoreProductView::ChestBehaviorElements)
RUNTIME_RECORD_CONVERSIONS(StoreProductView)

}  // namespace Game
