#pragma once

// The outfit a character wears besides equipment, chosen in the wardrobe: outfit pieces that
// replace body meshes (the same skin assets as equipment) and outfit colours that replace the
// body's "Skin_" material. CharacterOutfit applies the wardrobe's selection for one character
// kind, follows the wardrobe's changes and previews, and applies again when equipment changes
// (a worn helmet keeps the outfit's helmet off the hero).
//
// A list applies its colours once the last mesh of the list has arrived. The latest list wins:
// skins of an older list that arrive later are dropped, and nothing applies to an outfit that
// is gone or disabled.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/material.h"
#include "platform/engine/ref.h"
#include "platform/engine/renderer.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "player/character_inventory_item.h"
#include "player/equipment/character_inventory_item_skin.h"
#include "player/equipment/equipment_services.h"
#include "save/wardrobe_data.h"

namespace Game {

// An outfit colour: the material that takes the place of the "Skin_" materials of its
// renderers.
class CharacterOutfitMaterialItem final : public ICharacterOutfitItem {
public:
    static constexpr const char* SkinMaterialPrefix = "Skin_";

    CharacterOutfitMaterialItem() = default;

    CharacterOutfitMaterialItem(std::string id, Engine::Ref<Engine::Material> material,
                                std::vector<Engine::Ref<Engine::Renderer>> renderers)
        : _id(std::move(id))
        , _material(std::move(material))
        , _renderers(std::move(renderers)) {}

    const std::string& Id() const override { return _id; }

    // True: each renderer's own materials named with "Skin_" become the colour; false: nothing.
    void SetActive(bool active) override;

    void SwitchActive(const std::string& id) override { SetActive(id == _id); }

    const std::vector<Engine::Ref<Engine::Renderer>>& Renderers() const { return _renderers; }

    void UpdateRenderers(std::vector<Engine::Ref<Engine::Renderer>> renderers) {
        _renderers = std::move(renderers);
    }

    template <class Self = CharacterOutfitMaterialItem>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_id", &Self::_id), Field("_material", &Self::_material),
                          Field("_renderers", &Self::_renderers)};
    }

private:
    std::string _id;
    Engine::Ref<Engine::Material> _material;
    std::vector<Engine::Ref<Engine::Renderer>> _renderers;
};

// The outfit colours of a model.
class CharacterOutfitMaterialItemsSet : public Engine::Behaviour {
public:
    std::vector<CharacterOutfitMaterialItem>& MaterialItems() { return _materialItems; }

    void SetMaterialItems(std::vector<CharacterOutfitMaterialItem> items) {
        _materialItems = std::move(items);
    }

    template <class Self = CharacterOutfitMaterialItemsSet>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_materialItems", &Self::_materialItems)};
    }

private:
    std::vector<CharacterOutfitMaterialItem> _materialItems;
};

RUNTIME_TYPE_NAME(CharacterOutfitMaterialItemsSet, "Game.CharacterOutfitMaterialItemsSet");

class CharacterOutfit : public Engine::Behaviour {
public:
    // The wardrobe's selection, when outfit updates are enabled.
    void UpdateCharacterOutfit();
    void UpdateCharacterOutfit(const std::vector<std::string>& items);

    // The selection, whatever the switch says.
    void ForceUpdateCharacterView();

    // The selection with each piece of an outfit set replaced by the first of `items` from a set
    // of the same id (a preview of other pieces of the same sets), whatever the switch says.
    void ForceUpdateCharacterOutfit(const std::vector<std::string>& items);

    // A hero's outfit helmet is not put on over a worn equipment helmet.
    bool CanApplySkin(EquipmentItemType itemType) const;

    void SetCharacterType(WardrobeCharacterType type) { _characterType = type; }

    void SetIsUpdateOutfitEnabled(bool value) { _isUpdateOutfitEnabled = value; }

    void SetIsAutoUpdateEnabled(bool value) { _isAutoUpdateEnabled = value; }

    void SetHideHelmet(bool value) { _hideHelmet = value; }

    void SetSkins(std::vector<Engine::Ref<CharacterInventoryItemSkin>> skins) {
        _skins = std::move(skins);
    }

    template <class Self = CharacterOutfit>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_characterType", &Self::_characterType),
                          Field("_isUpdateOutfitEnabled", &Self::_isUpdateOutfitEnabled),
                          Field("_isAutoUpdateEnabled", &Self::_isAutoUpdateEnabled),
                          Field("_hideHelmet", &Self::_hideHelmet), Field("_skins", &Self::_skins)};
    }

protected:
    // Builds the table of the model's outfit colours.
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Pending;

    std::vector<std::string> SelectedItems() const;
    void UpdateCharacterOutfitItemsState(const std::vector<std::string>& items);
    void OnSkinLoaded(const std::shared_ptr<Pending>& pending,
                      const Engine::Ref<CharacterInventoryItemSkin>& skin);
    void TryFinish(const Pending& pending);
    void OnWardrobeUpdated(WardrobeCharacterType type);
    void OnWardrobePreviewed(WardrobeCharacterType type, const std::vector<std::string>& items,
                             bool isSelectedOutfit);

    WardrobeCharacterType _characterType = WardrobeCharacterType::None;
    bool _isUpdateOutfitEnabled = true;
    bool _isAutoUpdateEnabled = true;
    bool _hideHelmet = false;
    std::vector<Engine::Ref<CharacterInventoryItemSkin>> _skins;

    // An outfit colour of the model: its set and its place there.
    struct Colour {
        Engine::Ref<CharacterOutfitMaterialItemsSet> set;
        std::size_t index = 0;
    };

    std::unordered_map<std::string, Colour> _skinItemsById;
    std::uint64_t _lastList = 0;
    Runtime::ScopedSubscription _equipped;
    Runtime::ScopedSubscription _updated;
    Runtime::ScopedSubscription _previewed;
};

RUNTIME_TYPE_NAME(CharacterOutfit, "Game.CharacterOutfit");

// The conversions of these components' fields compile once, in character_outfit.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(CharacterOutfit);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(CharacterOutfitMaterialItemsSet);

}  // namespace Game
