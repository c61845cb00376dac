/*
 * Runs the no-ads pack popup from loading to closing. `OnLoaded` finds the offer's bundle, fills
 * in the prices, the discount and the reward lines, and pops the window in. A press then goes
 * through `Purchase` to the purchase control, whose `PurchaseCompleted` event leads to
 * `OnPurchaseCompleted`. `_purchasing` spans the wait between the two and goes with the button's
 * interactable state, so both are changed together in `SetPurchasing`.
 */
#include "store/no_ads/store_no_ads_pack_screen.h"

#include "extensions/core/engine_classes_extensions.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/console.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/enum_traits.h"
#include "resources/reward_settings.h"
#include "settings/game_settings.h"
#include "settings/no_ads_settings.h"
#include "store/no_ads/no_ads_pack.h"
#include "store/purchases/purchase_service.h"

namespace Game {

namespace {

// Asks through a throwaway control, so looking up the old product's price does not change what the
// screen's own `_control` would buy. An empty string stands for no price.
std::string PriceOf(const std::string& productId) {
    IapPurchaseControl control;
    control.SetProduct(productId, nullptr);
    return control.PriceText().value_or("");
}

// An amount of 0 or less is written as "x1". A resource reward goes by its enum name, as in "x100
// Money"; one of another type, or with resource `None`, goes by its id.
std::string RewardLine(const RewardSettings& reward) {
    const int amount = reward.Amount() > 0 ? reward.Amount() : 1;
    const bool resource =
        reward.RewardType() == RewardType::Resource && reward.ResourceType() != ResourceType::None;
    return "x" + std::to_string(amount) + " "
           + (resource ? Runtime::EnumName(reward.ResourceType()) : reward.Id());
}

// An empty text hides the label's whole object, and a scene without that label is accepted.
void ShowText(const Engine::Ref<Engine::UI::UIText>& label, const std::string& text) {
    if (label) {
        label->SceneObject()->SetActive(!text.empty());
        label->SetText(text);
    }
}

}  // namespace

StoreNoAdsPackScreen::StoreNoAdsPackScreen() = default;
StoreNoAdsPackScreen::~StoreNoAdsPackScreen() = default;

void StoreNoAdsPackScreen::Awake() {
    PopupScreen::Awake();
    _control = std::make_shared<IapPurchaseControl>();
    // Dropped first, so that running `Awake` again would not leave a press wired twice.
    _wiring.clear();
    if (_purchaseButton) {
        _wiring.push_back(_purchaseButton->OnClick.Subscribe([this] { Purchase(); }));
    }
    _wiring.push_back(_control->PurchaseCompleted.Subscribe(
        [this](IapPurchaseControl&, const PurchaseResult& result) {
            OnPurchaseCompleted(result);
        }));
    CloseOnPress(_closeButton);
}

void StoreNoAdsPackScreen::OnLoaded(const Parameters& parameters) {
    UIScreen::OnLoaded(parameters);
    _params = parameters;
    const Sunmeadow::IAPNoAdsBundle* bundle = FindNoAdsBundle(_params.NoAdsOfferId);
    if (bundle == nullptr || bundle->ProductID().empty()) {
        Runtime::Console::LogWarning("The no-ads pack '" + _params.NoAdsOfferId
                                     + "' has no bundle and closes unbought.");
        // Returns before the window pops in, and `_productId` is still empty, so `Purchase`
        // refuses a press in the meantime.
        StartRoutine(CloseNextFrame());
        return;
    }
    _productId = bundle->ProductID();
    _control->SetProduct(_productId, nullptr);
    _price = PriceOf(_productId);
    _oldPrice = bundle->OldProductID().empty() ? "" : PriceOf(bundle->OldProductID());
    // 25 becomes "25%", while 0 means no discount and hides the label.
    _sale = bundle->SaleValue() != 0 ? std::to_string(bundle->SaleValue()) + "%" : "";
    ShowText(_priceText, _price);
    ShowText(_oldPriceText, _oldPrice);
    ShowText(_saleText, _sale);
    // A product the store does not sell cannot be bought here.
    if (_purchaseButton) {
        _purchaseButton->SceneObject()->SetActive(!_price.empty());
    }
    if (_rays) {
        _rays->SetActive(GameSettings::Get().NoAdsSettings().UseRaysInNewNoAdsScreen());
    }
    ShowRewardLines();
    PopWindowIn();
}

// The lines are collected before the scene's parts are checked, so `RewardLines()` is filled even
// where the scene has no place to show them.
void StoreNoAdsPackScreen::ShowRewardLines() {
    _rewardLines.clear();
    if (const Sunmeadow::IAPNoAdsBundle* bundle = FindNoAdsBundle(_params.NoAdsOfferId)) {
        if (const std::vector<RewardSettings>* rewards = NoAdsBundleRewardSettings(*bundle)) {
            for (const RewardSettings& reward : *rewards) {
                _rewardLines.push_back(RewardLine(reward));
            }
        }
    }
    if (_rewardsRoot) {
        _rewardsRoot->SceneObject()->SetActive(!_rewardLines.empty());
    }
    if (!_rewardsRoot || !_rewardLine) {
        return;
    }
    for (const std::string& line : _rewardLines) {
        const Engine::Ref<Engine::SceneObject> copy =
            Tarn::Extensions::EngineClassesExtensions::Instantiate(*_rewardLine->SceneObject(),
                                                                   &_rewardsRoot->Transform());
        // Switched on explicitly, so the template line itself can stay inactive.
        copy->SetActive(true);
        if (const auto text = copy->GetComponent<Engine::UI::UIText>()) {
            text->SetText(line);
        }
    }
}

void StoreNoAdsPackScreen::Purchase() {
    if (_purchasing || IsClosing() || _productId.empty()) {
        return;
    }
    // Set before `Buy`, because an answer that came from inside that call would otherwise be
    // ignored by `OnPurchaseCompleted`.
    SetPurchasing(true);
    _control->Buy();
}

void StoreNoAdsPackScreen::OnPurchaseCompleted(const PurchaseResult& result) {
    if (!_purchasing) {
        return;
    }
    SetPurchasing(false);
    if (result.IsPaid()) {
        // Handed over before `Close`, so the purchase is dealt with ahead of the caller hearing
        // `Bought`.
        GiveNoAdsPurchase(result, RewardPlacement);
        Close(Result{.Bought = true});
    }
}

void StoreNoAdsPackScreen::SetPurchasing(bool purchasing) {
    _purchasing = purchasing;
    if (_purchaseButton) {
        _purchaseButton->SetInteractable(!purchasing);
    }
}

void StoreNoAdsPackScreen::OnApplicationPause(bool paused) {
    if (!paused && _purchasing) {
        SetPurchasing(false);
    }
}

Engine::Routine StoreNoAdsPackScreen::CloseNextFrame() {
    // Yielding once lets `OnLoaded` return before the screen closes.
    co_yield nullptr;
    Close(Result{});
}

void StoreNoAdsPackScreen::OnDestroy() {
    // The handlers capture `this`, so they go before the base class takes the screen down.
    _wiring.clear();
    PopupScreen::OnDestroy();
}

// The counterpart of `RUNTIME_RECORD_CONVERSIONS_ELSEWHERE` in the header.
RUNTIME_RECORD_CONVERSIONS(StoreNoAdsPackScreen)

}  // namespace Game
