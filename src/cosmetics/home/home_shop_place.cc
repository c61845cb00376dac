/*
 * Runs a display place from its own purchase through the sale of one product after another.
 * UpdateProduct is the hub: setup, the filled receiver, the end of a countdown and the end of a
 * sale all lead to it, and it settles on either ShowProduct or EmptyPlace. Products are created
 * through callbacks, so a request counter decides whether an arriving one is still wanted. A press
 * on the button records the purchase in the save, then a routine plays the payment, sends the
 * product off in its pack and returns to the hub.
 */
#include "cosmetics/home/home_shop_place.h"

#include <utility>

#include "buildings/skip_button.h"
#include "cosmetics/home/home_product_pack_resource.h"
#include "cosmetics/home/home_products.h"
#include "cosmetics/home/interior_object.h"
#include "level/objects/resource.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/transform.h"
#include "platform/runtime/data_value.h"
#include "player/player_services.h"
#include "production/limited_resource_receiver_base.h"
#include "production/resource_collector.h"
#include "production/resource_indicator.h"
#include "publisher/analytics/analytics_helper.h"
#include "save/current_save.h"
#include "save/home_area.h"
#include "save/home_containers.h"
#include "settings/game_settings.h"
#include "settings/home_settings.h"
#include "ui/widgets/timer_view.h"
#include "ui/widgets/tween_timer_controller.h"
#include "world/entity_id.h"
#include "world/location.h"

namespace Game {

namespace {

// The references come from the scene and may be unset; an unset one is skipped, so callers need no
// check.
void Show(const Engine::Ref<Engine::SceneObject>& object, bool show) {
    if (object) {
        object->SetActive(show);
    }
}

// The hero's resource collector, from which the place's payment flies; none without a hero.
Engine::Ref<ResourceCollector> HeroCollector() {
    const auto location = Location::Instance();
    if (!location || !location->PlayerCharacter()) {
        return {};
    }
    const auto collectors =
        location->PlayerCharacter()->SceneObject()->GetComponentsInChildren<ResourceCollector>();
    return collectors.empty() ? Engine::Ref<ResourceCollector>() : collectors.front();
}

}  // namespace

bool HomeShopPlace::Purchased() const {
    // A false answer implies a receiver exists, which is why Initialize uses it without a test
    // when the place is not bought.
    return !_receiver || _receiver->IsFull();
}

std::string HomeShopPlace::Id() const {
    return _entityId ? _entityId->Id() : std::string();
}

// Only a successful lookup is kept: without a save or home area this returns null and the next
// call tries again, so callers test the result.
HomeShopPlaceContainer* HomeShopPlace::Container() {
    if (!_container) {
        const std::shared_ptr<GameSaveData> save = CurrentSave();
        const std::shared_ptr<HomeArea> home = CurrentSaveArea<HomeArea>();
        if (!save || !home) {
            return nullptr;
        }
        HomeShopPlaceContainer& record = home->GetHomeShopPlaceContainer(Id());
        if (GameSettings::IsReady()) {
            record.SetPresentationInterval(GameSettings::Get().HomeShopPresentationTime());
        }
        // The record belongs to the save, which the place keeps while it holds the record.
        _container = std::shared_ptr<HomeShopPlaceContainer>(save, &record);
    }
    return _container.get();
}

bool HomeShopPlace::HasInteriorObject() const {
    return _product && _product->SceneObject()->ActiveSelf();
}

Engine::Transform& HomeShopPlace::GetPose(ResourceType type) {
    (void)type;
    return Transform();
}

void HomeShopPlace::Awake() {
    PlayerTrigger::Awake();
    // A place in a shop waits for the shop's call, in the shop's order.
    if (!SceneObject()->GetComponentInParent<HomeShop>()) {
        Initialize();
    }
}

void HomeShopPlace::OnDestroy() {
    // DisposeTimer parks the running timer in _disposedTimer, so the reset has to follow it to
    // release that timer too.
    DisposeTimer();
    _disposedTimer.reset();
    PlayerTrigger::OnDestroy();
}

void HomeShopPlace::Initialize() {
    // A second call must not subscribe to the receiver again or rerun the setup.
    if (_initialized) {
        return;
    }
    _initialized = true;
    if (!Purchased()) {
        _receiverFull = _receiver->Full.Subscribe([this] { OnPlacePurchase(); });
    } else if (_receiver) {
        _receiver->SceneObject()->SetActive(false);
    }
    UpdateProduct();
}

void HomeShopPlace::OnPlacePurchase() {
    _receiverFull.Reset();
    if (_receiver) {
        _receiver->MarkPurchased();
        _receiver->SceneObject()->SetActive(false);
    }
    UpdateProduct();
}

bool HomeShopPlace::IsPresentationOver() {
    const HomeShopPlaceContainer* container = Container();
    return container != nullptr && container->IsTimeToUpdatePresentation();
}

// A due presentation takes precedence over the stored product: with "Bed" stored, the place keeps
// showing "Bed" until the time is over, then asks the save for the next id. With neither, the id
// stays empty and the place is emptied.
void HomeShopPlace::UpdateProduct() {
    const std::shared_ptr<HomeArea> home = CurrentSaveArea<HomeArea>();
    HomeShopPlaceContainer* container = Container();
    if (!Purchased() || !home || container == nullptr) {
        EmptyPlace();
        return;
    }
    std::string id;
    if (IsPresentationOver()) {
        id = home->GetNextShopPlaceProduct(Id());
    } else if (container->HasProduct()) {
        id = container->Product();
    }
    // A stored product the settings no longer describe counts as none.
    const GameSettings::HomeSettings* settings =
        GameSettings::IsReady() ? &GameSettings::Get().GetHomeSettings() : nullptr;
    if (id.empty() || settings == nullptr || !settings->GetHomePartContentDescriptor(id)
        || !settings->GetHomePartEconomyDescriptor(id)) {
        EmptyPlace();
        return;
    }
    // This also stops a running countdown and its skip button; the interaction handlers offer no
    // product button while a timer exists.
    ShowTimer(false);
    Show(_outOfStock, false);
    ShowProduct(id);
    // A hero already standing here will not enter again for the new product, so the button is put
    // up now.
    if (!Targets().empty()) {
        ShowProductButton(true);
    }
}

// Needs ready settings and both descriptors for the id, since it dereferences them unchecked;
// UpdateProduct tests all three first.
void HomeShopPlace::ShowProduct(const std::string& id) {
    const GameSettings::HomeSettings& settings = GameSettings::Get().GetHomeSettings();
    const GameSettings::HomePartContentDescriptor& content =
        *settings.GetHomePartContentDescriptor(id);
    _price = settings.GetHomePartEconomyDescriptor(id)->Price();
    if (_priceLabel) {
        _priceLabel->SceneObject()->SetActive(true);
        _priceLabel->Init(ResourceType::Money, _price);
    }
    const std::string& tag = content.Tag();
    Show(_decorPlaceMesh, tag == InteriorObjectPlacementType::Tabletop);
    Show(_wallPlaceMesh, tag == InteriorObjectPlacementType::Wall);
    // The same product already on display keeps its object; only price and stands were refreshed.
    // If it is still on its way, _product is empty and a new request replaces the old one.
    if (_productId == id && _product) {
        return;
    }
    // One product at a time: the one shown before goes back to its pool.
    ClearProduct();
    _productId = id;
    const Engine::Ref<Engine::SceneObject>& pose =
        tag == InteriorObjectPlacementType::Wall       ? _wallPlace
        : tag == InteriorObjectPlacementType::Tabletop ? _decorPlace
                                                       : _commonPlace;
    Engine::Transform& at = pose ? pose->Transform() : Transform();
    // Read after ClearProduct has raised the counter. If that made it 5, the callback carries 5;
    // another clear makes it 6, and the late product is destroyed on arrival instead of appearing
    // beside its successor.
    const std::uint64_t request = _request;
    auto arrived =
        [weak = std::weak_ptr<HomeShopPlace>(Engine::Ref<HomeShopPlace>::From(this).Shared()),
         request](const Engine::Ref<HomeProduct>& product) {
            const std::shared_ptr<HomeShopPlace> self = weak.lock();
            if (!product) {
                return;
            }
            // The weak pointer keeps a pending creation from prolonging the place's life, and a
            // place still referenced elsewhere may already be destroyed, so both are tested.
            if (!self || self->IsDestroyed() || request != self->_request) {
                product->Destroy();
                return;
            }
            self->_product = product;
        };
    const HomeScreenType screen = content.ScreenType();
    // The Floor screen holds two kinds: a carpet tagged Floor is a separate piece, while a floor
    // covering without a placement tag goes to HomeFloor below.
    const bool piece = screen == HomeScreenType::Interior || screen == HomeScreenType::Decor
                       || (screen == HomeScreenType::Floor
                           && (tag == InteriorObjectPlacementType::Floor
                               || tag == InteriorObjectPlacementType::Wall
                               || tag == InteriorObjectPlacementType::Tabletop));
    if (piece) {
        InteriorObject::Create(content.Id(), at.Position(), at.Rotation(), nullptr,
                               [arrived](Engine::Ref<InteriorObject> object) { arrived(object); });
    } else if (screen == HomeScreenType::Floor) {
        HomeFloor::Create(id, at.Position(),
                          [arrived](Engine::Ref<HomeFloor> floor) { arrived(floor); });
    } else if (screen == HomeScreenType::Wall) {
        HomeWall::Create(id, at.Position(), at.Right(),
                         [arrived](Engine::Ref<HomeWall> wall) { arrived(wall); });
    }
}

void HomeShopPlace::ClearProduct() {
    // Raising the counter also disowns a product still being created, not just the one on display.
    ++_request;
    _productId.clear();
    if (const Engine::Ref<HomeProduct> product = std::move(_product)) {
        product->Destroy();
    }
}

void HomeShopPlace::EmptyPlace() {
    Show(_decorPlaceMesh, false);
    Show(_wallPlaceMesh, false);
    if (_priceLabel) {
        _priceLabel->SceneObject()->SetActive(false);
    }
    // No product stays on show without its price (the one sold has left as a pack).
    ClearProduct();
    if (!Purchased()) {
        Show(_outOfStock, false);
        ShowTimer(false);
        return;
    }
    // Still empty although a product is due means that no usable one was found, so no countdown
    // would help; otherwise the countdown runs. The two signs exclude each other.
    const bool due = IsPresentationOver();
    ShowTimer(!due);
    Show(_outOfStock, due);
}

void HomeShopPlace::ShowTimer(bool show) {
    Show(_newItem, show);
    if (_timerView) {
        _timerView->SceneObject()->SetActive(show);
    }
    HomeShopPlaceContainer* container = Container();
    if (!show || container == nullptr) {
        if (_skipButtonHandler) {
            _skipButtonHandler->Deinitialize();
        }
        DisposeTimer();
        return;
    }
    // One countdown at a time.
    DisposeTimer();
    _timer = std::make_shared<Loomwork::Timer::TweenTimerController>();
    // Subscribed before Start, so that even an end raised inside Start would be heard.
    _timerEnded = _timer->Ended().Subscribe([this] { UpdateProduct(); });
    if (_timerView) {
        _timerView->Attach(_timer);
    }
    // Shares ownership with _container, so the timer keeps the save behind the record alive while
    // it counts.
    _timer->Start(std::shared_ptr<const Loomwork::Timer::ITimeContainer>(_container, container));
    if (_skipButtonHandler) {
        _skipButtonHandler->Initialize(*container);
    }
}

// Unsubscribes first, so disposing cannot lead back into UpdateProduct. The timer is parked rather
// than freed because its own end event can be the caller, through UpdateProduct and ShowTimer;
// freeing it there would destroy an object still executing. Without a timer this does nothing.
void HomeShopPlace::DisposeTimer() {
    if (_timer) {
        _timerEnded.Reset();
        if (_timerView) {
            _timerView->Detach(_timer);
        }
        _timer->Dispose();
        _disposedTimer = std::move(_timer);
    }
}

void HomeShopPlace::OnBeginInteraction(PlayerCharacterTarget& player) {
    PlayerTrigger::OnBeginInteraction(player);
    if (!_timer && Purchased() && _product) {
        ShowProductButton(true);
    }
}

void HomeShopPlace::OnEndInteraction(PlayerCharacterTarget& player) {
    if (!_timer && Purchased() && _product) {
        ShowProductButton(false);
    }
    PlayerTrigger::OnEndInteraction(player);
}

void HomeShopPlace::ShowProductButton(bool show) {
    if (show) {
        // A product being paid for has no button: re-entering during the sale shows none.
        if (_button || _selling) {
            return;
        }
        _button = HomeShopPurchaseButton::Create(
            HomeShopPurchaseButtonType::Product, _buttonAnchor ? _buttonAnchor : SceneObject(),
            Currency::Money, _price, [self = Engine::Ref<HomeShopPlace>::From(this)] {
                if (self) {
                    self->OnProductPurchase();
                }
            });
        return;
    }
    // The member is given up before the button hides, so a later call can create a new one without
    // waiting for it.
    if (const Engine::Ref<HomeShopPurchaseButton> button = std::move(_button)) {
        button->HideAndDestroy();
    }
}

void HomeShopPlace::OnProductPurchase() {
    // The button can be up before its product has arrived, as UpdateProduct shows it right after
    // asking for the product; such a press does nothing.
    if (!_product || _selling) {
        return;
    }
    // Recorded before the routine starts, so the purchase does not depend on the payment being
    // played to its end.
    if (const std::shared_ptr<HomeArea> home = CurrentSaveArea<HomeArea>()) {
        home->PurchaseHomeProduct(_productId);
    }
    AnalyticsHelper::TrackItem(_productId);
    ShowProductButton(false);
    // Set before the routine starts, so no new button can appear between the press and the end of
    // the sale.
    _selling = true;
    StartRoutine(PurchaseHomeProductRoutine());
}

Engine::Routine HomeShopPlace::PurchaseHomeProductRoutine() {
    for (int i = 0; i < kPayPickups; ++i) {
        // Looked up for each pickup, as the hero may be gone after a wait; the pause is kept even
        // then. Ten pickups with 0.1 seconds after each put the poof about one second after the
        // press.
        if (const Engine::Ref<ResourceCollector> collector = HeroCollector()) {
            Resource::CreateTransfer(ResourceType::Money, *collector, *this, {});
        }
        co_yield Engine::WaitForSeconds{kPaySpacing};
    }
    PlayerServices::Current().CreateVfx(CustomVfxType::FxFirePoof, Transform().Position(),
                                        Engine::Quaternion::Identity());
    // The product leaves the place inside its pack; the place lets go of it.
    ++_request;
    // The steps of ClearProduct are repeated by hand because the product must survive for its
    // pack; it is destroyed only if no pack could be made.
    _productId.clear();
    if (const Engine::Ref<HomeProduct> product = std::move(_product)) {
        if (!HomeProductPackResource::Create(*product)) {
            product->Destroy();
        }
    }
    // Must precede UpdateProduct: ShowProductButton refuses a button during a sale, so a hero
    // still standing here would get none for the next product.
    _selling = false;
    UpdateProduct();
}

// Places below a shop skip the setup in their own Awake and rely on this loop, so each needs an
// entry in the list; empty entries are passed over.
void HomeShop::Awake() {
    for (const Engine::Ref<HomeShopPlace>& place : _homeShopPlaces) {
        if (place) {
            place->Initialize();
        }
    }
}

RUNTIME_RECORD_CONVERSIONS(HomeShopPlace)
ENGINE_COMPONENT_TYPE(HomeShopPlace)
RUNTIME_RECORD_CONVERSIONS(HomeShop)
ENGINE_COMPONENT_TYPE(HomeShop)

}  // namespace Game
