#pragma once

// The purchase widget of one backpack: three ways to pay, of which the backpack's own shows: the
// store product when it has one; else a rewarded video (or a ticket) when it is available for
// video; else its resource price. A price the player cannot pay starts the not-enough flow and
// keeps the widget. The first success gives the backpack and turns every way off, so a double
// press or a late video never pays twice.

#include <memory>
#include <optional>
#include <string>
#include <tuple>

#include "hero_screens/backpacks/backpack_product.h"
#include "hud/resource_button_module.h"
#include "hud/ticket_rewarded_video_button_module.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "settings/backpack_settings.h"
#include "ui/widgets/loom_button.h"

namespace Game {

class IapPurchaseControl;

// The way a backpack is paid for.
enum class BackpackPaymentWay {
    None,
    Store,
    RewardedVideo,
    ResourcePrice,
};

class BuyBackpackModule final : public Engine::Behaviour {
public:
    static constexpr const char* AdsPlacement = "ad_rewarded_backpack_collection";
    static constexpr const char* NotEnoughPlacement = "unknown";

    // The backpack was given.
    Runtime::Event<const BackpackProduct&> ProductWasPurchased;

    // The way of `backpack`; None when it is not for sale.
    static BackpackPaymentWay PaymentWayOf(const GameSettings::BackpackDescriptor& backpack);

    // False, and the widget as it was, for a backpack not for sale; else binds it and shows its
    // way. `placement` is the purchase's (the video's ticket placement too).
    bool Init(const GameSettings::BackpackDescriptor& backpack, const std::string& placement);

    // Hides every way.
    void Disable();

    BackpackPaymentWay Way() const { return _way; }

    const std::optional<BackpackProduct>& Product() const { return _product; }

    const Engine::Ref<Loomwork::UI::LoomButton>& StoreButton() const { return _storeButton; }

    const Engine::Ref<TicketRewardedVideoButtonModule>& RewardedModule() const {
        return _rewardedModule;
    }

    const Engine::Ref<Sunmeadow::UI::ResourceButtonModuleLegacy>& PriceButton() const {
        return _priceButton;
    }

    // Scene configuration, before the widget wakes.
    void SetParts(Engine::Ref<Loomwork::UI::LoomButton> storeButton,
                  Engine::Ref<TicketRewardedVideoButtonModule> rewardedModule,
                  Engine::Ref<Sunmeadow::UI::ResourceButtonModuleLegacy> priceButton) {
        _storeButton = std::move(storeButton);
        _rewardedModule = std::move(rewardedModule);
        _priceButton = std::move(priceButton);
    }

    template <class Self = BuyBackpackModule>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_storeButton", &Self::_storeButton),
                          Field("_rewardedModule", &Self::_rewardedModule),
                          Field("_priceButton", &Self::_priceButton)};
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Collect(const BackpackPayment& payment);

    Engine::Ref<Loomwork::UI::LoomButton> _storeButton;
    Engine::Ref<TicketRewardedVideoButtonModule> _rewardedModule;
    Engine::Ref<Sunmeadow::UI::ResourceButtonModuleLegacy> _priceButton;
    std::optional<BackpackProduct> _product;
    std::string _placement;
    std::string _iap;
    ResourceIntPair _price;
    BackpackPaymentWay _way = BackpackPaymentWay::None;
    bool _purchased = false;
    std::shared_ptr<IapPurchaseControl> _store;
    Runtime::ScopedSubscription _storeClick;
    Runtime::ScopedSubscription _storeCompleted;
    Runtime::ScopedSubscription _videoCompleted;
    Runtime::ScopedSubscription _priceSucceeded;
    Runtime::ScopedSubscription _priceShort;
};

RUNTIME_TYPE_NAME(BuyBackpackModule, "Game.BuyBackpackModule");

// The conversions of BuyBackpackModule's fields compile once, in buy_backpack_module.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(BuyBackpackModule);

}  // namespace Game
