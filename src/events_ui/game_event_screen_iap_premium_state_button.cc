/*
 * Keeps two scene objects, one for the offer and one for the owned state, in step with whether the
 * running event's tier is owned. Start paints them once, then subscribes to the tap and to three
 * purchase events of the controller, each of which repaints through ShowStates. A tap goes by
 * ShowSuperPremiumPopup to OfferTier. Ownership is asked of the current controller each time and
 * not stored here.
 */
#include "events_ui/game_event_screen_iap_premium_state_button.h"

#include <memory>
#include <string>
#include <utility>

#include "events/game_events_controller.h"
#include "events_ui/current_game_events_controller.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/runtime/data_value.h"
#include "ui/widgets/loom_button.h"

namespace Game {
// Only stores the parts. Start is what subscribes to the tap and paints the states, so parts given
// after it has run get neither by this call.
void GameEventScreenIAPPremiumStateButton::SetParts(Engine::Ref<Loomwork::UI::LoomButton> button,
                                                    Engine::Ref<Engine::SceneObject> offerState,
                                                    Engine::Ref<Engine::SceneObject> ownedState,
                                                    IAPPremiumPassType premiumType) {
    _button = std::move(button);
    _offerState = std::move(offerState);
    _ownedState = std::move(ownedState);
    _premiumType = premiumType;
}

void GameEventScreenIAPPremiumStateButton::Start() {
    ShowStates();
    _clicked.Reset();
    if (_button) {
        _clicked = _button->OnClick.Subscribe([this] { (void)ShowSuperPremiumPopup(); });
    }
    _premiumPurchased.Reset();
    _megaPremiumPurchased.Reset();
    _superPremiumPurchased.Reset();
    if (const auto controller = CurrentGameEventsController()) {
        // The triple pass's tiers are recorded without a premium purchase event of their own.
        _premiumPurchased = controller->PremiumPurchased.Subscribe([this] { ShowStates(); });
        _megaPremiumPurchased = controller->MegaPremiumPurchased.Subscribe(
            [this](IGameEventsController&) { ShowStates(); });
        _superPremiumPurchased = controller->SuperPremiumPurchased.Subscribe(
            [this](IGameEventsController&) { ShowStates(); });
    }
}

bool GameEventScreenIAPPremiumStateButton::IsTierOwned() const {
    return IsTierOwned(_premiumType);
}

bool GameEventScreenIAPPremiumStateButton::IsTierOwned(IAPPremiumPassType type) {
    const auto controller = CurrentGameEventsController();
    // No controller reads as not owned, so ShowStates shows the offer; OfferTier has its own
    // controller check and still refuses the tap.
    if (!controller) {
        return false;
    }
    switch (type) {
    case IAPPremiumPassType::MegaPass:
        return controller->IsActiveEventMegaPremiumPurchased();
    case IAPPremiumPassType::SuperPass:
        return controller->IsActiveEventSuperPremiumPurchased();
    // SinglePass, the default of _premiumType, is answered here, as is any value without a case
    // above.
    default:
        return controller->IsActiveEventPremiumPurchased();
    }
}

bool GameEventScreenIAPPremiumStateButton::ShowSuperPremiumPopup() {
    return OfferTier(_premiumType);
}

bool GameEventScreenIAPPremiumStateButton::OfferTier(IAPPremiumPassType type) {
    const auto controller = CurrentGameEventsController();
    if (!controller || IsTierOwned(type)) {
        return false;
    }
    const std::string productId = controller->ActiveEventPremiumProductId(type);
    // An empty id means the tier has no product to sell, so no popup is requested.
    if (productId.empty()) {
        return false;
    }
    controller->OpenSuperPremiumPopup(productId, type);
    return true;
}

void GameEventScreenIAPPremiumStateButton::ShowStates() {
    const bool owned = IsTierOwned();
    // The two objects are checked separately, so a button with only one of them still switches
    // that one.
    if (_ownedState) {
        _ownedState->SetActive(owned);
    }
    if (_offerState) {
        _offerState->SetActive(!owned);
    }
}

void GameEventScreenIAPPremiumStateButton::OnDestroy() {
    _clicked.Reset();
    _premiumPurchased.Reset();
    _megaPremiumPurchased.Reset();
    _superPremiumPurchased.Reset();
}

RUNTIME_RECORD_CONVERSIONS(GameEventScreenIAPPremiumStateButton)
ENGINE_COMPONENT_TYPE(GameEventScreenIAPPremiumStateButton)

}  // namespace Game
