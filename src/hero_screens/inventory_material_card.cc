/*
 * Shows one resource's amount on top of ResourceCounter and passes button presses on as events.
 * Initialize binds the card to a resource and UpdateState switches between the filled and the
 * empty look, while count changes arrive through CountWasChanged, which recolours the amount and
 * tells listeners. The button subscriptions last from OnEnable to OnDisable, so a disabled card
 * raises no press events.
 */
#include "hero_screens/inventory_material_card.h"

#include <utility>

#include "hero_screens/hero_screens_component_types.h"
#include "hero_screens/localized_format.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/ui/ui_text.h"
#include "settings/resource_extensions.h"
#include "world/view/palette.h"

namespace Game {

void InventoryMaterialCard::SetCardParts(Parts parts) {
    _canvasGroup = std::move(parts.canvasGroup);
    _rootOutline = std::move(parts.rootOutline);
    _iconPlaceholder = std::move(parts.iconPlaceholder);
    _lockMask = std::move(parts.lockMask);
    _selectButton = std::move(parts.selectButton);
    _infoButton = std::move(parts.infoButton);
}

// The colour is refreshed at once, without waiting for the next count change.
void InventoryMaterialCard::SetMinResourceCount(int value) {
    _minResourceCount = value;
    RefreshCounterColor();
}

void InventoryMaterialCard::SetCustomCounterFormat(std::string format) {
    _counterFormat = std::move(format);
    // Writes the current amount again, so that the new format shows immediately.
    SetCounterValue(Count());
}

// A colour set from outside lasts until the next count change or new minimum, when
// RefreshCounterColor decides again.
void InventoryMaterialCard::SetCounterRed(bool value) {
    if (Counter()) {
        Counter()->SetColor(value ? Palette::CounterRed : Engine::Color::White());
    }
}

// The info button is left alone, so a locked card can still be asked for information. IsAvailable
// reads the mask object, not the select button.
void InventoryMaterialCard::SetLockMask(bool value) {
    if (_lockMask) {
        _lockMask->SetActive(value);
    }
    if (_selectButton) {
        _selectButton->SetInteractable(!value);
    }
}

void InventoryMaterialCard::Initialize(Engine::Ref<EntityId> entityId) {
    // The base takes the entity first, because UpdateState depends on its resource type.
    ResourceCounter::Initialize(std::move(entityId));
    UpdateState();
}

void InventoryMaterialCard::UpdateState() {
    const bool empty = IsEmpty();
    if (Icon()) {
        Icon()->SceneObject()->SetActive(!empty);
    }
    if (Counter()) {
        Counter()->SceneObject()->SetActive(!empty);
    }
    if (_iconPlaceholder) {
        _iconPlaceholder->SceneObject()->SetActive(empty);
    }
    if (_rootOutline) {
        if (const auto& palette = Palette::Instance()) {
            // Entry 0 of the scheme colours an empty card, entry 1 a filled one.
            _rootOutline->SetColor(palette->SlotActivatableScheme()[empty ? 0 : 1]);
        }
    }
    if (_infoButton) {
        _infoButton->SceneObject()->SetActive(
            ResourceExtensions::IsAscensionSphere(GetResourceType()));
    }
}

// Without a canvas group the card reports full opacity, and SetAlpha does nothing.
float InventoryMaterialCard::Alpha() const {
    return _canvasGroup ? _canvasGroup->Alpha() : 1;
}

void InventoryMaterialCard::SetAlpha(float alpha) {
    if (_canvasGroup) {
        _canvasGroup->SetAlpha(alpha);
    }
}

void InventoryMaterialCard::OnEnable() {
    ResourceCounter::OnEnable();
    // Brings the look up to date on each enabling, so changes made while the card was disabled
    // show.
    UpdateState();
    if (_selectButton) {
        _selectClick = _selectButton->OnClick.Subscribe([this] { Pressed.Raise(*this); });
    }
    if (_infoButton) {
        _infoClick = _infoButton->OnClick.Subscribe([this] { InfoRequested.Raise(); });
    }
}

void InventoryMaterialCard::OnDisable() {
    ResourceCounter::OnDisable();
    _selectClick.Reset();
    _infoClick.Reset();
}

std::string InventoryMaterialCard::GetCounterText() {
    std::string text = ResourceCounter::GetCounterText();
    if (_counterFormat.empty()) {
        return text;
    }
    // The usual text fills the placeholder: a format that adds "/20" behind it turns "7" into
    // "7/20".
    return FormatLocalized("counter format", nullptr, _counterFormat, text);
}

void InventoryMaterialCard::CountWasChanged() {
    // Listeners are told last, so they find the base's update done and the colour already right.
    ResourceCounter::CountWasChanged();
    RefreshCounterColor();
    CountChanged.Raise(*this);
}

void InventoryMaterialCard::RefreshCounterColor() {
    // The minimum itself is enough: with 5 required, 4 is red and 5 is white.
    SetCounterRed(Count() < _minResourceCount);
}

RUNTIME_RECORD_CONVERSIONS(InventoryMaterialCard)

void RegisterInventoryMaterialCardComponentTypes() {
    Engine::ComponentTypes::Register<InventoryMaterialCard>();
}

}  // namespace Game
