/*
 * Carries an offer from a floating button, or from a queued session action, to the trader that
 * shows it. A Create method takes a button from its factory, sets what the look needs and calls
 * Initialize, which stores the trader and starts the shared button behaviour. A tap calls the
 * trader's form without a callback; the session action calls the form with one, so that it can
 * complete when the offer is over. Both reach the trader through OfferTraderRef and must cope with
 * it being gone. The resource offer button also picks between a flat and a 3D picture, and may
 * delay its appearance for the latter.
 */
#include "buildings/offer_buttons.h"

#include <memory>
#include <utility>

#include "buildings/buildings_component_types.h"
#include "buildings/offer_trader_services.h"
#include "buildings/special_offer_trader_offer_action.h"
#include "game/play/session_action_queue.h"
#include "hud/ui_3d_scene.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/ui/image.h"
#include "platform/runtime/data_value.h"
#include "production/resource_icons.h"
#include "save/game_save_services.h"
#include "settings/game_settings.h"
#include "settings/sprite_reference.h"
#include "store/icons/resource_special_offer_icon.h"
#include "world/object_layer.h"

namespace Game {

// A value outside the enumeration leaves the switch as well and reads as "Undefined".
std::string ActionInitiatorName(ActionInitiator initiator) {
    switch (initiator) {
    case ActionInitiator::User:
        return "User";
    case ActionInitiator::Game:
        return "Game";
    case ActionInitiator::Undefined:
        break;
    }
    return "Undefined";
}

// Locks the weak reference just for the lookup, so the raw pointer returned does not keep the
// trader alive: use it at once and don't store it. The cast crosses from the component to the
// handler interface and gives null for a component that doesn't implement it.
SpecialOfferTraderCallbackHandler* OfferTraderRef::Get() const {
    const Engine::Ref<Engine::Component> trader(_trader.lock());
    return trader ? dynamic_cast<SpecialOfferTraderCallbackHandler*>(trader.Get()) : nullptr;
}

SpecialOfferTraderOfferAction::SpecialOfferTraderOfferAction(OfferTraderRef handler,
                                                             std::string actionSource,
                                                             Game::ActionInitiator actionInitiator)
    : GameSessionAction(GameSessionActionType::SpecialOfferTraderOffer)
    , _handler(std::move(handler))
    , _actionSource(std::move(actionSource))
    , _actionInitiator(actionInitiator) {}

void SpecialOfferTraderOfferAction::Execute() {
    SpecialOfferTraderCallbackHandler* handler = _handler.Get();
    // With the trader gone nobody would run the callback, so the action completes itself here
    // instead of staying unfinished.
    if (handler == nullptr) {
        SetCompleted();
        return;
    }
    // The action stays open until the trader runs this callback, which it does after the offer
    // closes, or at once if it has nothing to show.
    handler->ShowSpecialOffer(_actionSource, _actionInitiator, CompletionCallback());
}

void SpecialOfferTraderOfferAction::Queue(OfferTraderRef handler, std::string actionSource,
                                          Game::ActionInitiator actionInitiator) {
    // Only the weak trader reference goes into the action. The trader is looked up in Execute, so
    // it may be destroyed while the action waits.
    auto action = std::make_shared<SpecialOfferTraderOfferAction>(
        std::move(handler), std::move(actionSource), actionInitiator);
    QueueOrExecuteSessionAction(std::move(action));
}

template <class TType>
void OfferButton<TType>::Initialize(OfferTraderRef handler, std::string actionSource,
                                    Game::ActionInitiator actionInitiator,
                                    Engine::Ref<Engine::SceneObject> anchor) {
    // These are set before the base Initialize shows the button, so that a tap finds the values of
    // this use and not those of an earlier one from the pool.
    _handler = std::move(handler);
    _actionSource = std::move(actionSource);
    _actionInitiator = actionInitiator;
    TypedWorldControlButton<TType>::Initialize(std::move(anchor));
}

template <class TType>
void OfferButton<TType>::OnClicked() {
    // A tap after the trader was destroyed does nothing.
    if (SpecialOfferTraderCallbackHandler* handler = _handler.Get()) {
        handler->ShowSpecialOffer(_actionSource, _actionInitiator);
    }
}

// The template's bodies live in this file, and the header declares these instances extern. Another
// look type needs its own line here and there, or its users fail to link.
template class OfferButton<IAPStoreColorType>;
template class OfferButton<ShopOfferButtonType>;
template class OfferButton<ResourceSpecialOfferColor>;

Engine::Ref<SpecialOfferButton>
SpecialOfferButton::Create(IAPStoreColorType type, OfferTraderRef handler,
                           const std::string& actionSource, Game::ActionInitiator actionInitiator,
                           Engine::Ref<Engine::SceneObject> anchor) {
    Engine::Ref<SpecialOfferButton> button = TakeWorldButton<SpecialOfferButtonFactory>(type);
    if (button) {
        // Set ahead of Initialize, because following the anchor calls for TryGetAnchorPosition,
        // which adds this offset.
        button->_traderYOffset = {0, GameSettings::Get().TraderYOffset(), 0};
        button->Initialize(std::move(handler), actionSource, actionInitiator, std::move(anchor));
    }
    return button;
}

// Raises the base position by the offset: an anchor at height 2 with an offset of 1.5 puts the
// button at 3.5. When the base has no position the failure is passed on and no offset is added.
bool SpecialOfferButton::TryGetAnchorPosition(Engine::Vector3& position) const {
    if (!OfferButton::TryGetAnchorPosition(position)) {
        return false;
    }
    position = position + _traderYOffset;
    return true;
}

Engine::Ref<ShopOfferButton> ShopOfferButton::Create(ShopOfferButtonType type,
                                                     OfferTraderRef handler,
                                                     const std::string& actionSource,
                                                     Game::ActionInitiator actionInitiator,
                                                     Engine::Ref<Engine::SceneObject> anchor) {
    Engine::Ref<ShopOfferButton> button = TakeWorldButton<ShopOfferButtonFactory>(type);
    if (button) {
        button->Initialize(std::move(handler), actionSource, actionInitiator, std::move(anchor));
    }
    return button;
}

Engine::Ref<ResourceSpecialOfferButton> ResourceSpecialOfferButton::Create(
    ResourceSpecialOfferColor color, OfferTraderRef handler, const std::string& offerId,
    const IAPResourceOfferSettings* offerSettings, const std::string& actionSource,
    Game::ActionInitiator actionInitiator, Engine::Ref<Engine::SceneObject> anchor) {
    Engine::Ref<ResourceSpecialOfferButton> button =
        TakeWorldButton<ResourceSpecialOfferButtonFactory>(color);
    if (button) {
        button->_offerId = offerId;
        button->_traderYOffset = {0, GameSettings::Get().TraderYOffset(), 0};
        button->Initialize(std::move(handler), actionSource, actionInitiator, std::move(anchor));
        // Comes after Initialize because the 3D case replaces the show that Initialize began, and
        // it tests whether the outline is active in the scene. It also needs `_offerId`, set
        // above, to create the 3D icon.
        button->ShowPicture(offerSettings);
    }
    return button;
}

// Chooses between the flat icon and the 3D one and sets both parts either way, since a pooled
// button may still carry the state of its last offer. Without settings there is no flat picture,
// so the 3D branch runs. Each picture part is optional.
void ResourceSpecialOfferButton::ShowPicture(const IAPResourceOfferSettings* offerSettings) {
    const SpriteReference* picture = nullptr;
    ResourceType type = ResourceType::None;
    if (offerSettings != nullptr) {
        // Only the first reward counts: an offer of rewards A and B shows the icon of A.
        type = offerSettings->rewards.empty() ? ResourceType{0}
                                              : offerSettings->rewards.front().ResourceType;
        picture = GameSettings::Get().GetResourceIcon(type);
    }
    if (picture != nullptr) {
        if (_icon) {
            _icon->SceneObject()->SetActive(true);
            _icon->SetPreserveAspect(true);
            SetResourceIcon(*_icon, type);
        }
        if (_outline) {
            _outline->SceneObject()->SetActive(false);
        }
        return;
    }
    if (_icon) {
        _icon->SceneObject()->SetActive(false);
    }
    if (_outline) {
        _outline->SceneObject()->SetActive(true);
    }
    if (_ui3DScene) {
        _icon3D = ResourceSpecialOfferIcon::Create(
            _offerId, true, ObjectLayer::Render3Dto2DSecond(), _ui3DScene->Holder(), 0);
        if (_outline) {
            _outline->Init(_ui3DScene);
        }
    }
    // The wait is needed only if the outline can really be seen and its scene has no frame yet. If
    // the scene is ready already, the show started by Initialize is left to run.
    if (_outline && _outline->SceneObject()->ActiveInHierarchy() && _ui3DScene
        && !_ui3DScene->IsReady() && VisualRoot()) {
        // Drawn while invisible, so that the 3D scene renders; the pop waits for its first frame.
        WorldControlButtonMotion::PlayShow(nullptr, this, ShowTime, false);
        VisualRoot()->Transform().SetLocalScale(Engine::Vector3::One());
        VisualRoot()->SetAlpha(0);
        // Ends a wait still pending, so that two routines can't both play the pop.
        StopRoutine(_showing);
        _showing = StartRoutine(ShowWhenRendered());
    }
}

Engine::Routine ResourceSpecialOfferButton::ShowWhenRendered() {
    // A scene that disappears ends the wait too; otherwise the button would stay invisible for
    // good.
    co_yield Engine::WaitUntil{[this] {
        return !_ui3DScene || _ui3DScene->IsReady();
    }};
    // The routine is about to finish, so its handle is dropped and a later OnDisable has nothing
    // left to stop.
    _showing = {};
    WorldControlButtonMotion::PlayShow(VisualRoot().Get(), this, ShowTime, false);
}

bool ResourceSpecialOfferButton::TryGetAnchorPosition(Engine::Vector3& position) const {
    if (!OfferButton::TryGetAnchorPosition(position)) {
        return false;
    }
    position = position + _traderYOffset;
    return true;
}

// Undoes what ShowPicture started before the button rests. Stopping the routine keeps a late pop
// from playing on a disabled button, and destroying the icon here matters because ShowPicture
// overwrites `_icon3D` without destroying the old one.
void ResourceSpecialOfferButton::OnDisable() {
    StopRoutine(_showing);
    _showing = {};
    if (_icon3D) {
        _icon3D->Destroy();
        _icon3D = {};
    }
    OfferButton::OnDisable();
}

RUNTIME_ENUM_MEMBERS(ShopOfferButtonType, Gems, VIP, StarterPack, MinerVIP)

RUNTIME_RECORD_CONVERSIONS(SpecialOfferButton)
RUNTIME_RECORD_CONVERSIONS(SpecialOfferButtonFactory)
RUNTIME_RECORD_CONVERSIONS(ShopOfferButton)
RUNTIME_RECORD_CONVERSIONS(ShopOfferButtonFactory)
RUNTIME_RECORD_CONVERSIONS(ResourceSpecialOfferButton)
RUNTIME_RECORD_CONVERSIONS(ResourceSpecialOfferButtonFactory)

void RegisterOfferButtonsComponentTypes() {
    using Engine::ComponentTypes;
    // The factory is registered beside its button, as Create obtains the button through it.
    ComponentTypes::Register<SpecialOfferButton>();
    ComponentTypes::Register<SpecialOfferButtonFactory>();
}

void RegisterShopOfferButtonsComponentTypes() {
    using Engine::ComponentTypes;
    ComponentTypes::Register<ShopOfferButton>();
    ComponentTypes::Register<ShopOfferButtonFactory>();
    ComponentTypes::Register<ResourceSpecialOfferButton>();
    ComponentTypes::Register<ResourceSpecialOfferButtonFactory>();
}

}  // namespace Game
