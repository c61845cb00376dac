/*
 * Finds the spawned hero through the level's location and gives a test scene two actions: storing
 * the current save's equipment again slot by slot, and warping the hero to this object's position.
 * Each action looks up what it works on when called and returns quietly when that is missing.
 */
#include "cheats/hero_cheats.h"

#include <utility>
#include <vector>

#include "platform/engine/transform.h"
#include "platform/engine/ui/button.h"
#include "player/player_character.h"
#include "save/current_save.h"
#include "save/equipment_area.h"
#include "world/location.h"

namespace Game {

Engine::Ref<PlayerCharacter> SpawnedHero() {
    return Location::WasPlayerSpawned()
               ? Location::Instance()->PlayerCharacter().As<PlayerCharacter>()
               : Engine::Ref<PlayerCharacter>();
}

void UpdatePlayerStatsButton::Awake() {
    if (_button) {
        _click = _button->OnClick.Subscribe([] { ReequipItems(); });
    }
}

void UpdatePlayerStatsButton::ReequipItems() {
    const auto equipment = CurrentSaveArea<EquipmentArea>();
    if (!equipment) {
        return;
    }
    // Equipping raises events whose handlers may change the map: walk a copy of its slots.
    std::vector<EquipmentItemType> slots;
    for (const auto& [slot, key] : equipment->GetEquippedItems()) {
        slots.push_back(slot);
    }
    for (EquipmentItemType slot : slots) {
        // A handler raised by an earlier slot may have emptied this one, so the item is fetched at
        // its turn.
        if (auto item = equipment->GetEquippedItem(slot)) {
            equipment->EquipItem(std::move(item));
        }
    }
}

void WarpPlayerCharacter::DoWarpPlayerCharacter() {
    if (const auto hero = SpawnedHero()) {
        hero->Warp(Transform().Position());
    }
}

}  // namespace Game
