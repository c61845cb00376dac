/*
 * Draws one cell from the values given to UpdateElement() and turns button presses into a choice,
 * a hint or nothing, according to the stored ClickAction. The handler, where there is one, owns
 * the decision: Click() only reports to it, and the cell's own flag changes through SetIsChosen().
 * The button is listened to from OnEnable() to OnDisable(), while Click() can also be called
 * directly.
 */
#include "hero_screens/inventory_element.h"

#include <string>
#include <utility>

#include "missions/story/mission_services.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/sprite.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/enum_traits.h"
#include "settings/game_settings.h"
#include "settings/sprite_reference.h"

namespace Game {

void InventoryElement::SetParts(Parts parts) {
    _icon = std::move(parts.icon);
    _selection = std::move(parts.selection);
    _counter = std::move(parts.counter);
    _lock = std::move(parts.lock);
    _button = std::move(parts.button);
}

void InventoryElement::OnEnable() {
    if (_button) {
        _pressed = _button->OnClick.Subscribe([this] { Click(); });
    }
}

void InventoryElement::OnDisable() {
    _pressed.Reset();
}

void InventoryElement::UpdateElement(bool isLocked, ClickAction clickAction,
                                     ResourceType resourceType, int count,
                                     InventoryElementHandler* handler) {
    _handler = handler;
    _resourceType = resourceType;
    _clickAction = clickAction;
    if (_selection) {
        // Switched off directly because SetIsChosen(false) at the end returns early when the cell
        // was not chosen, and would leave an outline that is active in the scene showing.
        _selection->SceneObject()->SetActive(false);
    }
    if (_button) {
        _button->SetInteractable(clickAction != ClickAction::None);
        _button->SceneObject()->SetActive(!isLocked);
        // The button is addressed by the resource it holds.
        _button->SceneObject()->SetName(isLocked ? std::string(LockedName)
                                                 : std::string(Runtime::EnumName(resourceType)));
    }
    if (_counter) {
        _counter->SceneObject()->SetActive(!isLocked);
    }
    if (_lock) {
        _lock->SetActive(isLocked);
    }
    if (!isLocked) {
        if (_icon) {
            const SpriteReference* icon = GameSettings::Get().GetResourceIcon(resourceType);
            // Without an icon the sprite is cleared, so a reused cell does not keep the former
            // resource's picture.
            _icon->SetSprite(icon != nullptr ? Engine::Ref<Engine::Sprite>(icon->Asset())
                                             : nullptr);
        }
        if (_counter) {
            // A negative count means no number: -1 gives an empty text, while 0 gives "0".
            _counter->SetText(count < 0 ? std::string() : std::to_string(count));
        }
    }
    SetIsChosen(false);
}

void InventoryElement::SetIsChosen(bool value) {
    if (_isChosen != value) {
        _isChosen = value;
        UpdateSelection();
    }
}

void InventoryElement::UpdateSelection() {
    if (_selection) {
        _selection->SceneObject()->SetActive(_isChosen);
    }
}

void InventoryElement::Click() {
    if (_clickAction == ClickAction::ShowHint) {
        HintPressed.Raise(_resourceType);
        return;
    }
    if (_clickAction != ClickAction::Select) {
        return;
    }
    if (_handler == nullptr) {
        SetIsChosen(!_isChosen);
        return;
    }
    // The handler redraws the cells' outlines itself.
    if (_isChosen) {
        // Giving up a choice needs no permission, unlike making one below.
        _handler->ElementWasChosen(_resourceType, false);
    } else if (_handler->ElementCanBeChosen(_resourceType)) {
        _handler->ElementWasChosen(_resourceType, true);
    } else {
        MissionServices::Current().ShowMessage(RefusedKey, RefusedSeconds);
    }
}

RUNTIME_RECORD_CONVERSIONS(InventoryElement)

}  // namespace Game
