/*
 * Setup and action are kept apart: the two setters only store what they are given, and Start
 * applies it in one pass when the engine calls it. Changes set after that pass leave the figure as
 * it is.
 */
#include "minigames/mine/equipment_changer.h"

#include <utility>

#include "hud/layer_changer.h"
#include "platform/engine/scene_object.h"
#include "platform/runtime/data_value.h"
#include "player/character_tool.h"
#include "player/equipment/character_inventory.h"

namespace Game {

void EquipmentChanger::SetParts(Engine::Ref<CharacterInventory> inventory,
                                Engine::Ref<CharacterToolController> toolController,
                                Engine::Ref<LayerChanger> layerChanger) {
    _inventory = std::move(inventory);
    _toolController = std::move(toolController);
    _layerChanger = std::move(layerChanger);
}

void EquipmentChanger::SetChanges(
    std::vector<EquipmentItemType> typeToHide, std::vector<ItemsToEquip> itemsToEquip,
    CharacterAction actionTool,
    std::vector<Engine::Ref<Engine::SceneObject>> customObjectsToEnable) {
    _typeToHide = std::move(typeToHide);
    _itemsToEquip = std::move(itemsToEquip);
    _actionTool = actionTool;
    _customObjectsToEnable = std::move(customObjectsToEnable);
}

void EquipmentChanger::Start() {
    if (_inventory) {
        // Hiding goes first, so it can't take off an item that the loop below puts on in the same
        // slot.
        _inventory->HideInventoryItems(_typeToHide);
        for (const ItemsToEquip& item : _itemsToEquip) {
            _inventory->EquipInventoryItem(item.equipType, item.id);
        }
    }
    if (_toolController) {
        // Runs even if SetChanges was never called, in which case it passes CharacterAction::None.
        _toolController->SelectTool(_actionTool);
    }
    for (const Engine::Ref<Engine::SceneObject>& object : _customObjectsToEnable) {
        // The list may hold empty references; they are skipped and the remaining objects are still
        // switched on.
        if (object) {
            object->SetActive(true);
        }
    }
    // Last, so that what the steps above switched on moves too.
    if (_layerChanger) {
        _layerChanger->ChangeLayer();
    }
}

RUNTIME_RECORD_CONVERSIONS(EquipmentChanger)

}  // namespace Game
