/*
 * Fills a store card from a product and carries its taps through to a purchase. Initialization
 * copies the product, builds one reward object per reward setting and paints the card, then
 * derives the lock, button and counter from the purchase record held by the events controller. A
 * tap either buys at once or opens a chest screen that receives a self-contained purchase
 * callback. The controller is held weakly, so purchase and info taps do nothing once it is gone.
 * The card keeps no purchase count of its own: its state has to be updated again after the record
 * changes.
 */
#include "events_ui/game_event_store_product.h"

#include <algorithm>
#include <string>
#include <utility>

#include "events/game_events_controller.h"
#include "events_ui/game_event_chest_info_screen.h"
#include "events_ui/game_event_resource_counters.h"
#include "events_ui/game_event_store_product_rewards_info.h"
#include "extensions/core/engine_classes_extensions.h"
#include "hud/ui_animation_extensions.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/sprite.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/format.h"
#include "platform/runtime/saturating_math.h"
#include "save/game_events_data.h"
#include "settings/game_event_settings.h"
#include "settings/game_events_settings.h"
#include "settings/game_settings.h"
#include "store/rewards/products.h"
#include "store/rewards/products_helper.h"
#include "ui/widgets/localization/localization_service.h"
#include "ui/widgets/loom_button.h"

namespace Game {
namespace {

// Tier chests count here, whereas the tap and info paths below look for a plain chest alone.
bool IsStoreChestReward(RewardType type) {
    return type == RewardType::Chest || type == RewardType::TierChest;
}

}  // namespace

// Starting with an empty product keeps the pointer non-null, so the accessor and the copy in
// Initialize can dereference it without a check.
GameEventStoreProduct::GameEventStoreProduct() : _product(std::make_unique<GameEventProduct>()) {}

// Defined here, where the product type is complete, because the header only declares it and the
// owning pointer needs the full type to delete it.
GameEventStoreProduct::~GameEventStoreProduct() = default;

// The order matters: the helpers read the stored product rather than the argument, the content
// needs the reward objects, and the final state update needs both those and the controller. Price
// labels and reward objects are cleared first, so a repeated call does not pile them up.
void GameEventStoreProduct::Initialize(const GameEventProduct& product,
                                       GameEventsController& controller,
                                       const GameEventStoreGridPlace& place) {
    *_product = product;
    _place = place;
    // The controller must be owned by a shared pointer; otherwise this stays empty and the card
    // acts as if there were no controller.
    _gameEventsController = controller.weak_from_this();
    const auto& strings = Loomwork::Localization::LocalizationService::Instance();
    if (_productName) {
        _productName->SetText(strings.GetLocalizedString(product.NameKey()));
    }
    if (_productCounter) {
        _productCounter->SceneObject()->SetActive(product.Count() > 1);
    }
    // A card one grid cell high has no top band; one of two or more shows it.
    Tarn::Extensions::EngineClassesExtensions::SetActiveIfPresent(_topBack, place.size.y > 1);
    InitializePrices();
    // Exactly one object per reward, in the same order, because UpdateProductState pairs the two
    // lists by index.
    _rewardProducts.clear();
    for (const RewardSettings& reward : product.Rewards()) {
        _rewardProducts.push_back(ProductsHelper::GetProduct(reward));
    }
    InitializeContent();
    // Null when the table has no such scheme; the rewards panel then gets a default scheme.
    const GameEventProductColorSchemeData* colors =
        GameSettings::Get().GameEventsSettings().ViewSettings().ProductColorDataByScheme(
            product.ColorScheme());
    if (_rewardsInfo) {
        _rewardsInfo->Initialize(product.IsChestBehavior(), product.Rewards(), _rewardProducts,
                                 colors != nullptr ? *colors : GameEventProductColorSchemeData{});
    }
    InitializeInfoButton();
    // A scheme missing from the table keeps the template's own colours: its zero defaults would
    // leave the card's back and name invisible.
    if (colors != nullptr) {
        ApplyColorScheme(*colors);
    }
    if (_productButton) {
        _tap = _productButton->OnClick.Subscribe([this] { TryPurchase(); });
    }
    UpdateProductState();
}

// Sets the height of the price area, 200 for a chest product and 105 for others with the width
// untouched, then replaces the old labels. Without a template the card ends up with no labels.
void GameEventStoreProduct::InitializePrices() {
    if (_priceContainer) {
        _priceContainer->SetSizeDelta({_priceContainer->SizeDelta().x,
                                       _product->IsChestBehavior() ? kChestPriceContainerHeight
                                                                   : kPriceContainerNormalHeight});
    }
    for (const Engine::Ref<GameEventResourceCounter>& price : _prices) {
        Engine::Object::Destroy(price->SceneObject().Get());
    }
    _prices.clear();
    if (!_priceItemTemplate) {
        return;
    }
    for (const ResourcePrice& price : _product->Prices()) {
        Engine::Ref<GameEventResourceCounter> label =
            Tarn::Extensions::EngineClassesExtensions::Instantiate(
                *_priceItemTemplate, _pricesRoot ? &_pricesRoot->Transform() : nullptr);
        // A copy starts in its template's active state, so one made from a hidden template would
        // stay hidden without this.
        label->SceneObject()->SetActive(true);
        label->Configure(price.Type(), price.Amount(), false, {});
        _prices.push_back(label);
    }
}

// The first reward's icon; a plain resource shows its amount under it.
void GameEventStoreProduct::InitializeContent() {
    // A product without rewards gives a null pointer here; the cast below then yields null as well
    // and the amount is hidden.
    const std::shared_ptr<IProduct> first =
        _rewardProducts.empty() ? nullptr : _rewardProducts.front();
    if (_contentIcon) {
        _contentIcon->SetSprite(ProductsHelper::GetProductIcon(first));
        const float scale = _product->IsChestBehavior() ? 2.5f : 1.0f;
        _contentIcon->Transform().SetLocalScale(Engine::Vector3::One() * scale);
    }
    const auto* resource = dynamic_cast<const ResourceProduct*>(first.get());
    if (_contentAmount) {
        _contentAmount->SceneObject()->SetActive(resource != nullptr);
        if (resource != nullptr) {
            // An amount of 20 reads "x20".
            _contentAmount->SetText("x" + std::to_string(resource->Amount()));
        }
    }
}

void GameEventStoreProduct::ApplyColorScheme(const GameEventProductColorSchemeData& colors) {
    // Bands are scene objects rather than images, so their image is looked up; a missing band or
    // one without an image is skipped.
    const auto paint = [](const Engine::Ref<Engine::SceneObject>& band,
                          const Engine::Color& color) {
        if (const auto image = band ? band->GetComponent<Engine::UI::Image>() : nullptr) {
            image->SetColor(color);
        }
    };
    // The list holds pointers to the card's image references, which avoids copying them, and each
    // is tested because a card may lack some of these parts.
    for (const auto& [graphic, color] :
         {std::pair{&_outline, colors._outlineColor}, std::pair{&_side, colors._sideColor},
          std::pair{&_back, colors._backColor}, std::pair{&_shine, colors._shineColor},
          std::pair{&_lightSpotelement, colors._lightSpotColor}}) {
        if (*graphic) {
            (*graphic)->SetColor(color);
        }
    }
    paint(_bottomBack, colors._bottomColor);
    paint(_topBack, colors._topColor);
    if (_productName) {
        _productName->SetColor(colors._nameColor);
    }
}

// A missing controller or purchase record counts as nothing bought, so the full count remains.
// With a count of 3, one purchase leaves 2, while five recorded purchases give 0 rather than -2.
int GameEventStoreProduct::RemainingCount() const {
    const auto controller = _gameEventsController.lock();
    const GameEventProductData* data =
        controller ? controller->GetActiveEventProductData(_product->Id()) : nullptr;
    // A negative record is read as 0, so it cannot raise the remaining count above the product's
    // own.
    const int made = data != nullptr ? std::max(0, data->PurchasesCount) : 0;
    return std::max(0, Runtime::SafeMinus(_product->Count(), made));
}

// A product whose count is 0 is therefore locked from the start, without any purchase.
bool GameEventStoreProduct::IsLocked() const {
    return RemainingCount() == 0;
}

// Sold out, the lock replaces the bottom band and the button stops responding. An empty counter
// key leaves the counter's text as it was.
void GameEventStoreProduct::UpdateProductState() {
    const bool locked = IsLocked();
    if (_productButton) {
        _productButton->SetInteractable(!locked);
    }
    Tarn::Extensions::EngineClassesExtensions::SetActiveIfPresent(_bottomBack, !locked);
    Tarn::Extensions::EngineClassesExtensions::SetActiveIfPresent(_lockState, locked);
    if (_productCounter && !_productCounterKey.empty()) {
        _productCounter->SetText(
            Loomwork::Localization::LocalizationService::Instance().GetLocalizedString(
                _productCounterKey, Runtime::FormatArg::From(RemainingCount())));
    }
    // A chest's content is rolled anew for every purchase.
    for (std::size_t index = 0; index < _rewardProducts.size(); ++index) {
        const RewardSettings& reward = _product->Rewards()[index];
        if (IsStoreChestReward(reward.RewardType())) {
            // Puts a new object into the list and leaves the old one unmodified, so a purchase
            // callback created earlier still holds the chest it was given.
            _rewardProducts[index] = ProductsHelper::GetProduct(
                reward.RewardType(), ResourceType::None, reward.Id(), 0, 0);
        }
    }
}

// The lock is tested again because the record may have changed since the button was last updated.
// The button then goes off before anything is bought, so a quick second tap cannot buy twice.
void GameEventStoreProduct::TryPurchase() {
    if (IsLocked()) {
        return;
    }
    const auto controller = _gameEventsController.lock();
    if (controller == nullptr) {
        return;
    }
    if (_productButton) {
        _productButton->SetInteractable(false);
    }
    // Tested before any chest behaviour, unlike in ShowInfo: a chest-like product whose first
    // reward is a chest opens the chest info screen from here but the challenge one from its info
    // button. Nothing is bought on this branch until that screen calls back.
    if (!_product->Rewards().empty()
        && _product->Rewards().front().RewardType() == RewardType::Chest) {
        OpenChestInfo(*controller);
    } else {
        (void)controller->TryPurchaseProduct(*_product, _rewardProducts, RevealedChest());
    }
    // Stopping the pending timer leaves one at most, so an earlier tap's timer cannot switch the
    // button back on too soon. The wait starts whether or not the purchase went through.
    StopRoutine(_reenable);
    _reenable = StartRoutine(ReenableButton());
}

// A chest product's purchase may yield its chest instead of the main reward: each purchase gets a
// chest of its own, whose content is drawn as it is made.
std::shared_ptr<IProduct> GameEventStoreProduct::RevealedChest() const {
    // Null tells the controller and the info screens that this purchase has no chest to yield.
    if (!_product->IsChestBehavior()) {
        return nullptr;
    }
    return ProductsHelper::GetProduct(RewardType::Chest, ResourceType::None, _product->ChestId(), 1,
                                      0);
}

// A product that behaves as a chest keeps the template's button unless its first reward is a
// plain resource; another product shows it only for an item or a chest first.
void GameEventStoreProduct::InitializeInfoButton() {
    if (!_infoButton) {
        return;
    }
    // The product's id tells the info buttons of different cards apart in the scene: id "a1" gives
    // "StoreCardInfo_a1".
    _infoButton->SceneObject()->SetName("StoreCardInfo_" + _product->Id());
    // A product without rewards counts as None, which hides the button on an ordinary card and
    // leaves it as it is on a chest-like one.
    const RewardType first =
        _product->Rewards().empty() ? RewardType::None : _product->Rewards().front().RewardType();
    if (!_product->IsChestBehavior()) {
        _infoButton->SceneObject()->SetActive(first == RewardType::Item
                                              || first == RewardType::Chest);
    } else if (first != RewardType::Resource && first != RewardType::None) {
        _infoButton->SceneObject()->SetActive(true);
    }
    _infoTap = _infoButton->OnClick.Subscribe([this] { ShowInfo(); });
}

void GameEventStoreProduct::ShowInfo() {
    const auto controller = _gameEventsController.lock();
    if (controller == nullptr || _product->Rewards().empty()) {
        return;
    }
    // Chest behaviour takes precedence over the first reward's type, so a product that matches
    // both gets the challenge screen.
    if (_product->IsChestBehavior()) {
        OpenChallengeChestInfo(*controller);
    } else if (_product->Rewards().front().RewardType() == RewardType::Chest) {
        OpenChestInfo(*controller);
    }
}

// The screens' purchase goes on here, with the chest the purchase may yield.
std::function<void()>
GameEventStoreProduct::PurchaseCallback(GameEventsController& controller,
                                        std::shared_ptr<IProduct> chest) const {
    // Captures copies and a weak controller but never the card, so the callback still works after
    // the card is destroyed or filled with another product. The reward list is a snapshot too:
    // what gets bought is what the card held when the screen opened, even if its chests are rolled
    // again meanwhile.
    return [weak = controller.weak_from_this(),
            product = std::make_shared<const GameEventProduct>(*_product),
            rewards = _rewardProducts, chest = std::move(chest)] {
        if (const auto events = weak.lock()) {
            (void)events->TryPurchaseProduct(*product, rewards, chest);
        }
    };
}

// A chest is described before it is bought.
void GameEventStoreProduct::OpenChestInfo(GameEventsController& controller) {
    // There may be no record before the first purchase, and the screen is then told 0.
    const GameEventProductData* data = controller.GetActiveEventProductData(_product->Id());
    GameEventChestInfoScreen::Show(
        {.Product = std::make_shared<const GameEventProduct>(*_product),
         .PurchasesCount = data != nullptr ? data->PurchasesCount : 0,
         .PurchaseCallback = PurchaseCallback(controller, RevealedChest())});
}

// The chest listed is the one this purchase may yield.
void GameEventStoreProduct::OpenChallengeChestInfo(GameEventsController& controller) {
    const GameEventProductData* data = controller.GetActiveEventProductData(_product->Id());
    // Made once and used for both the listing and the callback; a second call would draw different
    // content, and the player would buy another chest than the one described.
    const std::shared_ptr<IProduct> chest = RevealedChest();
    GameEventChallengeChestInfoScreen::Show(
        {.Product = std::make_shared<const GameEventProduct>(*_product),
         .PurchasesCount = data != nullptr ? data->PurchasesCount : 0,
         .IsMainPurchased = data != nullptr && data->IsMainPurchased,
         .TierChestProduct = std::dynamic_pointer_cast<const ChestProduct>(chest),
         .PurchaseCallback = PurchaseCallback(controller, chest)});
}

// Waits a tenth of a second in real time, then reads the lock anew, so a purchase recorded
// meanwhile that used up the last one leaves the button off.
Engine::Routine GameEventStoreProduct::ReenableButton() {
    co_yield Engine::WaitForSecondsRealtime{kReenableSeconds};
    if (_productButton) {
        _productButton->SetInteractable(!IsLocked());
    }
}

// Sets the state the appearance starts from, transparent and shrunk to nothing in width and
// height. Call it before Show, or the card is visible until its delay has passed.
void GameEventStoreProduct::PrepareBeforeShow() {
    if (_canvasGroup) {
        _canvasGroup->SetAlpha(0);
        _canvasGroup->Transform().SetLocalScale({0, 0, 1});
    }
}

// The delay is passed by reference and advanced for the next card: starting at 0 with a step of
// 0.05, three cards begin at 0, 0.05 and 0.1 s. It advances even for a card without a canvas
// group, so the rhythm of the rest stays the same.
void GameEventStoreProduct::Show(float& delay, float step) {
    if (_canvasGroup) {
        UIAnimationExtensions::ShowCanvasGroup(*_canvasGroup, delay);
    }
    delay += step;
}

// The tap handler captures the card, and the appearance tweens run on its canvas group, so both
// are ended before these objects go away.
void GameEventStoreProduct::OnDestroy() {
    _tap.Reset();
    if (_canvasGroup) {
        Engine::Tweens::Kill(_canvasGroup.Get());
    }
}

RUNTIME_RECORD_CONVERSIONS(GameEventStoreProduct)
ENGINE_COMPONENT_TYPE(GameEventStoreProduct)

}  // namespace Game
