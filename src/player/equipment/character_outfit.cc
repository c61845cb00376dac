/*
 * Dresses one character in outfit items: mesh pieces are loaded and copied onto the body's skins,
 * colours are written into the renderers' materials. Selections, forced views and previews all
 * meet in UpdateCharacterOutfitItemsState, which gives each list a number and a shared count of
 * items left. OnSkinLoaded lowers that count as meshes arrive, and TryFinish applies the colours
 * at zero. Awake has to fill _skinItemsById before the first list runs, because an id that is not
 * in that table is loaded as a mesh.
 */
#include "player/equipment/character_outfit.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/runtime/data_value.h"
#include "player/equipment/equipment_component_types.h"
#include "save/current_save.h"
#include "save/equipment_area.h"

namespace Game {

// One run over a list, shared by the callbacks of all its loads so that they lower the same count.
struct CharacterOutfit::Pending {
    std::uint64_t list = 0;
    std::vector<std::string> items;
    std::size_t left = 0;
};

void CharacterOutfitMaterialItem::SetActive(bool active) {
    // Switching off restores nothing, as the replaced material is not kept; a colour goes away
    // only when another is written over it.
    if (!active) {
        return;
    }
    for (const Engine::Ref<Engine::Renderer>& renderer : _renderers) {
        if (!renderer) {
            continue;
        }
        std::vector<Engine::Ref<Engine::Material>> materials = renderer->Materials();
        for (Engine::Ref<Engine::Material>& material : materials) {
            // The text may stand anywhere in the name. A colour's own material needs it too:
            // Skin_Blue can later give way to Skin_Green, but a material named Blue would stay.
            if (material && material->Name().find(SkinMaterialPrefix) != std::string::npos) {
                material = _material;
            }
        }
        // The loop changed a local list, so the renderer shows the colour only once the list is
        // handed back.
        renderer->SetSharedMaterials(std::move(materials));
    }
}

void CharacterOutfit::Awake() {
    const std::shared_ptr<IWardrobeOutfits> wardrobe = EquipmentServices::Current().Wardrobe();
    if (wardrobe == nullptr) {
        return;
    }
    for (const auto& set :
         SceneObject()->GetComponentsInChildren<CharacterOutfitMaterialItemsSet>(true)) {
        std::vector<CharacterOutfitMaterialItem>& items = set->MaterialItems();
        for (std::size_t i = 0; i < items.size(); ++i) {
            // Ids are unique per model; a duplicate keeps the first.
            if (wardrobe->IsOutfitItem(items[i].Id(), _characterType)) {
                // The table keeps a position in the set, so the set's items must keep their order
                // and number after Awake.
                _skinItemsById.try_emplace(items[i].Id(), Colour{set, i});
            }
        }
    }
}

std::vector<std::string> CharacterOutfit::SelectedItems() const {
    const std::shared_ptr<IWardrobeOutfits> wardrobe = EquipmentServices::Current().Wardrobe();
    return wardrobe != nullptr ? wardrobe->GetCharacterSelectedOutfitItems(_characterType)
                               : std::vector<std::string>();
}

void CharacterOutfit::UpdateCharacterOutfit() {
    if (_isUpdateOutfitEnabled) {
        UpdateCharacterOutfitItemsState(SelectedItems());
    }
}

void CharacterOutfit::UpdateCharacterOutfit(const std::vector<std::string>& items) {
    if (_isUpdateOutfitEnabled) {
        UpdateCharacterOutfitItemsState(items);
    }
}

void CharacterOutfit::ForceUpdateCharacterView() {
    UpdateCharacterOutfitItemsState(SelectedItems());
}

void CharacterOutfit::ForceUpdateCharacterOutfit(const std::vector<std::string>& items) {
    std::vector<std::string> selected = SelectedItems();
    if (const std::shared_ptr<IWardrobeOutfits> wardrobe =
            EquipmentServices::Current().Wardrobe()) {
        for (std::string& item : selected) {
            const std::optional<std::string> set = wardrobe->GetOutfitItemSet(item);
            // A piece without a set stays as selected. Without this check two absent sets would
            // compare equal, and any item without a set could replace it.
            if (!set) {
                continue;
            }
            const auto replacement = std::find_if(items.begin(), items.end(), [&](const auto& id) {
                return wardrobe->GetOutfitItemSet(id) == set;
            });
            // If coat and hat share a set, a selection of coat and green with items holding hat
            // becomes hat and green. Items whose set is not selected have no effect.
            if (replacement != items.end()) {
                item = *replacement;
            }
        }
    }
    UpdateCharacterOutfitItemsState(selected);
}

bool CharacterOutfit::CanApplySkin(EquipmentItemType itemType) const {
    // With _hideHelmet set the save is not asked, so the outfit helmet goes on even over a worn
    // one.
    if (_hideHelmet || itemType != EquipmentItemType::Helmet
        || _characterType != WardrobeCharacterType::Hero) {
        return true;
    }
    const auto save = CurrentSaveArea<EquipmentArea>();
    // Without a save nothing counts as worn.
    return save == nullptr || !save->IsItemTypeEquipped(EquipmentItemType::Helmet);
}

void CharacterOutfit::UpdateCharacterOutfitItemsState(const std::vector<std::string>& items) {
    auto pending = std::make_shared<Pending>();
    // The new number retires any list still loading. An empty list does this too, though it
    // changes no mesh or material itself.
    pending->list = ++_lastList;
    pending->items = items;
    // The full count is set before the first load starts, so a callback that ran during the loop
    // could not finish the list early.
    pending->left = items.size();
    if (items.empty()) {
        TryFinish(*pending);
        return;
    }
    const auto self = Engine::Ref<CharacterOutfit>::From(this);
    for (const std::string& id : items) {
        if (_skinItemsById.contains(id)) {
            // A colour needs no load and counts as done at once, so a list of colours alone is
            // applied before this method returns.
            --pending->left;
            TryFinish(*pending);
            continue;
        }
        // The callback may come after the component is gone, so it checks its reference before
        // touching the outfit.
        CharacterInventoryItemSkin::LoadAsset(
            id, [self, pending](Engine::Ref<CharacterInventoryItemSkin> skin) {
                if (self) {
                    self->OnSkinLoaded(pending, skin);
                }
            });
    }
}

void CharacterOutfit::OnSkinLoaded(const std::shared_ptr<Pending>& pending,
                                   const Engine::Ref<CharacterInventoryItemSkin>& skin) {
    // A dropped skin does not lower the count, so a list interrupted by disabling may never reach
    // its colours; enabling with auto update on starts a new list.
    if (pending->list != _lastList || !IsActiveAndEnabled()) {
        return;
    }
    --pending->left;
    // A skin that failed to load, has no matching target or is held off by a worn helmet still
    // counts as arrived; otherwise the list's colours would wait forever.
    if (skin) {
        const auto target = std::find_if(_skins.begin(), _skins.end(), [&](const auto& each) {
            return each && each->ItemType() == skin->ItemType();
        });
        if (target != _skins.end() && CanApplySkin((*target)->ItemType())) {
            (*target)->CopyFrom(*skin);
        }
    }
    TryFinish(*pending);
}

void CharacterOutfit::TryFinish(const Pending& pending) {
    if (pending.left != 0 || pending.list != _lastList) {
        return;
    }
    // Colours go on in list order, so of two that share a renderer the later one stays.
    for (const std::string& id : pending.items) {
        const auto colour = _skinItemsById.find(id);
        if (colour != _skinItemsById.end() && colour->second.set) {
            colour->second.set->MaterialItems()[colour->second.index].SwitchActive(id);
        }
    }
}

void CharacterOutfit::OnEnable() {
    if (!_isAutoUpdateEnabled) {
        return;
    }
    if (const auto save = CurrentSaveArea<EquipmentArea>()) {
        // Any equipment change runs the whole selection again, since whether the outfit helmet may
        // go on can have changed.
        _equipped = save->InventoryItemEquipped.Subscribe(
            [this](EquipmentItemType, const std::shared_ptr<EquipmentItem>&) {
                UpdateCharacterOutfit();
            });
    }
    if (const std::shared_ptr<IWardrobeOutfits> wardrobe =
            EquipmentServices::Current().Wardrobe()) {
        _updated =
            wardrobe->CharacterOutfitUpdated.Subscribe(this, &CharacterOutfit::OnWardrobeUpdated);
        _previewed = wardrobe->CharacterOutfitPreviewed.Subscribe(
            this, &CharacterOutfit::OnWardrobePreviewed);
    }
    // Applies what was selected before the subscriptions existed.
    UpdateCharacterOutfit();
}

void CharacterOutfit::OnDisable() {
    // The handlers hold a plain pointer to this component, so they must not outlast its enabled
    // time. Loads under way are not cancelled here; OnSkinLoaded turns them away.
    _equipped.Reset();
    _updated.Reset();
    _previewed.Reset();
}

void CharacterOutfit::OnWardrobeUpdated(WardrobeCharacterType type) {
    // The event carries the character kind, and an outfit answers only to its own.
    if (type == _characterType) {
        UpdateCharacterOutfit();
    }
}

void CharacterOutfit::OnWardrobePreviewed(WardrobeCharacterType type,
                                          const std::vector<std::string>& items, bool) {
    if (type == _characterType && _isUpdateOutfitEnabled) {
        UpdateCharacterOutfitItemsState(items);
    }
}

RUNTIME_RECORD_CONVERSIONS(CharacterOutfit)
RUNTIME_RECORD_CONVERSIONS(CharacterOutfitMaterialItemsSet)

void RegisterCharacterOutfitComponentTypes() {
    using Engine::ComponentTypes;
    ComponentTypes::Register<CharacterOutfit>();
    ComponentTypes::Register<CharacterOutfitMaterialItemsSet>();
}

}  // namespace Game
