/*
 * Offers one product by one way at a time and hands it over at most once per set-up.
 * InitWithProduct clears the last sale, then SetWay or a single setter readies one way and shows
 * its part. The handlers subscribed in Awake, and the store's in SetIAP, pass a success to
 * Collect, which blocks repeats, hides the ways and calls the derived class's CollectProduct.
 * `_way` and `_purchased` are the state they share.
 */
#include "hero_screens/buy_product_module.h"

#include "buildings/buildings_services.h"
#include "platform/engine/scene_object.h"
#include "publisher/analytics/analytics_helper.h"
#include "store/purchases/offers_purchases.h"
#include "store/purchases/purchase_service.h"

namespace Game {

namespace {

void SetShown(const auto& part, bool shown) {
    if (part) {
        part->SceneObject()->SetActive(shown);
    }
}

}  // namespace

void BuyProductModule::InitWithProduct(const std::string& placement) {
    _placement = placement;
    _purchased = false;
    _price = {};
    // Dropping the old control and its subscription keeps a late result for the previous product
    // from being collected as the new one.
    _store.reset();
    _storeCompleted.Reset();
    Show(ProductPaymentWay::None);
}

void BuyProductModule::SetIAP(const std::string& productId, const IIapContent* content) {
    _store = std::make_shared<IapPurchaseControl>();
    _store->SetProduct(productId, content);
    AnalyticsHelper::TrackPurchaseProductOffered(productId);
    _storeCompleted = _store->PurchaseCompleted.Subscribe(
        [this](IapPurchaseControl& control, const PurchaseResult& result) {
            if (result.IsPaid()) {
                Collect({.iap = control.ProductId(), .rewardedVideo = false, .resource = {}});
                OffersPurchases::AddPurchase(control.ProductId());
                // Comes last, once the product is given and journalled: an order ended earlier
                // would be lost if the game stopped in between.
                result.Acknowledge();
            }
        });
    Show(ProductPaymentWay::Store);
}

void BuyProductModule::SetRewardedVideo(const std::string& adsPlacement) {
    if (_rewardedModule) {
        _rewardedModule->Initialize(adsPlacement, _placement);
    }
    Show(ProductPaymentWay::RewardedVideo);
}

void BuyProductModule::SetResourcePrice(const ResourceIntPair& price) {
    // Kept for Collect, since the button's success event does not carry the price.
    _price = price;
    if (_priceButton) {
        _priceButton->Initialize(price.Type(), price.Value(), _placement);
    }
    Show(ProductPaymentWay::ResourcePrice);
}

void BuyProductModule::SetWay(ProductPaymentWay way, const std::string& iap,
                              const IIapContent* content, const std::string& adsPlacement,
                              const ResourceIntPair& price) {
    // Just the arguments of the chosen way are used; a video sale, for example, ignores `iap`,
    // `content` and `price`.
    switch (way) {
    case ProductPaymentWay::Store:
        SetIAP(iap, content);
        break;
    case ProductPaymentWay::RewardedVideo:
        SetRewardedVideo(adsPlacement);
        break;
    case ProductPaymentWay::ResourcePrice:
        SetResourcePrice(price);
        break;
    case ProductPaymentWay::None:
        Show(ProductPaymentWay::None);
        break;
    }
}

void BuyProductModule::Show(ProductPaymentWay way) {
    _way = way;
    SetShown(_storeButton, way == ProductPaymentWay::Store);
    SetShown(_rewardedModule, way == ProductPaymentWay::RewardedVideo);
    SetShown(_priceButton, way == ProductPaymentWay::ResourcePrice);
}

void BuyProductModule::Disable() {
    Show(ProductPaymentWay::None);
}

void BuyProductModule::Collect(const ProductPayment& payment) {
    if (_purchased || _way == ProductPaymentWay::None) {
        return;
    }
    // The flag and the hiding come before CollectProduct, so a second success during it is
    // refused, and a listener that sets up the next sale from there does not have it hidden
    // afterwards.
    _purchased = true;
    Disable();
    CollectProduct(payment);
}

// Subscribes once for all later sales; the handlers read `_store`, `_way` and `_price` when they
// fire, so a new set-up needs no new subscription.
void BuyProductModule::Awake() {
    if (_storeButton) {
        _storeClick = _storeButton->OnClick.Subscribe([this] {
            if (_store && !_purchased && _way == ProductPaymentWay::Store) {
                _store->Buy();
            }
        });
    }
    if (_rewardedModule) {
        _videoCompleted =
            _rewardedModule->TicketAdUseCompleted.Subscribe([this](bool usedTicket, bool success) {
                if (success && _way == ProductPaymentWay::RewardedVideo) {
                    // A ticket succeeds here too, but is reported with `rewardedVideo` false.
                    Collect({.iap = {}, .rewardedVideo = !usedTicket, .resource = {}});
                }
            });
    }
    if (_priceButton) {
        _priceSucceeded = _priceButton->SuccessPurchase.Subscribe([this] {
            if (_way == ProductPaymentWay::ResourcePrice) {
                Collect({.iap = {}, .rewardedVideo = false, .resource = _price});
            }
        });
        // Leaves the sale untouched, so the player can press again after getting the missing
        // amount.
        _priceShort = _priceButton->NotEnough.Subscribe([](ResourceType type, int missing) {
            BuildingsServices::Current().NotEnoughSomething(type, missing, NotEnoughPlacement, {},
                                                            {});
        });
    }
}

void BuyProductModule::OnDestroy() {
    // Apart from the not-enough one, these handlers capture `this` and must not outlive the
    // widget.
    _storeClick.Reset();
    _storeCompleted.Reset();
    _videoCompleted.Reset();
    _priceSucceeded.Reset();
    _priceShort.Reset();
}

}  // namespace Game
