/*
 * Fills a bundle card from its settings and turns a tap into a purchase. Initialize builds the
 * reward items, connects the buttons and ends in UpdateState, which derives what is visible from
 * the purchase record. A tap is passed to the active inner button; the ad module later raises its
 * completion event, and the handler reports it and hands the items to the controller. The
 * controller is held weakly, so it is locked before each use. Nothing here listens for purchases,
 * so UpdateState must be called again after one.
 */
#include "events_ui/game_event_store_bundle.h"

#include <algorithm>
#include <utility>

#include "events/game_events_controller.h"
#include "events_ui/product_view_item.h"
#include "extensions/core/engine_classes_extensions.h"
#include "game/clock/time_manager.h"
#include "hud/ticket_rewarded_video_button_module.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/transform.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/format.h"
#include "platform/runtime/saturating_math.h"
#include "publisher/analytics/analytics_helper.h"
#include "save/game_events_data.h"
#include "settings/game_event_settings.h"
#include "store/rewards/product.h"
#include "store/rewards/products_helper.h"
#include "ui/widgets/localization/localization_service.h"
#include "ui/widgets/loom_button.h"
#include "ui/widgets/rewarded_video_button_module.h"

namespace Game {
namespace {

// The rewards a bundle card lists: outfits, backpacks and resources; anything else is not shown
// nor granted by the card.
bool IsBundleCardReward(const RewardSettings& reward) {
    switch (reward.RewardType()) {
    case RewardType::Outfit:
    case RewardType::Bag:
        return true;
    case RewardType::Resource:
        // A resource reward without a type has nothing to show, so it is dropped like an unlisted
        // kind.
        return reward.ResourceType() != ResourceType::None;
    default:
        return false;
    }
}

}  // namespace

// Default settings exist from the start, so BundleSettings and IsUsedUp can be called before
// Initialize.
GameEventStoreBundle::GameEventStoreBundle()
    : _settings(std::make_unique<GameEventBundleSettings>()) {}

// Defined here because the header only declares the settings type, and unique_ptr needs the full
// type to delete it.
GameEventStoreBundle::~GameEventStoreBundle() = default;

void GameEventStoreBundle::Initialize(const GameEventBundleSettings& settings,
                                      GameEventsController& controller) {
    *_settings = settings;
    // The controller must be owned by a shared_ptr; otherwise this pointer stays empty and a
    // limited bundle counts as used up.
    _gameEventsController = controller.weak_from_this();
    for (const RewardSettings& reward : settings._rewards) {
        if (IsBundleCardReward(reward)) {
            AddItem(ProductsHelper::GetProduct(reward));
        }
    }
    _ticketAdUsed.Reset();
    if (settings._availableForVideo && _adButton) {
        _adButton->Initialize(kAdPlacement, kTicketPlacement);
        _ticketAdUsed = _adButton->TicketAdUseCompleted.Subscribe(
            [this](bool usedTicket, bool success) { OnTicketAdUsed(usedTicket, success); });
    }
    // The badge is switched before UpdateState runs, because ShowAdButton moves it only while it
    // is active.
    Tarn::Extensions::EngineClassesExtensions::SetActiveIfPresent(_discountBadge,
                                                                  settings._isDiscountAvailable);
    if (_discountValue && settings._isDiscountAvailable) {
        _discountValue->SetText(
            Loomwork::Localization::LocalizationService::Instance().GetLocalizedString(
                _discountKey, Runtime::FormatArg::From(settings._discountValue)));
    }
    if (_button) {
        _button->SceneObject()->SetName("OfferBundle_" + settings._id);
        _tap = _button->OnClick.Subscribe([this] { PressVisibleButton(); });
    }
    UpdateState();
}

// A product is kept even when there is no template to show it, so what is granted does not depend
// on the views. The two lists can therefore differ in length.
void GameEventStoreBundle::AddItem(std::shared_ptr<IProduct> product) {
    if (product == nullptr) {
        return;
    }
    if (_rewardTemplate) {
        Engine::Ref<ProductViewItem> view = Tarn::Extensions::EngineClassesExtensions::Instantiate(
            *_rewardTemplate, _rewardsRoot ? &_rewardsRoot->Transform() : nullptr);
        view->SceneObject()->SetActive(true);
        view->Init(product, ProductViewItem::ProductViewState::Common);
        _itemViews.push_back(view);
    }
    _items.push_back(std::move(product));
}

// A negative limit means unlimited, and a limit of 0 is used up at once. With a limit of 3, two
// purchases leave the bundle open and the third uses it up. A missing controller or record counts
// as used up, so the button is hidden when the count is unknown.
bool GameEventStoreBundle::IsUsedUp() const {
    if (_settings->_purchasesCount < 0) {
        return false;
    }
    const auto controller = _gameEventsController.lock();
    const GameEventBundleData* data =
        controller ? controller->GetActiveEventDynamicBundleData(_settings->_id) : nullptr;
    return data == nullptr || std::max(0, data->PurchasesCount) >= _settings->_purchasesCount;
}

void GameEventStoreBundle::UpdateState() {
    const bool limited = _settings->_purchasesCount >= 0;
    const bool usedUp = IsUsedUp();
    Tarn::Extensions::EngineClassesExtensions::SetActiveIfPresent(_timerIcon, usedUp);
    if (_adButton) {
        _adButton->SceneObject()->SetActive(!usedUp && _settings->_availableForVideo);
        if (!usedUp && _settings->_availableForVideo) {
            ShowAdButton();
        }
    }
    if (_counter) {
        _counter->SceneObject()->SetActive(limited && !usedUp);
        if (limited && !usedUp) {
            const auto controller = _gameEventsController.lock();
            const GameEventBundleData* data =
                controller ? controller->GetActiveEventDynamicBundleData(_settings->_id) : nullptr;
            // A limited bundle without a record was already found used up, so the 0 is only a
            // guard. With a limit of 3 and one purchase made, the counter shows 2.
            const int made = data != nullptr ? std::max(0, data->PurchasesCount) : 0;
            _counter->SetText(
                Loomwork::Localization::LocalizationService::Instance().GetLocalizedString(
                    _counterKey, Runtime::FormatArg::From(
                                     Runtime::SafeMinus(_settings->_purchasesCount, made))));
        }
    }
}

// Called only while the ad button is switched on. Once moved, the badge also disappears with that
// button when the bundle is used up.
void GameEventStoreBundle::ShowAdButton() {
    _adButton->UpdateState();
    // The badge rides on the button the player presses.
    if (_discountBadge && _discountBadge->ActiveInHierarchy()) {
        _discountBadge->Transform().SetParent(&_adButton->SceneObject()->Transform(), false);
    }
}

// Does nothing for a used-up bundle, whose ad button is inactive. The rewarded button is tried
// first and returns after its click, so one tap never presses both.
void GameEventStoreBundle::PressVisibleButton() {
    if (!_adButton || !_adButton->SceneObject()->ActiveInHierarchy()) {
        return;
    }
    if (const auto& rewarded = _adButton->RewardedButton();
        rewarded && rewarded->SceneObject()->ActiveInHierarchy()) {
        if (const auto button = rewarded->SceneObject()->GetComponent<Loomwork::UI::LoomButton>()) {
            button->OnClick.Raise();
            return;
        }
    }
    if (const auto& ticket = _adButton->TicketButton();
        ticket && ticket->SceneObject()->ActiveInHierarchy()) {
        ticket->OnClick.Raise();
    }
}

void GameEventStoreBundle::OnTicketAdUsed(bool usedTicket, bool success) {
    const auto controller = _gameEventsController.lock();
    if (controller == nullptr) {
        return;
    }
    // Reported before the purchase, so the resource amount is the one held before the rewards, and
    // failed attempts are reported too. A ticket counts as a price of 1, an ad as 0.
    AnalyticsHelper::TrackGameEventBundleShopBuy(
        TimeManager::UTCNow(), controller->ActiveEventId(),
        controller->GetTimeToEventEndInMinutes(),
        controller->GetActiveEventPrimaryResourcesAmount(), controller->IsEventScreenAutoOpen(),
        _settings->_id, usedTicket ? "ticket" : "ads", usedTicket ? 1 : 0, success);
    if (success) {
        controller->TryPurchaseBundle(*_settings, _items);
    }
}

// Both handlers capture this card, so they must be gone before it is.
void GameEventStoreBundle::OnDestroy() {
    _tap.Reset();
    _ticketAdUsed.Reset();
}

RUNTIME_RECORD_CONVERSIONS(GameEventStoreBundle)
ENGINE_COMPONENT_TYPE(GameEventStoreBundle)

}  // namespace Game
