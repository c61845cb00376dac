/*
 * Sells a home product or place through a floating button that is taken from a pool, priced and
 * then handed to its owner. Creation checks the price and the factory, then initializing stores
 * the owner's callback and currency before the base class shows the button. Payments come back as
 * module events: a watched video calls the owner directly, while a money purchase goes through the
 * interstitial first. Because instances are reused, the stored callback and currency belong to the
 * latest initialization only.
 */
#include "cosmetics/home/home_shop_purchase_button.h"

#include <string>
#include <utility>

#include "buildings/buildings_services.h"
#include "buildings/exchange_elements.h"
#include "hud/ticket_rewarded_video_button_module.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/tween/tweens.h"
#include "platform/runtime/console.h"
#include "platform/runtime/data_value.h"
#include "ui/widgets/currency_button_module.h"

namespace Game {

namespace {

// The interstitial shown after a money purchase of the type; none for a type without one.
const char* HomePurchaseInterstitial(HomeShopPurchaseButtonType type) {
    // The null result is what lets OnSuccessPurchase skip the advert and finish at once.
    switch (type) {
    case HomeShopPurchaseButtonType::Product:
        return "ad_interstitial_purchase_home_product";
    case HomeShopPurchaseButtonType::Place:
        return "ad_interstitial_purchase_home_place";
    }
    return nullptr;
}

}  // namespace

Engine::Ref<HomeShopPurchaseButton>
HomeShopPurchaseButton::Create(HomeShopPurchaseButtonType type,
                               Engine::Ref<Engine::SceneObject> anchor, Currency currency,
                               int price, std::function<void()> purchased) {
    if (price < 0) {
        Runtime::Console::LogError("HomeShopPurchaseButton: the price " + std::to_string(price)
                                   + " of a " + Runtime::EnumName(type) + " button is negative.");
        return {};
    }
    const Engine::Ref<HomeShopPurchaseButtonFactory>& factory =
        HomeShopPurchaseButtonFactory::Instance();
    // Checking the template here lets the error name the type that is not configured.
    if (!factory || !factory->GetTemplate(type)) {
        Runtime::Console::LogError("HomeShopPurchaseButton: no template for buttons of type "
                                   + Runtime::EnumName(type));
        return {};
    }
    Engine::Ref<HomeShopPurchaseButton> button = factory->Create(type);
    // The factory's result is tested too, so callers must expect an empty reference even for a
    // valid price and type.
    if (button) {
        button->Initialize(std::move(anchor), currency, price, std::move(purchased));
    }
    return button;
}

// Must run before Awake, which subscribes only to the modules it finds at that moment.
void HomeShopPurchaseButton::SetModules(Modules modules) {
    _ticketRewardedVideoButtonModule = std::move(modules.ticketRewardedVideo);
    _currencyButtonModule = std::move(modules.currency);
    _currencyButtonView = std::move(modules.priceView);
}

void HomeShopPurchaseButton::Awake() {
    TypedWorldControlButton<HomeShopPurchaseButtonType>::Awake();
    if (_ticketRewardedVideoButtonModule) {
        _ticketRewardedVideoButtonModule->SetAdsPlacement(kAdsPlacement);
        _ticketRewardedVideoButtonModule->SetTicketPlacement(kTicketPlacement);
        // The callback is read when the event arrives, not when subscribing, so this one
        // subscription serves each later owner of a pooled button. A skipped video arrives with
        // `watched` false and buys nothing.
        _ticketAdUseCompleted = _ticketRewardedVideoButtonModule->TicketAdUseCompleted.Subscribe(
            [this](bool /*usedTicket*/, bool watched) {
                if (watched && _purchased) {
                    _purchased();
                }
            });
    }
    if (_currencyButtonModule) {
        _successPurchase = _currencyButtonModule->SuccessPurchase.Subscribe(
            this, &HomeShopPurchaseButton::OnSuccessPurchase);
        _notEnough =
            _currencyButtonModule->NotEnough.Subscribe(this, &HomeShopPurchaseButton::OnNotEnough);
    }
}

void HomeShopPurchaseButton::OnDestroy() {
    Engine::Tweens::Kill(this);
    _ticketAdUseCompleted.Reset();
    _successPurchase.Reset();
    _notEnough.Reset();
}

void HomeShopPurchaseButton::Initialize(Engine::Ref<Engine::SceneObject> anchor, Currency currency,
                                        int price, std::function<void()> purchased) {
    // Kept because the NotEnough event brings only the missing amount, and OnNotEnough has to name
    // the resource as well.
    _currency = currency;
    _purchased = std::move(purchased);
    if (_currencyButtonModule) {
        // The last argument labels the spending by button type, so a Product button spends under
        // "Home_Product".
        _currencyButtonModule->Init(static_cast<int>(currency), price,
                                    "Home_" + Runtime::EnumName(Type()));
    }
    if (_currencyButtonView) {
        _currencyButtonView->Init(static_cast<int>(currency), price);
    }
    if (_ticketRewardedVideoButtonModule) {
        _ticketRewardedVideoButtonModule->Initialize("", "");
    }
    // Done last, so the modules already carry the new price when the base class shows the button.
    TypedWorldControlButton<HomeShopPurchaseButtonType>::Initialize(std::move(anchor));
}

void HomeShopPurchaseButton::OnSuccessPurchase() {
    // The owner who paid hears of it, whatever the button serves once the advert is over.
    auto succeeded = [purchased = _purchased] {
        // The feedback sits inside the callback, so it too waits until the advert is over.
        BuildingsServices::Current().PlayMoneySpendFeedback();
        if (purchased) {
            purchased();
        }
    };
    if (const char* placement = HomePurchaseInterstitial(Type())) {
        BuildingsServices::Current().ShowInterstitial(placement, std::move(succeeded));
    } else {
        // With no advert to wait for, the owner is called before this method returns.
        succeeded();
    }
}

// `missing` is the shortfall, not the price: with 10 held and a price of 60 it is 50.
void HomeShopPurchaseButton::OnNotEnough(int missing) {
    BuildingsServices::Current().NotEnoughSomething(ToResource(static_cast<int>(_currency)),
                                                    missing, kNotEnoughSource, {}, {});
}

RUNTIME_ENUM_MEMBERS(HomeShopPurchaseButtonType, Product, Place)
RUNTIME_RECORD_CONVERSIONS(HomeShopPurchaseButton)
ENGINE_COMPONENT_TYPE(HomeShopPurchaseButton)
RUNTIME_RECORD_CONVERSIONS(HomeShopPurchaseButtonFactory)
ENGINE_COMPONENT_TYPE(HomeShopPurchaseButtonFactory)

}  // namespace Game
