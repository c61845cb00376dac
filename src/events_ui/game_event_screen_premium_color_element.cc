/*
 * Colors a graphic by one of two pairs of group and element type, chosen by whether the active
 * event's premium is bought. Enabling subscribes to the purchase event and applies the scheme; a
 * purchase applies the stored scheme again, and the color changes because the pair is chosen anew
 * on each call. Disabling ends the subscription.
 */
#include "events_ui/game_event_screen_premium_color_element.h"

#include <string>

#include "events/game_events_controller.h"
#include "events_ui/active_event_colors.h"
#include "events_ui/current_game_events_controller.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/runtime/console.h"

namespace Game {

GameEventScreenColoredElementsGroupType GameEventScreenPremiumColorElement::GroupType() const {
    return IsPremiumPurchased() ? _pemiumGroupType : GameEventScreenColorElementBase::GroupType();
}

GameEventScreenColoredElementType GameEventScreenPremiumColorElement::ElementType() const {
    return IsPremiumPurchased() ? _premiumElementType
                                : GameEventScreenColorElementBase::ElementType();
}

void GameEventScreenPremiumColorElement::TryApplyColorScheme(
    const GameEventScreenColorSchemeData& colorSchemeData) {
    if (!_elementGraphic) {
        Runtime::Console::LogError("Graphics not applied in : " + SceneObject()->Name());
        return;
    }
    // This class passes in its own stored scheme, and the address check spares copying that object
    // onto itself.
    if (!_colorSchemeData || &colorSchemeData != &*_colorSchemeData) {
        _colorSchemeData = colorSchemeData;
    }
    Engine::Color color;
    // When the scheme has no color for the pair, the graphic keeps the one it has.
    if (_colorSchemeData->TryGetElementColor(GroupType(), ElementType(), color)) {
        _elementGraphic->SetColor(color);
    }
}

void GameEventScreenPremiumColorElement::OnEnable() {
    const auto controller = CurrentGameEventsController();
    // Stored before the null check, so enabling without a controller also forgets the previous
    // one.
    _controller = controller;
    if (controller == nullptr) {
        return;
    }
    _premiumPurchased = controller->PremiumPurchased.Subscribe([this] {
        if (_colorSchemeData) {
            TryApplyColorScheme(*_colorSchemeData);
        }
    });
    // A scheme already stored takes precedence; the active event's colors are fetched only when
    // there is none.
    if (!_colorSchemeData) {
        if (const GameEventScreenColorSchemeData* data = ActiveEventScreenColors()) {
            _colorSchemeData = *data;
        }
    }
    if (_colorSchemeData) {
        TryApplyColorScheme(*_colorSchemeData);
    }
}

void GameEventScreenPremiumColorElement::OnDisable() {
    _premiumPurchased.Reset();
}

bool GameEventScreenPremiumColorElement::IsPremiumPurchased() const {
    const auto controller = _controller.lock();
    // A controller that has expired counts as premium not bought, which selects the base class's
    // types.
    return controller != nullptr && controller->IsActiveEventPremiumPurchased();
}

RUNTIME_RECORD_CONVERSIONS(GameEventScreenPremiumColorElement)
ENGINE_COMPONENT_TYPE(GameEventScreenPremiumColorElement)

}  // namespace Game
