/*
 * Adds two badges to the base backpack card and keeps their state in the badge objects themselves:
 * a badge counts as on while its object is active. RefreshView() takes the new badge from the save
 * through the overridable GetIsNewState(), and a real change of that badge is raised to listeners.
 * The colour overrides run the base colouring first, then tint the equipped badge.
 */
#include "hero_screens/inventory_backpack_card.h"

#include <utility>

#include "extensions/core/color_scheme.h"
#include "hero_screens/hero_screens_component_types.h"
#include "hud/adaptive_color_badge.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_references.h"
#include "platform/runtime/data_value.h"
#include "save/current_save.h"
#include "save/pets_and_backpacks_area.h"
#include "world/view/palette.h"

namespace Game {

void InventoryBackpackCard::SetBadges(Engine::Ref<Engine::SceneObject> newBadge,
                                      Engine::Ref<AdaptiveColorBadge> equippedBadge) {
    _newBadge = std::move(newBadge);
    _equippedBadge = std::move(equippedBadge);
}

bool InventoryBackpackCard::IsEquipped() const {
    return _equippedBadge && _equippedBadge->SceneObject()->ActiveSelf();
}

void InventoryBackpackCard::SetEquipped(bool value) {
    if (_equippedBadge) {
        _equippedBadge->SceneObject()->SetActive(value);
    }
}

bool InventoryBackpackCard::IsNew() const {
    return _newBadge && _newBadge->ActiveSelf();
}

void InventoryBackpackCard::SetNewBadgeState(bool isActive) {
    // A card without the badge, or already in the asked state, raises nothing, so repeated
    // refreshes are silent. The badge switches before the event so that a listener calling IsNew()
    // reads the new state.
    if (!_newBadge || _newBadge->ActiveSelf() == isActive) {
        return;
    }
    _newBadge->SetActive(isActive);
    NewStateChanged.Raise(*this, isActive);
}

bool InventoryBackpackCard::GetIsNewState() const {
    // Comes first because the id is dereferenced below, and an empty card has none to look up.
    if (IsEmpty()) {
        return false;
    }
    const auto save = CurrentSaveArea<PetsAndBackpacksArea>();
    return save && save->IsBackpackNewlyOwned(*ID());
}

void InventoryBackpackCard::RefreshView() {
    BackpackCard::RefreshView();
    SetNewBadgeState(GetIsNewState());
}

void InventoryBackpackCard::ApplyRarityColors() {
    BackpackCard::ApplyRarityColors();
    const auto& palette = Palette::Instance();
    if (_equippedBadge && palette) {
        _equippedBadge->SetColor(BackColor(), Engine::Color::White(),
                                 palette->SlotActivatableScheme()[1]);
    }
}

void InventoryBackpackCard::ApplyEmptyColors() {
    BackpackCard::ApplyEmptyColors();
    const auto& palette = Palette::Instance();
    if (_equippedBadge && palette) {
        _equippedBadge->SetColor(palette->SlotActivatableScheme()[0], Engine::Color::White(),
                                 Engine::Color::White());
    }
}

RUNTIME_RECORD_CONVERSIONS(InventoryBackpackCard)

void RegisterInventoryBackpackCardComponentTypes() {
    Engine::ComponentTypes::Register<InventoryBackpackCard>();
}

}  // namespace Game
