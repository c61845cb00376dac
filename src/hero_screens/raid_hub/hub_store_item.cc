/*
 * Runs one product card of a store: it draws the product, reacts to purchases and swaps the card
 * to another product. Init ties the card to a settings index and a save record, and the other
 * methods look the product up again by that index. A purchase arrives as an event from the price
 * button, passes through OnPurchased, which adds the goods and raises the record's count, and ends
 * in Bought. UpdateProduct then collapses the card, calls Init for the replacement while nothing
 * is visible, and expands it. Parts may be missing, so drawing code tests them before use.
 */
#include "hero_screens/raid_hub/hub_store_item.h"

#include <algorithm>
#include <utility>

#include "extensions/core/engine_classes_extensions.h"
#include "hud/resource_button_module.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/sprite.h"
#include "platform/engine/tween/transform_tweens.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/layout_group.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/date_time.h"
#include "platform/runtime/enum_traits.h"
#include "publisher/analytics/analytics_helper.h"
#include "resources/resource_price.h"
#include "save/arena_hub_area.h"
#include "save/current_save.h"
#include "save/player_storage.h"
#include "save/resource_storage_area.h"
#include "save/time_limited_purchase_data.h"
#include "settings/game_settings.h"
#include "settings/inventory_settings.h"
#include "settings/sprite_reference.h"
#include "ui/widgets/localization/localized_rich_text_ui_module.h"
#include "ui/widgets/localization/localized_text_module.h"
#include "ui/widgets/timer_view.h"
#include "ui/widgets/tween_timer_controller.h"

namespace Game {

namespace {

// Returns null for an index outside the list or before the settings are ready, so callers must
// test the result. With three products, 0 to 2 give a product while -1 and 3 give null. The
// negative test has to come first, because the cast below would turn -1 into a huge unsigned
// number.
const GameSettings::TimeLimitedResourceStoreData* HubStoreProduct(int idx) {
    if (!GameSettings::IsReady() || idx < 0) {
        return nullptr;
    }
    const auto& products = GameSettings::Get().ArenaHubStoreData();
    return static_cast<std::size_t>(idx) < products.size() ? &products[idx] : nullptr;
}

// A part that was not set is skipped, so callers can pass optional parts without testing them.
void ShowHubStorePart(const auto& part, bool shown) {
    if (part) {
        part->SceneObject()->SetActive(shown);
    }
}

}  // namespace

// Has to run before Awake and OnEnable, which attach the timer view and subscribe to the price
// button just once per wake or enable; parts set later would miss both.
void HubStoreItem::SetParts(Parts parts) {
    _rootGroup = std::move(parts.rootGroup);
    _productIcon = std::move(parts.productIcon);
    _productText = std::move(parts.productText);
    _productAmount = std::move(parts.productAmount);
    _limitsTextBlock = std::move(parts.limitsTextBlock);
    _availabilityText = std::move(parts.availabilityText);
    _timerView = std::move(parts.timerView);
    _timerSeparator = std::move(parts.timerSeparator);
    _limitText = std::move(parts.limitText);
    _buyButton = std::move(parts.buyButton);
    _priceButton = std::move(parts.priceButton);
}

void HubStoreItem::Awake() {
    _timer = std::make_shared<Loomwork::Timer::TweenTimerController>();
    if (_timerView) {
        _timerView->Attach(_timer);
    }
}

// The handlers capture the bare card pointer, so their subscriptions last no longer than the
// enabled state: OnDisable drops them, and enabling the card again makes new ones.
void HubStoreItem::OnEnable() {
    if (_priceButton) {
        _purchased = _priceButton->SuccessPurchase.Subscribe([this] { OnPurchased(); });
        _short = _priceButton->NotEnough.Subscribe(
            [this](ResourceType, int) { NotEnoughResources.Raise(*this); });
    }
    if (_timer) {
        _timerEnded = _timer->Ended().Subscribe([this] { TimerEnded.Raise(*this); });
    }
}

void HubStoreItem::OnDisable() {
    _purchased.Reset();
    _short.Reset();
    _timerEnded.Reset();
}

void HubStoreItem::OnDestroy() {
    if (_limitText) {
        Engine::Tweens::KillTarget(&_limitText->Transform());
    }
    // AnimateOut and AnimateIn tag their tweens with this one id, so a single call ends whichever
    // of them is running.
    Engine::Tweens::Kill(_tweenId);
    if (_timer) {
        _timer->Dispose();
    }
}

// Runs again on the same card at a swap, so it must overwrite or hide whatever the previous
// product left behind. The placement is taken by value because UpdateProduct passes the card's own
// _placement back in.
void HubStoreItem::Init(int idx, TimeLimitedPurchaseData& save, std::string placement) {
    // The index and record are stored first because RedrawLimits and PeriodEnd below read them
    // from the fields.
    _productIdx = idx;
    _savesData = &save;
    _placement = std::move(placement);
    const auto* product = HubStoreProduct(idx);
    if (_priceButton) {
        _priceButton->Initialize(product ? product->Price().Type() : ResourceType::None,
                                 product ? product->Price().Amount() : 0, _placement);
    }
    const ResourceType sold = product ? product->ResourceType() : ResourceType::None;
    // The price button is named after the goods, so that a tap says which card it buys.
    if (_priceButton && _priceButton->Button()) {
        _priceButton->Button()->SceneObject()->SetName("Buy"
                                                       + std::string(Runtime::EnumName(sold)));
    }
    if (_productIcon) {
        const SpriteReference* icon = GameSettings::Get().GetResourceIcon(sold);
        _productIcon->SetSprite(icon != nullptr ? Engine::Ref<Engine::Sprite>(icon->Asset())
                                                : nullptr);
    }
    if (_productText) {
        const std::string* key = GameSettings::Get().GetResourceNameKey(sold);
        _productText->SetKey(key != nullptr ? *key : std::string());
    }
    const int amount = product ? product->ResourceAmount() : 0;
    // A single item shows no amount: 5 gives "x5", while the "x1" written below stays hidden.
    ShowHubStorePart(_productAmount, amount > 1);
    if (_productAmount) {
        _productAmount->SetText("x" + std::to_string(amount));
    }
    RedrawLimits();
    const std::optional<std::int64_t> end = PeriodEnd();
    ShowHubStorePart(_timerView, end.has_value());
    ShowHubStorePart(_timerSeparator, end.has_value());
    if (end) {
        _timer->Start(Runtime::FromUnixTimeSeconds(*end));
    } else if (_timer) {
        // After a swap from a timed product to an unlimited one, the old countdown would otherwise
        // keep running and could still raise TimerEnded.
        _timer->Stop(true);
    }
    if (_availabilityText) {
        _availabilityText->SetKey(end ? AvailableForKey : AvailableKey);
    }
    if (_limitsTextBlock) {
        // The layout is rebuilt one frame later, once the texts and visibility set above are in
        // place. The card may be gone by then, hence the reference that is tested again inside the
        // callback.
        Tarn::Extensions::EngineClassesExtensions::DelayedFrames(
            *this,
            [self = Engine::Ref<HubStoreItem>::From(this)] {
                if (self && self->_limitsTextBlock) {
                    Engine::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(
                        *self->_limitsTextBlock);
                }
            },
            1);
    }
}

std::optional<std::int64_t> HubStoreItem::PeriodEnd() const {
    const auto* product = HubStoreProduct(_productIdx);
    if (!product || !_savesData || product->Period() == TimePeriod::Unlimited) {
        return std::nullopt;
    }
    // The start is widened before the addition, so the sum cannot wrap at 32 bits. A start of 1000
    // with a sell time of 86400 gives 87400.
    return static_cast<std::int64_t>(_savesData->PeriodStartTime()) + product->GetSellTime();
}

// Compares with the raw limit, unlike RedrawLimits: a limit of 0 gives false even before the first
// purchase, although the button still accepts one.
bool HubStoreItem::IsAvailablePurchases() const {
    const auto* product = HubStoreProduct(_productIdx);
    return product && _savesData && _savesData->PurchaseCount() < product->MaxPurchaseLimit();
}

ResourceType HubStoreItem::PriceType() const {
    const auto* product = HubStoreProduct(_productIdx);
    return product ? product->Price().Type() : ResourceType::None;
}

int HubStoreItem::PriceAmount() const {
    const auto* product = HubStoreProduct(_productIdx);
    return product ? product->Price().Amount() : 0;
}

// A hidden label reads as empty, since RedrawLimits leaves the previous product's text in it when
// the new one has no limit.
std::string HubStoreItem::LimitText() const {
    return _limitText && _limitText->SceneObject()->ActiveSelf() ? _limitText->Text() : "";
}

std::string HubStoreItem::AmountText() const {
    return _productAmount && _productAmount->SceneObject()->ActiveSelf() ? _productAmount->Text()
                                                                         : "";
}

std::string HubStoreItem::AvailabilityKey() const {
    return _availabilityText ? _availabilityText->Key() : "";
}

// Needs both a visible view and a running timer, so a countdown that has stopped does not count as
// shown.
bool HubStoreItem::TimerShown() const {
    return _timerView && _timerView->SceneObject()->ActiveSelf() && _timer && _timer->IsRunning();
}

// Must run after each change of the record's count. With a limit of 3, a count of 2 shows "2/3"
// and keeps the button open, and a count of 3 closes it. With a limit of 0 the text is hidden and
// the button closes at a count of 1.
void HubStoreItem::RedrawLimits() {
    const auto* product = HubStoreProduct(_productIdx);
    const int limit = product ? product->MaxPurchaseLimit() : 0;
    const int count = _savesData ? _savesData->PurchaseCount() : 0;
    ShowHubStorePart(_limitText, limit >= 1);
    if (_limitText && limit >= 1) {
        _limitText->SetText(std::to_string(count) + "/" + std::to_string(limit));
    }
    // A sold-out product takes no more purchases (a limit below 1 allows one).
    const bool soldOut = count >= std::max(limit, 1);
    if (_priceButton && _priceButton->Button()) {
        _priceButton->Button()->SetInteractable(!soldOut);
    }
}

// The order matters: the goods are added, the purchase is counted, the card is redrawn from the
// new count, and listeners are told last. A Bought handler therefore already sees whether the
// product is sold out.
void HubStoreItem::OnPurchased() {
    const auto* product = HubStoreProduct(_productIdx);
    if (!product || !_savesData) {
        return;
    }
    AnalyticsHelper::SphereMarketBuy(_productIdx, product->ResourceAmount(),
                                     std::string(Runtime::EnumName(product->ResourceType())));
    if (auto save = CurrentSaveArea<ResourceStorageArea>()) {
        save->AddResource(std::string(PlayerStorage::kPlayerStorageId), product->ResourceType(),
                          product->ResourceAmount(), _placement, true);
    }
    _savesData->TrackNewPurchase();
    RedrawLimits();
    Bought.Raise(*this);
}

// Acts on the whole card's group and leaves the price button's own flag alone, so turning the card
// back on does not reopen a sold-out button.
void HubStoreItem::SetInteractable(bool interactable) {
    if (_rootGroup) {
        _rootGroup->SetInteractable(interactable);
    }
}

// Input stays off from here until AnimateIn finishes, so the card cannot be pressed in the middle
// of a swap. The callback runs when the height reaches 0, after SwapSeconds.
void HubStoreItem::AnimateOut(std::function<void()> then) {
    SetInteractable(false);
    Transform().SetLocalScale({1, 1, 1});
    Engine::Tween collapse =
        Engine::TransformTweens::Scale(Transform(), Engine::Vector3{1, 0, 1}, SwapSeconds);
    collapse.SetEase(Engine::Ease::InExpo);
    collapse.SetId(_tweenId);
    collapse.OnComplete(std::move(then));
}

void HubStoreItem::AnimateIn(float delay) {
    // Flattened at once, before the delay, so the card stays unseen while it waits to expand.
    Transform().SetLocalScale({1, 0, 1});
    Engine::Tween expand =
        Engine::TransformTweens::Scale(Transform(), Engine::Vector3{1, 1, 1}, SwapSeconds);
    expand.SetEase(Engine::Ease::OutExpo);
    expand.SetDelay(delay);
    expand.SetId(_tweenId);
    expand.OnComplete([self = Engine::Ref<HubStoreItem>::From(this)] {
        if (self) {
            self->SetInteractable(true);
        }
    });
}

void HubStoreItem::UpdateProduct(std::function<void()> swapped) {
    AnimateOut([self = Engine::Ref<HubStoreItem>::From(this), swapped = std::move(swapped)] {
        // If the card was destroyed during the collapse, neither the swap nor the caller's
        // callback runs.
        if (!self) {
            return;
        }
        auto hub = CurrentSaveArea<ArenaHubArea>();
        const std::optional<std::int32_t> next =
            hub ? hub->ReplaceHubStoreActiveIndex(self->_productIdx) : std::nullopt;
        // Without another product to offer the card keeps its own.
        if (TimeLimitedPurchaseData* record =
                next && hub ? hub->FindArenaHubStorePurchaseData(*next) : nullptr) {
            // Reached only with both a new index and its record; otherwise the card expands again
            // with the product it had.
            self->Init(*next, *record, self->_placement);
        }
        // Runs after Init and before the expansion, so the callback already reads the new
        // ProductIndex. It is called even when the product was kept.
        if (swapped) {
            swapped();
        }
        self->AnimateIn(0);
    });
}

RUNTIME_RECORD_CONVERSIONS(HubStoreItem)
ENGINE_COMPONENT_TYPE(HubStoreItem)

}  // namespace Game
