#pragma once

// Dresses a hero figure placed in a scene or screen (the mine screen's miner) once its component
// starts: empties some equipment slots, puts given items on in order, puts a tool in its hand,
// switches extra objects on and moves the figure to the render layer its display camera sees.

#include <string>
#include <tuple>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"
#include "resources/equipment_types.h"
#include "settings/player_character_types.h"

namespace Engine {
class SceneObject;
}

namespace Game {

class CharacterInventory;
class CharacterToolController;
class LayerChanger;

class EquipmentChanger final : public Engine::Behaviour {
public:
    // One item put on: `id` empty shows the slot's empty look.
    struct ItemsToEquip {
        EquipmentItemType equipType = EquipmentItemType::None;
        std::string id;

        template <class Self = ItemsToEquip>
        static constexpr auto Fields() {
            return std::tuple{Runtime::Field("equipType", &Self::equipType),
                              Runtime::Field("id", &Self::id)};
        }
    };

    void SetParts(Engine::Ref<CharacterInventory> inventory,
                  Engine::Ref<CharacterToolController> toolController,
                  Engine::Ref<LayerChanger> layerChanger);

    void SetChanges(std::vector<EquipmentItemType> typeToHide,
                    std::vector<ItemsToEquip> itemsToEquip, CharacterAction actionTool,
                    std::vector<Engine::Ref<Engine::SceneObject>> customObjectsToEnable);

    template <class Self = EquipmentChanger>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_customObjectsToEnable", &Self::_customObjectsToEnable),
                          Field("_typeToHide", &Self::_typeToHide),
                          Field("_itemsToEquip", &Self::_itemsToEquip),
                          Field("_actionTool", &Self::_actionTool),
                          Field("_inventory", &Self::_inventory),
                          Field("_toolController", &Self::_toolController),
                          Field("_layerChanger", &Self::_layerChanger)};
    }

protected:
    void Start() override;

private:
    std::vector<Engine::Ref<Engine::SceneObject>> _customObjectsToEnable;
    std::vector<EquipmentItemType> _typeToHide;
    std::vector<ItemsToEquip> _itemsToEquip;
    CharacterAction _actionTool = CharacterAction::None;
    Engine::Ref<CharacterInventory> _inventory;
    Engine::Ref<CharacterToolController> _toolController;
    Engine::Ref<LayerChanger> _layerChanger;
};

RUNTIME_TYPE_NAME(EquipmentChanger::ItemsToEquip, "Game.EquipmentChanger.ItemsToEquip");
RUNTIME_TYPE_NAME(EquipmentChanger, "Game.EquipmentChanger");
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(EquipmentChanger);

}  // namespace Game
