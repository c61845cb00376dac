/*
 * Dresses one scene object for a preview by passing item ids to its outfit, backpack and inventory
 * components. SetParts supplies those components and Awake prepares the object Character() picks.
 * The Update methods pose that object first and then pass on the ids, so whichever ran last
 * decides which way it faces. Every part reached through a reference is optional: its step is
 * skipped when the reference is empty, and the rest of the method still runs.
 */
#include "events_ui/game_event_store_product_character.h"

#include <utility>

#include "platform/engine/animator.h"
#include "platform/engine/component_types.h"
#include "platform/engine/quaternion.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/transform.h"
#include "platform/runtime/data_value.h"
#include "player/equipment/character_backpack.h"
#include "player/equipment/character_inventory.h"
#include "player/equipment/character_outfit.h"
#include "player/equipment/player_character_backpack_controller.h"
#include "player/equipment/preview_character.h"
#include "settings/game_settings.h"
#include "settings/inventory_settings.h"

namespace Game {

// Takes the parts by value and moves each reference into its field. The items to hide and the
// backpack angle and offset are not among the parts and keep their values.
void GameEventStoreProductCharacter::SetParts(Parts parts) {
    _characterType = parts.characterType;
    _animator = std::move(parts.animator);
    _character = std::move(parts.character);
    _characterOutfit = std::move(parts.outfit);
    _characterBackPack = std::move(parts.backpack);
    _characterBackpackController = std::move(parts.backpackController);
    _equipmentInventory = std::move(parts.inventory);
    _previewAnimatorController = std::move(parts.previewAnimatorController);
}

Engine::SceneObject& GameEventStoreProductCharacter::Character() const {
    return _character ? *_character : *SceneObject();
}

void GameEventStoreProductCharacter::Awake() {
    // Works on whatever Character() gives at this moment; SetParts does not repeat the preparation
    // for an object it brings in later.
    PreparePreviewCharacter(Character(), _inventoryItemsForHide);
}

void GameEventStoreProductCharacter::FaceTheCamera() {
    Character().Transform().SetLocalRotation(Engine::Quaternion::Identity());
}

void GameEventStoreProductCharacter::UpdateOutfit(const std::vector<std::string>& ids) {
    // Returns before the turn, so an empty list leaves the pose as it was.
    if (ids.empty()) {
        return;
    }
    FaceTheCamera();
    if (_characterOutfit) {
        _characterOutfit->ForceUpdateCharacterOutfit(ids);
    }
}

void GameEventStoreProductCharacter::UpdateBackPack(const std::vector<std::string>& ids) {
    if (ids.empty()) {
        return;
    }
    Engine::Transform& transform = Character().Transform();
    // Both values are absolute local ones, not added to the current pose, so repeated calls do not
    // turn or shift the character further.
    transform.SetLocalRotation(Engine::Quaternion::Euler(_backPackPreviewAngle));
    transform.SetLocalPosition(_backPackPositionOffset);
    if (_characterBackPack) {
        _characterBackPack->Select(ids.front());
    }
    // The hero's controller would put the save's backpack back on.
    if (_characterBackpackController) {
        _characterBackpackController->SetEnabled(false);
    }
}

void GameEventStoreProductCharacter::UpdateEquipmentItem(const std::vector<std::string>& ids) {
    // Unlike the outfit and backpack updates, this turns the character even when the list is empty
    // or there is no inventory.
    FaceTheCamera();
    if (!_equipmentInventory) {
        return;
    }
    for (const std::string& id : ids) {
        if (const auto* descriptor = GameSettings::Get().GetEquipmentDescriptor(id)) {
            _equipmentInventory->EquipInventoryItem(descriptor->Type(), id);
        }
    }
}

void GameEventStoreProductCharacter::RunPreviewAnimation(const std::string& trigger) {
    if (trigger.empty() || !_animator) {
        return;
    }
    // The controller is switched before the trigger is set, so that the trigger reaches the
    // preview controller rather than the one it replaces.
    if (_previewAnimatorController) {
        _animator->SetController(_previewAnimatorController);
    }
    _animator->SetTrigger(trigger);
}

// Leaves the rotation and position alone, so the character keeps the pose of the last update.
void GameEventStoreProductCharacter::ForceUpdateVisual() {
    if (_equipmentInventory) {
        _equipmentInventory->EquipeFromPlayerData();
    }
    if (_characterOutfit) {
        _characterOutfit->ForceUpdateCharacterView();
    }
}

RUNTIME_RECORD_CONVERSIONS(GameEventStoreProductCharacter)
ENGINE_COMPONENT_TYPE(GameEventStoreProductCharacter)

}  // namespace Game
