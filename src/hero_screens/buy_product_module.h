#pragma once

// The purchase widget of one product: three ways to pay, of which the one the seller chose shows
// alone: a store product, a rewarded video (or a ticket), or a resource price. A price the player
// cannot pay starts the not-enough flow and keeps the widget. The first success collects the
// product and turns every way off, so a double press or a late video never pays twice. The kinds
// of product derive from it and give their product in `CollectProduct`.

#include <memory>
#include <string>
#include <tuple>

#include "hero_screens/product_payment.h"
#include "hud/resource_button_module.h"
#include "hud/ticket_rewarded_video_button_module.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/runtime/event.h"
#include "resources/resource_pairs.h"
#include "ui/widgets/loom_button.h"

namespace Game {

class IIapContent;
class IapPurchaseControl;

class BuyProductModule : public Engine::Behaviour {
public:
    static constexpr const char* NotEnoughPlacement = "unknown";

    // Hides every way; a late answer of the way it had pays nothing.
    void Disable();

    ProductPaymentWay Way() const { return _way; }

    const std::string& Placement() const { return _placement; }

    // The store purchase's control while the way is the store, else none.
    const std::shared_ptr<IapPurchaseControl>& StorePurchase() const { return _store; }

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

    template <class Self = BuyProductModule>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_storeButton", &Self::_storeButton),
                          Field("_rewardedModule", &Self::_rewardedModule),
                          Field("_priceButton", &Self::_priceButton)};
    }

protected:
    // A new sale under the purchase placement: nothing collected yet, no way chosen.
    void InitWithProduct(const std::string& placement);

    // The store product, bound with the JSON of `content` (none without a record).
    void SetIAP(const std::string& productId, const IIapContent* content);

    // The video of `adsPlacement`; a ticket is used under the purchase placement.
    void SetRewardedVideo(const std::string& adsPlacement);

    void SetResourcePrice(const ResourceIntPair& price);

    // The way's own setter with its terms: the store product `iap` bound with `content`, the
    // video of `adsPlacement`, or `price`; None shows nothing.
    void SetWay(ProductPaymentWay way, const std::string& iap, const IIapContent* content,
                const std::string& adsPlacement, const ResourceIntPair& price);

    // Gives the product once its payment succeeded; called at most once a sale.
    virtual void CollectProduct(const ProductPayment& payment) = 0;

    void Awake() override;
    void OnDestroy() override;

private:
    void Show(ProductPaymentWay way);
    void Collect(const ProductPayment& payment);

    Engine::Ref<Loomwork::UI::LoomButton> _storeButton;
    Engine::Ref<TicketRewardedVideoButtonModule> _rewardedModule;
    Engine::Ref<Sunmeadow::UI::ResourceButtonModuleLegacy> _priceButton;
    std::string _placement;
    ResourceIntPair _price;
    ProductPaymentWay _way = ProductPaymentWay::None;
    bool _purchased = false;
    std::shared_ptr<IapPurchaseControl> _store;
    Runtime::ScopedSubscription _storeClick;
    Runtime::ScopedSubscription _storeCompleted;
    Runtime::ScopedSubscription _videoCompleted;
    Runtime::ScopedSubscription _priceSucceeded;
    Runtime::ScopedSubscription _priceShort;
};

}  // namespace Game
