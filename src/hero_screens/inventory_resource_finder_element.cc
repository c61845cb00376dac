/*
 * Shows one resource, or a locked look, in a cell and turns a press into a request for where that
 * resource comes from. UpdateElement stores the type and the focus callback, and Click works from
 * what was stored last. The callback is then told when the guidance takes the focus and when it
 * gives it back.
 */
#include "hero_screens/inventory_resource_finder_element.h"

#include <string>
#include <utility>

#include "hero_screens/hero_screens_component_types.h"
#include "missions/guidance/not_enough.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/sprite.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/enum_traits.h"
#include "settings/game_settings.h"
#include "settings/sprite_reference.h"

namespace Game {

// The button must be in place before the cell is enabled, since OnEnable is where it is
// subscribed.
void InventoryResourceFinderElement::SetParts(Parts parts) {
    _icon = std::move(parts.icon);
    _localizedName = std::move(parts.localizedName);
    _lock = std::move(parts.lock);
    _button = std::move(parts.button);
}

void InventoryResourceFinderElement::OnEnable() {
    if (_button) {
        _pressed = _button->OnClick.Subscribe([this] { Click(); });
    }
}

// Presses are heard only between OnEnable and OnDisable, and enabling again subscribes anew.
void InventoryResourceFinderElement::OnDisable() {
    _pressed.Reset();
}

void InventoryResourceFinderElement::UpdateElement(ResourceType resourceType, int,
                                                   FocusCallback onFocusChange) {
    _onFocusChange = std::move(onFocusChange);
    _resourceType = resourceType;
    const bool locked = resourceType == ResourceType::None;
    if (_button) {
        _button->SetInteractable(!locked);
        _button->SceneObject()->SetActive(!locked);
        _button->SceneObject()->SetName(
            locked ? std::string(LockedName)
                   : ButtonPrefix + std::string(Runtime::EnumName(resourceType)));
    }
    if (_lock) {
        _lock->SetActive(locked);
    }
    // A locked cell, or a resource without a name key, gets an empty key, so that a reused cell
    // does not keep its former name.
    if (_localizedName) {
        const std::string* key =
            locked ? nullptr : GameSettings::Get().GetResourceNameKey(resourceType);
        _localizedName->SetKey(key != nullptr ? *key : std::string());
    }
    // A locked cell keeps its previous sprite, while a resource without an icon clears it.
    if (!locked && _icon) {
        const SpriteReference* icon = GameSettings::Get().GetResourceIcon(resourceType);
        _icon->SetSprite(icon != nullptr ? Engine::Ref<Engine::Sprite>(icon->Asset()) : nullptr);
    }
}

void InventoryResourceFinderElement::Click() {
    // Click is public, so it can run without the button, whose disabled state alone would not stop
    // it.
    if (_resourceType == ResourceType::None) {
        return;
    }
    // The callbacks may outlive the cell: a focus can end after the screen went.
    auto focus = [self = Engine::Ref<InventoryResourceFinderElement>::From(this)](bool on) {
        if (self && self->_onFocusChange) {
            self->_onFocusChange(on);
        }
    };
    // The first callback reports the focus off and the second reports it on again. Both ignore a
    // false `target`, so a hint that has no target leaves the owner's focus alone. The stored
    // callback is looked up when they run, so one replaced by UpdateElement meanwhile gets the
    // call.
    NotEnough::Something(
        _resourceType, 0,
        [focus](bool target) {
            if (target) {
                focus(false);
            }
        },
        [focus](bool target) {
            if (target) {
                focus(true);
            }
        },
        HintSource);
}

RUNTIME_RECORD_CONVERSIONS(InventoryResourceFinderElement)

void RegisterInventoryResourceFinderElementComponentTypes() {
    Engine::ComponentTypes::Register<InventoryResourceFinderElement>();
}

}  // namespace Game
