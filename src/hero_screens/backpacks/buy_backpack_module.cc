#include "hero_screens/backpacks/buy_backpack_module.h"

#include "buildings/buildings_services.h"
#include "hero_screens/backpacks/backpack_screens_component_types.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/runtime/data_value.h"
#include "settings/backpack_settings.h"
#include "store/purchases/purchase_service.h"

namespace Game {

namespace {

void SetShown(const auto& part, bool shown) {
    if (part) {
        part->SceneObject()->SetActive(shown);
    }
}

}  // namespace

BackpackPaymentWay
BuyBackpackModule::PaymentWayOf(const GameSettings::BackpackDescriptor& backpack) {
    if (!backpack.IsAvailableForPurchase()) {
        return BackpackPaymentWay::None;
    }
    if (!backpack.Iap().empty()) {
        return BackpackPaymentWay::Store;
    }
    if (backpack.AvailableForVideo()) {
        return BackpackPaymentWay::RewardedVideo;
    }
    return backpack.Price().IsEmpty() ? BackpackPaymentWay::None
                                      : BackpackPaymentWay::ResourcePrice;
}

bool BuyBackpackModule::Init(const GameSettings::BackpackDescriptor& backpack,
                             const std::string& placement) {
    const BackpackPaymentWay way = PaymentWayOf(backpack);
    if (way == BackpackPaymentWay::None) {
        return false;
    }
    _product.emplace(backpack);
    _placement = placement;
    _way = way;
    _purchased = false;
    _iap = way == BackpackPaymentWay::Store ? backpack.Iap() : std::string();
    _price = way == BackpackPaymentWay::ResourcePrice ? backpack.Price() : ResourceIntPair();
    SetShown(_storeButton, way == BackpackPaymentWay::Store);
    SetShown(_rewardedModule, way == BackpackPaymentWay::RewardedVideo);
    SetShown(_priceButton, way == BackpackPaymentWay::ResourcePrice);
    switch (way) {
    case BackpackPaymentWay::Store:
        _store = std::make_shared<IapPurchaseControl>();
        _store->SetProduct(_iap, nullptr);
        _storeCompleted = _store->PurchaseCompleted.Subscribe(
            [this](IapPurchaseControl&, const PurchaseResult& result) {
                if (result.IsPaid()) {
                    Collect({.iap = _iap, .rewardedVideo = false, .resource = {}});
                    result.Acknowledge();
                }
            });
        break;
    case BackpackPaymentWay::RewardedVideo:
        if (_rewardedModule) {
            _rewardedModule->Initialize(AdsPlacement, placement);
        }
        break;
    case BackpackPaymentWay::ResourcePrice:
        if (_priceButton) {
            _priceButton->Initialize(_price.Type(), _price.Value(), placement);
        }
        break;
    case BackpackPaymentWay::None:
        break;
    }
    return true;
}

void BuyBackpackModule::Disable() {
    SetShown(_storeButton, false);
    SetShown(_rewardedModule, false);
    SetShown(_priceButton, false);
}

void BuyBackpackModule::Collect(const BackpackPayment& payment) {
    if (_purchased || !_product) {
        return;
    }
    _purchased = true;
    Disable();
    static_cast<void>(_product->Give(payment));
    BuildingsServices::Current().PlayResourceSpendFeedback(ResourceType::Money);
    ProductWasPurchased.Raise(*_product);
}

void BuyBackpackModule::Awake() {
    if (_storeButton) {
        _storeClick = _storeButton->OnClick.Subscribe([this] {
            if (_store && !_purchased) {
                _store->Buy();
            }
        });
    }
    if (_rewardedModule) {
        _videoCompleted =
            _rewardedModule->TicketAdUseCompleted.Subscribe([this](bool usedTicket, bool success) {
                if (success && _way == BackpackPaymentWay::RewardedVideo) {
                    Collect({.iap = {}, .rewardedVideo = !usedTicket, .resource = {}});
                }
            });
    }
    if (_priceButton) {
        _priceSucceeded = _priceButton->SuccessPurchase.Subscribe([this] {
            if (_way == BackpackPaymentWay::ResourcePrice) {
                Collect({.iap = {}, .rewardedVideo = false, .resource = _price});
            }
        });
        _priceShort = _priceButton->NotEnough.Subscribe([](ResourceType type, int missing) {
            BuildingsServices::Current().NotEnoughSomething(type, missing, NotEnoughPlacement, {},
                                                            {});
        });
    }
}

void BuyBackpackModule::OnDestroy() {
    _storeClick.Reset();
    _storeCompleted.Reset();
    _videoCompleted.Reset();
    _priceSucceeded.Reset();
    _priceShort.Reset();
}

RUNTIME_RECORD_CONVERSIONS(BuyBackpackModule)

void RegisterBuyBackpackModuleComponentTypes() {
    Engine::ComponentTypes::Register<BuyBackpackModule>();
}

}  // namespace Game
