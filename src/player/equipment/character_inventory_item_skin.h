#pragma once

// A skinned body part that shows an item: the same component is both the downloadable skin of
// an item id (its mesh, materials and the bone names its mesh expects) and the target on a
// character model that copies such a skin. Skins are templates of the downloadable skin
// factory, keyed by item id, and are never instantiated: a target copies from the template.

#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "content/factories/typed_factory.h"
#include "content/game/addressable_factory.h"
#include "platform/engine/ref.h"
#include "platform/engine/skinned_mesh_renderer.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"
#include "resources/equipment_types.h"

namespace Game {

class CharacterInventoryItemSkin : public TypedFactoryProduct<std::string> {
public:
    using Loaded = std::function<void(Engine::Ref<CharacterInventoryItemSkin>)>;

    // The skin of `id` from the scene's skin factory, once loaded; none at once without a
    // factory, and none when the factory has no such skin.
    static void LoadAsset(const std::string& id, Loaded loaded);

    EquipmentItemType ItemType() const { return _itemType; }

    void SetItemType(EquipmentItemType type) { _itemType = type; }

    const Engine::Ref<Engine::SkinnedMeshRenderer>& Renderer() const { return _renderer; }

    void SetRenderer(Engine::Ref<Engine::SkinnedMeshRenderer> renderer) {
        _renderer = std::move(renderer);
    }

    void SetRemoveStroke(bool value) { _removeStroke = value; }

    const std::vector<std::string>& BoneMap() const { return _boneMap; }

    void SetBoneMap(std::vector<std::string> boneMap) { _boneMap = std::move(boneMap); }

    // This target takes the source's mesh and materials (keeping its own "Skin_" material, the
    // body colour the outfit chose), its bones in the order of the source's bone map, and drops
    // its outlines when asked to. Bone-map mismatches are logged and keep the bones.
    void CopyFrom(const CharacterInventoryItemSkin& source);

    template <class Self = CharacterInventoryItemSkin>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple_cat(Runtime::InheritedFields<TypedFactoryProduct<std::string>, Self>(),
                              std::tuple{Field("_itemType", &Self::_itemType),
                                         Field("_renderer", &Self::_renderer),
                                         Field("_removeStroke", &Self::_removeStroke),
                                         Field("_boneMap", &Self::_boneMap)});
    }

protected:
    // A skin added without a renderer takes the one on its own object.
    void Awake() override;

private:
    void ApplyBoneMap(const CharacterInventoryItemSkin& source);

    EquipmentItemType _itemType = EquipmentItemType::None;
    Engine::Ref<Engine::SkinnedMeshRenderer> _renderer;
    bool _removeStroke = false;
    std::vector<std::string> _boneMap;
};

RUNTIME_TYPE_NAME(CharacterInventoryItemSkin, "Game.CharacterInventoryItemSkin");

class CharacterInventoryItemSkinFactory final
    : public AddressableFactory<CharacterInventoryItemSkinFactory, CharacterInventoryItemSkin,
                                std::string> {};

RUNTIME_TYPE_NAME(CharacterInventoryItemSkinFactory, "Game.CharacterInventoryItemSkinFactory");

// The conversions of CharacterInventoryItemSkin's fields compile once, in
// character_inventory_item_skin.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(CharacterInventoryItemSkin);

}  // namespace Game
