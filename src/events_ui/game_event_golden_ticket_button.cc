/*
 * Keeps a button's look and its tap in step with the premium purchase. Start sets the two state
 * objects and subscribes to the button and to the controller's purchase event; that event then
 * drops the tap and switches the states. Each subscription has its own member, so the tap can end
 * while the press animation goes on.
 */
#include "events_ui/game_event_golden_ticket_button.h"

#include <memory>
#include <utility>

#include "events/game_event_screens.h"
#include "events_ui/product_view_item.h"
#include "game/play/game_manager.h"
#include "platform/engine/animator.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/runtime/data_value.h"
#include "ui/widgets/loom_button.h"

namespace Game {

// Call before Start, which subscribes to the button held at that moment; a button set later gets
// no handlers until Start runs again.
void GameEventGoldenTicketButton::SetParts(Engine::Ref<Loomwork::UI::LoomButton> button,
                                           Engine::Ref<Engine::Animator> animator,
                                           Engine::Ref<Engine::SceneObject> normalState,
                                           Engine::Ref<Engine::SceneObject> premiumState) {
    _button = std::move(button);
    _animator = std::move(animator);
    _normalState = std::move(normalState);
    _premiumState = std::move(premiumState);
}

void GameEventGoldenTicketButton::Start() {
    ShowStates();
    _clicked.Reset();
    if (_button) {
        _clicked = _button->OnClick.Subscribe([] { OpenPremiumScreen(); });
        if (_animator) {
            // The parameter name is hashed once and the hash captured, so presses don't hash the
            // string again.
            const int pressed = Engine::Animator::StringToHash(kIsPressedParameter);
            _pressedDown = _button->PressedDown.Subscribe(
                [this, pressed](const Engine::UI::PointerEventData&) {
                    _animator->SetBool(pressed, true);
                });
            _goesUp =
                _button->GoesUp.Subscribe([this, pressed](const Engine::UI::PointerEventData&) {
                    _animator->SetBool(pressed, false);
                });
        }
    }
    _premiumPurchased.Reset();
    const auto manager = GameManager::Instance();
    // With no manager or no controller the button still works, but the states then stay as
    // ShowStates left them.
    if (const auto controller = manager ? manager->GameEventsController() : nullptr) {
        _premiumPurchased =
            controller->PremiumPurchased.Subscribe([this] { OnPremiumPurchased(); });
    }
}

void GameEventGoldenTicketButton::OpenPremiumScreen() {
    GameEventScreens& screens = GameEventScreens::Current();
    if (!screens.IsGoldenTicketScreenOpen()) {
        (void)screens.ShowGoldenTicketScreen();
    }
}

void GameEventGoldenTicketButton::ShowStates() {
    // Exactly one of the two objects is active when both are set; either may be missing.
    const bool premium = ProductViewItem::PremiumPurchased();
    if (_premiumState) {
        _premiumState->SetActive(premium);
    }
    if (_normalState) {
        _normalState->SetActive(!premium);
    }
}

// Bought: the button no longer opens the screen.
void GameEventGoldenTicketButton::OnPremiumPurchased() {
    // The press and release subscriptions stay, so the animator still follows the finger after the
    // purchase.
    _clicked.Reset();
    _premiumPurchased.Reset();
    ShowStates();
}

void GameEventGoldenTicketButton::OnDestroy() {
    _clicked.Reset();
    _pressedDown.Reset();
    _goesUp.Reset();
    _premiumPurchased.Reset();
}

RUNTIME_RECORD_CONVERSIONS(GameEventGoldenTicketButton)
ENGINE_COMPONENT_TYPE(GameEventGoldenTicketButton)

}  // namespace Game
