#pragma once

// The character of a prize preview (the hero or the princess) dressed in what a product gives:
// an outfit, a backpack or equipment. A backpack is shown from behind: the character turns to
// its backpack angle and steps to its backpack offset, so the bag faces the camera; an outfit or
// equipment turns it back to face the camera. The model wears no tool and no outline strokes.
//
//     auto character = shown->GetComponent<GameEventStoreProductCharacter>();
//     character->UpdateBackPack({"basket"});

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/vector3.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"
#include "settings/wardrobe_character_type.h"

namespace Engine {
class Animator;
class RuntimeAnimatorController;
class SceneObject;
}  // namespace Engine

namespace Game {

class CharacterBackpack;
class CharacterInventory;
class CharacterOutfit;
class PlayerCharacterBackpackController;
enum class EquipmentItemType : std::int32_t;

class GameEventStoreProductCharacter final : public Engine::Behaviour {
public:
    static constexpr Engine::Vector3 DefaultBackPackPreviewAngle{0, -45, 0};
    static constexpr Engine::Vector3 DefaultBackPackPositionOffset{-80, 101, -15};

    struct Parts {
        WardrobeCharacterType characterType = WardrobeCharacterType::None;
        Engine::Ref<Engine::Animator> animator = {};
        Engine::Ref<Engine::SceneObject> character = {};
        Engine::Ref<CharacterOutfit> outfit = {};
        Engine::Ref<CharacterBackpack> backpack = {};
        Engine::Ref<PlayerCharacterBackpackController> backpackController = {};
        Engine::Ref<CharacterInventory> inventory = {};
        Engine::Ref<Engine::RuntimeAnimatorController> previewAnimatorController = {};
    };

    void SetParts(Parts parts);

    WardrobeCharacterType CharacterType() const { return _characterType; }

    // The turn that shows a backpack, in degrees.
    const Engine::Vector3& BackPackPreviewAngle() const { return _backPackPreviewAngle; }

    // The object that turns and moves; the component's own without one.
    Engine::SceneObject& Character() const;

    // With at least one id: faces the camera and wears exactly these outfit pieces.
    void UpdateOutfit(const std::vector<std::string>& ids);
    // With at least one id: turns to the backpack angle, steps to the backpack offset and carries
    // the first id; the hero's own backpack controller stops following the save.
    void UpdateBackPack(const std::vector<std::string>& ids);
    // Faces the camera and equips each id in the slot of its descriptor's type; unknown ids are
    // skipped.
    void UpdateEquipmentItem(const std::vector<std::string>& ids);
    // Switches to the preview animations and fires the trigger; an empty trigger changes nothing.
    void RunPreviewAnimation(const std::string& trigger);
    // Wears what the player wears: the equipped items and the chosen outfit.
    void ForceUpdateVisual();

    template <class Self = GameEventStoreProductCharacter>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("_characterType", &Self::_characterType),
            Field("_animator", &Self::_animator),
            Field("_character", &Self::_character),
            Field("_characterOutfit", &Self::_characterOutfit),
            Field("_characterBackPack", &Self::_characterBackPack),
            Field("_characterBackpackController", &Self::_characterBackpackController),
            Field("_equipmentInventory", &Self::_equipmentInventory),
            Field("_inventoryItemsForHide", &Self::_inventoryItemsForHide),
            Field("_previewAnimatorController", &Self::_previewAnimatorController),
            Field("_backPackPreviewAngle", &Self::_backPackPreviewAngle),
            Field("_backPackPositionOffset", &Self::_backPackPositionOffset)};
    }

protected:
    void Awake() override;

private:
    void FaceTheCamera();

    WardrobeCharacterType _characterType = WardrobeCharacterType::None;
    Engine::Ref<Engine::Animator> _animator;
    Engine::Ref<Engine::SceneObject> _character;
    Engine::Ref<CharacterOutfit> _characterOutfit;
    Engine::Ref<CharacterBackpack> _characterBackPack;
    Engine::Ref<PlayerCharacterBackpackController> _characterBackpackController;
    Engine::Ref<CharacterInventory> _equipmentInventory;
    std::vector<EquipmentItemType> _inventoryItemsForHide;
    Engine::Ref<Engine::RuntimeAnimatorController> _previewAnimatorController;
    Engine::Vector3 _backPackPreviewAngle = DefaultBackPackPreviewAngle;
    Engine::Vector3 _backPackPositionOffset = DefaultBackPackPositionOffset;
};

RUNTIME_TYPE_NAME(GameEventStoreProductCharacter, "Game.GameEventStoreProductCharacter");
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(GameEventStoreProductCharacter);
ENGINE_COMPONENT_TYPE_ELSEWHERE(GameEventStoreProductCharacter);

}  // namespace Game
