#pragma once

// The wardrobe's designer settings: which characters it dresses, their categories (item sets)
// in tab order, each with its default item, the items every player owns and the items in grid
// order, and the mission that unlocks the wardrobe's tutorials. The lookups are built on first
// use; a repeated character, set or item id keeps its first entry and logs an error.

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "platform/runtime/data_record.h"
#include "resources/authored_field_flags.h"
#include "settings/character_outfit_item.h"
#include "settings/wardrobe_character_type.h"

namespace Game {

class CharacterOutfitItemsSet {
public:
    static CharacterOutfitItemsSet Create(std::string setId, std::string defaultItem,
                                          std::vector<std::string> unlockedItems,
                                          std::vector<CharacterOutfitItem> items);

    const std::string& SetId() const { return _setId; }

    const std::string& SetNameLocalizedKey() const { return _setNameLocalizedKey; }

    const std::string& DefaultItem() const { return _defaultItem; }

    const std::vector<std::string>& UnlockedItems() const { return _unlockedItems; }

    const std::vector<CharacterOutfitItem>& Items() const { return _items; }

    const std::string& PopupTitleLocalizedKey() const { return _popupTitleLocalizedKey; }

    const std::string& PopupDescriptionLocalizedKey() const {
        return _popupDescriptionLocalizedKey;
    }

    // The set's item of that id, or null.
    const CharacterOutfitItem* FindItem(const std::string& itemId) const;

    template <class Self = CharacterOutfitItemsSet>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("_setId", &Self::_setId, kAuthored),
            Field("_setNameLocalizedKey", &Self::_setNameLocalizedKey, kAuthored),
            Field("_defaultItem", &Self::_defaultItem, kAuthored),
            Field("_unlockedItems", &Self::_unlockedItems, kAuthored),
            Field("_items", &Self::_items, kAuthored),
            Field("_popupTitleLocalizedKey", &Self::_popupTitleLocalizedKey, kAuthored),
            Field("_popupDescriptionLocalizedKey", &Self::_popupDescriptionLocalizedKey,
                  kAuthored)};
    }

private:
    std::string _setId;
    std::string _setNameLocalizedKey;
    std::string _defaultItem;
    std::vector<std::string> _unlockedItems;
    std::vector<CharacterOutfitItem> _items;
    std::string _popupTitleLocalizedKey;
    std::string _popupDescriptionLocalizedKey;
};

class CharacterOutfitSettings {
public:
    static CharacterOutfitSettings Create(WardrobeCharacterType characterType,
                                          std::vector<CharacterOutfitItemsSet> itemsSets);

    WardrobeCharacterType CharacterType() const { return _characterType; }

    const std::vector<CharacterOutfitItemsSet>& ItemsSets() const { return _itemsSets; }

    // The set of that id (the first of a repeated id), or null.
    const CharacterOutfitItemsSet* FindItemsSet(const std::string& setId) const;

    std::vector<std::string> GetItemSetIds() const;

    // True for a set without items, and for a set the character does not have.
    bool IsItemsSetEmpty(const std::string& setId) const;

    // Whether any of the character's sets holds the item.
    bool ContainsItem(const std::string& itemId) const;

    template <class Self = CharacterOutfitSettings>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_characterType", &Self::_characterType, kAuthored),
                          Field("_itemsSets", &Self::_itemsSets, kAuthored)};
    }

private:
    WardrobeCharacterType _characterType = WardrobeCharacterType::None;
    std::vector<CharacterOutfitItemsSet> _itemsSets;
};

// One place where an item id occurs: its character, its set and the item.
struct WardrobeItemSettings {
    WardrobeCharacterType characterType = WardrobeCharacterType::None;
    std::string setId;
    CharacterOutfitItem outfitItem;
};

class WardrobeSettings {
public:
    // The content key of the item icons' atlas (not part of the settings' data).
    static constexpr const char* kDownloadableContentKey = "WardrobeViewContent";

    WardrobeSettings() = default;
    // Copies rebuild their lookups (they point into their own lists).
    WardrobeSettings(const WardrobeSettings& other);
    WardrobeSettings& operator=(const WardrobeSettings& other);

    static WardrobeSettings Create(bool isEnabled, std::vector<CharacterOutfitSettings> characters,
                                   std::string tutorialUnlockMission = {});

    bool IsWardrobeEnabled() const { return _isWardrobeEnabled; }

    const std::vector<CharacterOutfitSettings>& CharactersOutfitSettings() const {
        return _charactersOutfitSettings;
    }

    const std::string& TutorialUnlockMission() const { return _tutorialUnlockMission; }

    const std::string& DownloadableContent() const { return _downloadableContent; }

    // The character's settings (the first of a repeated type), or null.
    const CharacterOutfitSettings* FindCharacter(WardrobeCharacterType characterType) const;

    // Every place where the item id occurs: characters in settings order, each in set order.
    // Empty for an id the settings do not list.
    const std::vector<WardrobeItemSettings>& CharacterOutfitItems(const std::string& itemId) const;

    bool ContainsItem(const std::string& itemId) const;

    // The item's first entry for that character, or none (also for an id nobody has).
    std::optional<WardrobeItemSettings>
    GetWardrobeItemSettings(const std::string& itemId, WardrobeCharacterType characterType) const;

    template <class Self = WardrobeSettings>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("_isWardrobeEnabled", &Self::_isWardrobeEnabled, kAuthored),
            Field("_charactersOutfitSettings", &Self::_charactersOutfitSettings, kAuthored),
            Field("_tutorialUnlockMission", &Self::_tutorialUnlockMission, kAuthored)};
    }

private:
    struct Lookups {
        // Declared, so that the optional that holds it finds it constructible within this class.
        Lookups() {}

        std::map<WardrobeCharacterType, std::size_t> charactersByType;
        std::map<std::string, std::vector<WardrobeItemSettings>, std::less<>> itemsById;
        const CharacterOutfitSettings* list = nullptr;
        std::size_t count = 0;
    };

    const Lookups& GetLookups() const;

    bool _isWardrobeEnabled = false;
    std::vector<CharacterOutfitSettings> _charactersOutfitSettings;
    std::string _tutorialUnlockMission;
    std::string _downloadableContent = kDownloadableContentKey;
    mutable std::optional<Lookups> _lookups;
};

}  // namespace Game
