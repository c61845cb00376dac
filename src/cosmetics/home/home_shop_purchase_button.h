#pragma once

// The floating price button over a home shop place (to buy its product) or over a locked room's
// door (to buy the room). It pays with its currency module, or with a ticket or a watched video
// through its ticket-or-video module; any template may carry either or both. A money purchase
// shows the type's interstitial first. The owner hears one call per purchase: the callback held
// when the payment was made, so a button that went back to its pool meanwhile still reports to
// the owner who paid. Pooled per type by HomeShopPurchaseButtonFactory.

#include <cstdint>
#include <functional>
#include <tuple>

#include "buildings/world_control_button.h"
#include "content/factories/typed_factory.h"
#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/enum_traits.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "save/currency.h"

namespace Engine {
class SceneObject;
}

namespace Loomwork::UI {
class CurrencyButtonModule;
}

namespace Game {

class CurrencyButtonView;
class TicketRewardedVideoButtonModule;

enum class HomeShopPurchaseButtonType : std::int32_t {
    Product = 0,
    Place = 1,
};
RUNTIME_TYPE_NAME(HomeShopPurchaseButtonType, "Game.HomeShopPurchaseButtonType");
RUNTIME_ENUM_MEMBERS_ELSEWHERE(HomeShopPurchaseButtonType);

class HomeShopPurchaseButton final : public TypedWorldControlButton<HomeShopPurchaseButtonType> {
public:
    static constexpr const char* kAdsPlacement = "ad_rewarded_home_shop_skip_timer";
    static constexpr const char* kTicketPlacement = "HomeShopPurchase";
    static constexpr const char* kNotEnoughSource = "Home_shop";

    // A shown button of the type's template over `anchor`, priced at `price` of `currency`; none
    // (with an error) without the factory, the type's template or for a negative price.
    [[nodiscard]] static Engine::Ref<HomeShopPurchaseButton>
    Create(HomeShopPurchaseButtonType type, Engine::Ref<Engine::SceneObject> anchor,
           Currency currency, int price, std::function<void()> purchased);

    // Prices the modules for the owner's `purchased`, follows `anchor` and shows.
    void Initialize(Engine::Ref<Engine::SceneObject> anchor, Currency currency, int price,
                    std::function<void()> purchased);

    struct Modules {
        Engine::Ref<TicketRewardedVideoButtonModule> ticketRewardedVideo{};
        Engine::Ref<Loomwork::UI::CurrencyButtonModule> currency{};
        Engine::Ref<CurrencyButtonView> priceView{};
    };

    // Scene configuration, before the button wakes.
    void SetModules(Modules modules);

    template <class Self = HomeShopPurchaseButton>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple_cat(
            TypedWorldControlButton<HomeShopPurchaseButtonType>::Fields<Self>(),
            std::tuple{
                Field("_ticketRewardedVideoButtonModule", &Self::_ticketRewardedVideoButtonModule),
                Field("_currencyButtonModule", &Self::_currencyButtonModule),
                Field("_currencyButtonView", &Self::_currencyButtonView)});
    }

protected:
    void Awake() override;
    void OnDestroy() override;

    // The pop-in ignores the game's time scale, as the hide does.
    bool ShowsOnUnscaledTime() const override { return true; }

private:
    void OnSuccessPurchase();
    void OnNotEnough(int missing);

    Engine::Ref<TicketRewardedVideoButtonModule> _ticketRewardedVideoButtonModule;
    Engine::Ref<Loomwork::UI::CurrencyButtonModule> _currencyButtonModule;
    Engine::Ref<CurrencyButtonView> _currencyButtonView;
    Currency _currency = Currency::Money;
    std::function<void()> _purchased;
    Runtime::ScopedSubscription _ticketAdUseCompleted;
    Runtime::ScopedSubscription _successPurchase;
    Runtime::ScopedSubscription _notEnough;
};

RUNTIME_TYPE_NAME(HomeShopPurchaseButton, "Game.HomeShopPurchaseButton");

class HomeShopPurchaseButtonFactory final
    : public TypedFactory<HomeShopPurchaseButtonFactory, HomeShopPurchaseButton,
                          HomeShopPurchaseButtonType> {};

RUNTIME_TYPE_NAME(HomeShopPurchaseButtonFactory, "Game.HomeShopPurchaseButtonFactory");

// The conversions of these components' fields compile once, in home_shop_purchase_button.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(HomeShopPurchaseButton);
ENGINE_COMPONENT_TYPE_ELSEWHERE(HomeShopPurchaseButton);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(HomeShopPurchaseButtonFactory);
ENGINE_COMPONENT_TYPE_ELSEWHERE(HomeShopPurchaseButtonFactory);

}  // namespace Game
