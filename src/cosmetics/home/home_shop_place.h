#pragma once

// The home's shop: display places that, once bought through their receiver (a place without one
// is bought from the start), show one home product at a time, chosen by the save from the kinds
// the place sells. The hero standing at a place gets a money button for the product; bought, the
// product flies off as a pack for the hero to pick up and the place stays empty behind a
// countdown (with its skip button) until the next product is due, or shows it is out of stock.

#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "cosmetics/home/home_shop_purchase_button.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "production/resource_holder.h"
#include "world/player_triggers.h"

namespace Engine {
class SceneObject;
class Transform;
}  // namespace Engine

namespace Loomwork::Timer {
class TimerView;
class TweenTimerController;
}  // namespace Loomwork::Timer

namespace Game {

class EntityId;
class HomeProduct;
class HomeShopPlaceContainer;
class LimitedResourceReceiverBase;
class ResourceIndicator;
class SkipButtonHandler;

class HomeShopPlace final : public PlayerTrigger, public IResourceHolder {
public:
    // Pickups flying from the hero to the place as it pays, one every kPaySpacing seconds.
    static constexpr int kPayPickups = 10;
    static constexpr float kPaySpacing = 0.1f;

    // The place is bought: it has no receiver, or its receiver is full.
    [[nodiscard]] bool Purchased() const;

    // The place's save record, fetched once with the settings' presentation time.
    HomeShopPlaceContainer* Container();

    // A product stands on display.
    [[nodiscard]] bool HasInteriorObject() const;

    const Engine::Ref<HomeProduct>& Product() const { return _product; }

    // The place's key in the save: its entity id.
    [[nodiscard]] std::string Id() const;

    Engine::Transform& GetPose(ResourceType type) override;

    // Sets the place up; its shop calls it in order, a place without a shop on its own wake-up.
    void Initialize();

    // Shows the product due (a new one once the presentation time is over), or the place empty.
    void UpdateProduct();

    // Hides the product's stands and price; a bought place shows its countdown, or that it is out
    // of stock when nothing could be picked although one was due.
    void EmptyPlace();

    void ShowTimer(bool show);
    void ShowProductButton(bool show);

    const Engine::Ref<HomeShopPurchaseButton>& Button() const { return _button; }

    const Engine::Ref<Engine::SceneObject>& OutOfStock() const { return _outOfStock; }

    const Engine::Ref<Engine::SceneObject>& NewItem() const { return _newItem; }

    const Engine::Ref<ResourceIndicator>& PriceLabel() const { return _priceLabel; }

    template <class Self = HomeShopPlace>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_entityId", &Self::_entityId),
                          Field("_decorPlaceMesh", &Self::_decorPlaceMesh),
                          Field("_wallPlaceMesh", &Self::_wallPlaceMesh),
                          Field("_commonPlace", &Self::_commonPlace),
                          Field("_decorPlace", &Self::_decorPlace),
                          Field("_wallPlace", &Self::_wallPlace),
                          Field("_priceLabel", &Self::_priceLabel),
                          Field("_timerView", &Self::_timerView),
                          Field("_newItem", &Self::_newItem),
                          Field("_outOfStock", &Self::_outOfStock),
                          Field("_receiver", &Self::_receiver),
                          Field("_skipButtonHandler", &Self::_skipButtonHandler),
                          Field("_buttonAnchor", &Self::_buttonAnchor)};
    }

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnBeginInteraction(PlayerCharacterTarget& player) override;
    void OnEndInteraction(PlayerCharacterTarget& player) override;

private:
    void OnPlacePurchase();
    void OnProductPurchase();
    Engine::Routine PurchaseHomeProductRoutine();
    void ShowProduct(const std::string& id);
    void ClearProduct();
    [[nodiscard]] bool IsPresentationOver();
    void DisposeTimer();

    Engine::Ref<EntityId> _entityId;
    Engine::Ref<Engine::SceneObject> _decorPlaceMesh;
    Engine::Ref<Engine::SceneObject> _wallPlaceMesh;
    Engine::Ref<Engine::SceneObject> _commonPlace;
    Engine::Ref<Engine::SceneObject> _decorPlace;
    Engine::Ref<Engine::SceneObject> _wallPlace;
    Engine::Ref<ResourceIndicator> _priceLabel;
    Engine::Ref<Loomwork::Timer::TimerView> _timerView;
    Engine::Ref<Engine::SceneObject> _newItem;
    Engine::Ref<Engine::SceneObject> _outOfStock;
    Engine::Ref<LimitedResourceReceiverBase> _receiver;
    Engine::Ref<SkipButtonHandler> _skipButtonHandler;
    Engine::Ref<Engine::SceneObject> _buttonAnchor;

    Engine::Ref<HomeProduct> _product;
    std::string _productId;
    int _price = 0;
    // One product button at most (the place's only kind of button).
    Engine::Ref<HomeShopPurchaseButton> _button;
    std::shared_ptr<Loomwork::Timer::TweenTimerController> _timer;
    // A countdown that ended disposes itself inside its own end: freed at the next dispose.
    std::shared_ptr<Loomwork::Timer::TweenTimerController> _disposedTimer;
    Runtime::ScopedSubscription _timerEnded;
    Runtime::ScopedSubscription _receiverFull;
    std::shared_ptr<HomeShopPlaceContainer> _container;
    // Each display asked for: a product arriving after a newer one was asked for is let go.
    std::uint64_t _request = 0;
    bool _initialized = false;
    bool _selling = false;
};

// The parent of the shop's places: it sets them up in order when it wakes.
class HomeShop final : public Engine::Behaviour {
public:
    const std::vector<Engine::Ref<HomeShopPlace>>& Places() const { return _homeShopPlaces; }

    template <class Self = HomeShop>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_homeShopPlaces", &Self::_homeShopPlaces)};
    }

protected:
    void Awake() override;

private:
    std::vector<Engine::Ref<HomeShopPlace>> _homeShopPlaces;
};

RUNTIME_TYPE_NAME(HomeShopPlace, "Game.HomeShopPlace");
RUNTIME_TYPE_NAME(HomeShop, "Game.HomeShop");

// The conversions of these components' fields compile once, in home_shop_place.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(HomeShopPlace);
ENGINE_COMPONENT_TYPE_ELSEWHERE(HomeShopPlace);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(HomeShop);
ENGINE_COMPONENT_TYPE_ELSEWHERE(HomeShop);

}  // namespace Game
