/*
 * Builds the wardrobe's run-time mirror from the save and the settings and answers lookups and
 * new-mark queries on it. It is filled once, in the constructor, and does not follow the save
 * afterwards, so a later change has to be made in both. New marks are searched from characters
 * down to sets and items on each call.
 */
#include "cosmetics/wardrobe/wardrobe_dynamic_data.h"

#include <algorithm>

#include "settings/wardrobe_settings.h"

namespace Game {

bool DynamicCharacterOutfitItemsSetData::IsAnyNewOutfit() const {
    return std::any_of(ItemsById.begin(), ItemsById.end(),
                       [](const auto& item) { return item.second.isNew; });
}

bool DynamicCharacterOutfitData::IsAnyNewOutfit() const {
    return std::any_of(ItemsSetsById.begin(), ItemsSetsById.end(),
                       [](const auto& set) { return set.second.IsAnyNewOutfit(); });
}

// Expects a completed save: a character without a record gets no mirror, and its lookup returns
// null. A repeated character keeps its first entry.
WardrobeDynamicData::WardrobeDynamicData(const WardrobeData& data,
                                         const WardrobeSettings& settings) {
    for (const CharacterOutfitSettings& character : settings.CharactersOutfitSettings()) {
        const CharacterOutfitData* saved = data.GetCharacterOutfitData(character.CharacterType());
        if (saved == nullptr || _characters.contains(character.CharacterType())) {
            continue;
        }
        DynamicCharacterOutfitData& mirror = _characters[character.CharacterType()];
        mirror.PreviewedItems = saved->SelectedItems();
        for (const CharacterOutfitItemsSet& set : character.ItemsSets()) {
            DynamicCharacterOutfitItemsSetData& setData = mirror.ItemsSetsById[set.SetId()];
            for (const CharacterOutfitItem& item : set.Items()) {
                // Every listed item gets an entry, new or not: with "green" saved as new, "plain"
                // is stored as false. Saved ids that the settings do not list are left out.
                setData.ItemsById[item.ItemId()].isNew = saved->NewItems().contains(item.ItemId());
            }
        }
    }
}

DynamicCharacterOutfitData*
WardrobeDynamicData::GetCharacterOutfitData(WardrobeCharacterType characterType) {
    const auto found = _characters.find(characterType);
    return found != _characters.end() ? &found->second : nullptr;
}

const DynamicCharacterOutfitData*
WardrobeDynamicData::GetCharacterOutfitData(WardrobeCharacterType characterType) const {
    const auto found = _characters.find(characterType);
    return found != _characters.end() ? &found->second : nullptr;
}

bool WardrobeDynamicData::IsAnyNewOutfit() const {
    return std::any_of(_characters.begin(), _characters.end(),
                       [](const auto& character) { return character.second.IsAnyNewOutfit(); });
}

}  // namespace Game
