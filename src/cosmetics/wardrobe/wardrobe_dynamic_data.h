#pragma once

// The wardrobe's run-time mirror, rebuilt from the save and the settings at every start and never
// saved: per character, category and item whether the item is new (for the badges), and the
// items the character's models show now (the preview).

#include <map>
#include <string>

#include "platform/runtime/ordered_set.h"
#include "save/wardrobe_data.h"

namespace Game {

class WardrobeSettings;

struct DynamicCharacterOutfitItemData {
    bool isNew = false;
};

struct DynamicCharacterOutfitItemsSetData {
    std::map<std::string, DynamicCharacterOutfitItemData> ItemsById;

    bool IsAnyNewOutfit() const;
};

struct DynamicCharacterOutfitData {
    CharacterOutfitData::Items PreviewedItems;
    std::map<std::string, DynamicCharacterOutfitItemsSetData> ItemsSetsById;

    bool IsAnyNewOutfit() const;
};

class WardrobeDynamicData {
public:
    // Every configured character must have its saved record.
    WardrobeDynamicData(const WardrobeData& data, const WardrobeSettings& settings);

    // The character's mirror, or null.
    DynamicCharacterOutfitData* GetCharacterOutfitData(WardrobeCharacterType characterType);
    const DynamicCharacterOutfitData*
    GetCharacterOutfitData(WardrobeCharacterType characterType) const;

    bool IsAnyNewOutfit() const;

private:
    std::map<WardrobeCharacterType, DynamicCharacterOutfitData> _characters;
};

}  // namespace Game
