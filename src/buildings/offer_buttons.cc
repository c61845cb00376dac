#include "buildings/offer_buttons.h"

#include <utility>

#include "buildings/buildings_component_types.h"
#include "game/play/game_session.h"
#include "platform/engine/component_types.h"
#include "platform/runtime/data_value.h"
#include "settings/game_settings.h"

namespace Game {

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
    if (handler == nullptr) {
        SetCompleted();
        return;
    }
    handler->ShowSpecialOffer(_actionSource, _actionInitiator, CompletionCallback());
}

void SpecialOfferTraderOfferAction::Queue(OfferTraderRef handler, std::string actionSource,
                                          Game::ActionInitiator actionInitiator) {
    auto action = std::make_shared<SpecialOfferTraderOfferAction>(
        std::move(handler), std::move(actionSource), actionInitiator);
    if (const Engine::Ref<GameSession>& session = GameSession::Instance()) {
        session->AddAction(std::move(action));
    } else {
        action->Execute();
    }
}

template <class TType>
void OfferButton<TType>::Initialize(OfferTraderRef handler, std::string actionSource,
                                    Game::ActionInitiator actionInitiator,
                                    Engine::Ref<Engine::SceneObject> anchor) {
    _handler = std::move(handler);
    _actionSource = std::move(actionSource);
    _actionInitiator = actionInitiator;
    TypedWorldControlButton<TType>::Initialize(std::move(anchor));
}

template <class TType>
void OfferButton<TType>::OnClicked() {
    if (SpecialOfferTraderCallbackHandler* handler = _handler.Get()) {
        handler->ShowSpecialOffer(_actionSource, _actionInitiator);
    }
}

template class OfferButton<IAPStoreColorType>;
template class OfferButton<ShopOfferButtonType>;
template class OfferButton<ResourceSpecialOfferColor>;

Engine::Ref<SpecialOfferButton>
SpecialOfferButton::Create(IAPStoreColorType type, OfferTraderRef handler,
                           const std::string& actionSource, Game::ActionInitiator actionInitiator,
                           Engine::Ref<Engine::SceneObject> anchor) {
    Engine::Ref<SpecialOfferButton> button = TakeWorldButton<SpecialOfferButtonFactory>(type);
    if (button) {
        button->_traderYOffset = {0, GameSettings::Get().TraderYOffset(), 0};
        button->Initialize(std::move(handler), actionSource, actionInitiator, std::move(anchor));
    }
    return button;
}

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

Engine::Ref<ResourceSpecialOfferButton>
ResourceSpecialOfferButton::Create(ResourceSpecialOfferColor color, OfferTraderRef handler,
                                   const std::string& offerId, const std::string& actionSource,
                                   Game::ActionInitiator actionInitiator,
                                   Engine::Ref<Engine::SceneObject> anchor) {
    Engine::Ref<ResourceSpecialOfferButton> button =
        TakeWorldButton<ResourceSpecialOfferButtonFactory>(color);
    if (button) {
        button->_offerId = offerId;
        button->Initialize(std::move(handler), actionSource, actionInitiator, std::move(anchor));
    }
    return button;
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
