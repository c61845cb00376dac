/*
 * Runs the market screen: it makes a row for each exchange rate of which the player holds at least
 * one batch, sells the rows together on request and closes itself once all are sold. Row sales
 * come back through ResourceWasSold to CheckAllSold, which hides the sell-all button and starts a
 * delayed close. Closing has two stages: Close without arguments asks for an interstitial, and its
 * callback calls Close with a result, which plays the closing animation, returns the rows and ends
 * in the base class. Callbacks that can run later hold a reference to the screen and test it
 * first.
 */
#include "buildings/shop_screen.h"

#include <algorithm>
#include <utility>

#include "buildings/buildings_component_types.h"
#include "buildings/buildings_services.h"
#include "buildings/popup_animation.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/tween/tweens.h"
#include "platform/runtime/data_value.h"
#include "save/current_save.h"
#include "save/player_storage.h"
#include "save/resource_storage_area.h"
#include "settings/game_settings.h"
#include "settings/shop_settings.h"
#include "settings/small_catalogues.h"
#include "ui/screens/back_button_handler.h"

namespace Game {

namespace {

// Shared by the opening and closing animations; the delay below leaves the sold-out rows in view
// before the screen closes.
constexpr float kShopAnimationSeconds = 0.3f;
constexpr float kCloseDelaySeconds = 0.5f;

}  // namespace

void ShopScreen::SetViews(Views views) {
    _shade = std::move(views.shade);
    _canvasGroup = std::move(views.canvasGroup);
    _closeButton = std::move(views.closeButton);
    _sellAll = std::move(views.sellAll);
    _touchBlocker = std::move(views.touchBlocker);
    _captureText = std::move(views.captureText);
    _whiteMarketInfo = std::move(views.whiteMarketInfo);
    _blackMarketInfo = std::move(views.blackMarketInfo);
}

void ShopScreen::Awake() {
    SetUnloadUnusedAssetsAfterClose(false);
    if (_closeButton) {
        _clicks.push_back(_closeButton->OnClick.Subscribe([this] { Close(); }));
    }
    if (_sellAll) {
        _clicks.push_back(_sellAll->OnClick.Subscribe([this] {
            // Nothing is sold until the confirmation calls back, and by then the screen may be
            // gone, hence the test of self.
            BuildingsServices::Current().ConfirmExchange(
                ConfirmExchangeType::MarketSell, [self = Engine::Ref<ShopScreen>::From(this)] {
                    if (self) {
                        self->SellAll();
                    }
                });
        }));
    }
    if (_touchBlocker) {
        _clicks.push_back(_touchBlocker->OnClick.Subscribe([this] {
            // Turned off first, so that further taps on the blocker do not start another close.
            _touchBlocker->SetInteractable(false);
            Close();
        }));
    }
}

void ShopScreen::OnLoaded(const Parameters& parameters) {
    UIScreen::OnLoaded(parameters);
    if (_captureText) {
        if (const Engine::Ref<LocalizationDynamicKeys>& keys =
                LocalizationDynamicKeys::Instance()) {
            _captureText->SetKey(parameters.IsBlackMarket ? keys->BlackMarketKey()
                                                          : keys->SellItemsKey());
        }
    }
    if (_whiteMarketInfo) {
        _whiteMarketInfo->SetActive(!parameters.IsBlackMarket);
    }
    if (_blackMarketInfo) {
        _blackMarketInfo->SetActive(parameters.IsBlackMarket);
    }

    const GameSettings& settings = GameSettings::Get();
    const std::shared_ptr<ResourceStorageArea> save = CurrentSaveArea<ResourceStorageArea>();
    const std::string storage(PlayerStorage::kPlayerStorageId);
    for (const ResourceExchangeRate& rate : settings.GetResourceExchangeRates()) {
        float price = static_cast<float>(rate.Price());
        if (parameters.IsBlackMarket) {
            // The factor divides the price: a price of 10 with a factor of 2 becomes 5, so a
            // factor above 1 pays less.
            price /= settings.BlackMarketFactor();
        }
        const int held = save ? save->GetResource(storage, rate.Type()) : 0;
        // Integer division rounds down to whole batches: 25 held in batches of 10 offers 20. A
        // batch size of zero or less offers nothing, and the skip below then also keeps the rate
        // from being divided by zero.
        const int offered = rate.Count() > 0 ? held / rate.Count() * rate.Count() : 0;
        if (offered < 1) {
            continue;
        }
        // The price is for a batch while the row wants a rate per unit: 5 for a batch of 10 gives
        // 0.5, so a row of 20 brings 10.
        Engine::Ref<ShopElement> element = ShopElement::Create(
            ShopElementType::ResourceShop, rate.Type(), offered, ResourceType::Money,
            price * (1.0f / static_cast<float>(rate.Count())), nullptr, false);
        if (!element) {
            continue;
        }
        _soldSubscriptions.push_back(
            element->ResourceWasSold.Subscribe([this](ShopElement&) { CheckAllSold(); }));
        _shopElements.push_back(std::move(element));
    }
    if (_sellAll) {
        _sellAll->SceneObject()->SetActive(!_shopElements.empty());
    }

    // Input stays off until the opening animation has finished; its callback turns it on again
    // unless closing has begun meanwhile.
    SetInteractable(false);
    HidePopup(_shade, _canvasGroup);
    AnimatePopup(_shade, _canvasGroup, this, ShadeAlpha, 1, kShopAnimationSeconds,
                 Engine::Ease::OutBack, Engine::Ease::OutBack,
                 [self = Engine::Ref<ShopScreen>::From(this)] {
                     if (self && !self->IsClosing()) {
                         if (self->_canvasGroup) {
                             self->_canvasGroup->SetInteractable(true);
                         }
                         self->SetInteractable(true);
                     }
                 });
}

// Each Sell also reaches CheckAllSold through the row's event. That call only switches the button
// and schedules a delayed close, so the list of rows does not change during the loop.
void ShopScreen::SellAll() {
    int sum = 0;
    for (const Engine::Ref<ShopElement>& element : _shopElements) {
        if (element) {
            // Must be read before Sell, which lowers the stock and resets the slider.
            sum += element->ValueToSell();
            element->Sell(true);
        }
    }
    BuildingsServices& services = BuildingsServices::Current();
    if (sum < 1) {
        services.PlayButtonClickFeedback();
    } else {
        services.PlayResourceSpendFeedback(ResourceType::Money);
    }
    // Rows that are already sold raise no event, so the check is made here once more.
    CheckAllSold();
}

void ShopScreen::CheckAllSold() {
    // An empty list counts as all sold, while an empty reference in the list counts as unsold and
    // holds back the automatic close.
    const bool allSold = std::all_of(
        _shopElements.begin(), _shopElements.end(),
        [](const Engine::Ref<ShopElement>& element) { return element && element->IsSold(); });
    if (_sellAll) {
        _sellAll->SceneObject()->SetActive(!_shopElements.empty() && !allSold);
    }
    if (!allSold) {
        return;
    }
    // A repeated check restarts the delay instead of queuing a second close.
    Engine::Tweens::Kill(CloseButtonId);
    Engine::Tweens::Sequence()
        .AppendInterval(kCloseDelaySeconds)
        .AppendCallback([self = Engine::Ref<ShopScreen>::From(this)] {
            if (self) {
                self->Close();
            }
        })
        .SetTimeMode(Engine::TimeMode::Unscaled)
        .SetId(CloseButtonId);
}

// The flag lets only the first request through, so repeated taps, the back button and the delayed
// close together ask for one interstitial.
void ShopScreen::Close() {
    if (_closeWasCalled) {
        return;
    }
    _closeWasCalled = true;
    Engine::Tweens::Kill(this);
    Unsubscribe();
    BuildingsServices::Current().ShowInterstitial(InterstitialPlacement,
                                                  [self = Engine::Ref<ShopScreen>::From(this)] {
                                                      if (self) {
                                                          self->Close(nullptr);
                                                      }
                                                  });
}

void ShopScreen::Close(const Loomwork::UI::UntypedScreenValue& result) {
    // Goes on only from the active state and only if BeginClosing agrees, so a second call cannot
    // restart the closing animation.
    if (State() != Loomwork::UI::ScreenState::Active || !BeginClosing()) {
        return;
    }
    // Set here too, for callers that come straight to this overload; a later plain Close then
    // shows no interstitial.
    _closeWasCalled = true;
    Unsubscribe();
    Engine::Tweens::Kill(this);
    Engine::Tweens::Kill(CloseButtonId);
    if (_canvasGroup) {
        _canvasGroup->SetInteractable(false);
    }
    ClosingStarted();
    AnimatePopup(_shade, _canvasGroup, this, 0, 0, kShopAnimationSeconds, Engine::Ease::OutExpo,
                 Engine::Ease::OutQuad, [self = Engine::Ref<ShopScreen>::From(this), result] {
                     if (self) {
                         // The rows go back only after the animation, so they stay visible while
                         // the popup fades, and before the base class finishes the close.
                         self->ReturnRows();
                         self->UIScreen::Close(result);
                     }
                 });
}

void ShopScreen::OnBackButtonPressed(Loomwork::IBackButtonPressedEventArgs& args) {
    // While the popup is not interactable, as during its animations, the press is suppressed
    // instead of closing the screen.
    if (!_canvasGroup || _canvasGroup->Interactable()) {
        Close();
    } else {
        Loomwork::BackButtonPressedEventArgsExtensions::Suppress(args);
    }
}

// Drops only the row subscriptions; the button clicks in _clicks stay, and the close flag makes
// repeated ones harmless.
void ShopScreen::Unsubscribe() {
    _soldSubscriptions.clear();
}

void ShopScreen::ReturnRows() {
    Unsubscribe();
    // Taken out first: a row's return may reach this screen again.
    std::vector<Engine::Ref<ShopElement>> rows = std::move(_shopElements);
    // Leaves no rows behind, so a nested or later call, such as the one from OnDestroy after a
    // normal close, finds nothing to return.
    _shopElements.clear();
    for (const Engine::Ref<ShopElement>& row : rows) {
        if (row) {
            row->Destroy();
        }
    }
}

// Also covers a screen destroyed before its closing animation ended: the rows are still returned,
// and both the animation and the delayed close are stopped.
void ShopScreen::OnDestroy() {
    ReturnRows();
    Engine::Tweens::Kill(this);
    Engine::Tweens::Kill(CloseButtonId);
    UIScreen::OnDestroy();
}

RUNTIME_RECORD_CONVERSIONS(ShopScreen)

void RegisterShopScreenComponentTypes() {
    Engine::ComponentTypes::Register<ShopScreen>();
}

}  // namespace Game
