/*
 * Answers which characters, item sets and items the wardrobe settings list. The set and character
 * classes scan their own vectors, while WardrobeSettings answers through two maps: character type
 * to list index, and item id to the places where the item occurs. GetLookups builds both maps on
 * first use and again when the character list has another address or length, and the queries on
 * WardrobeSettings go through it. Copying carries over the settings but not the maps.
 */
#include "settings/wardrobe_settings.h"

#include <set>

#include "platform/runtime/console.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/enum_traits.h"

namespace Game {

RUNTIME_ENUM_MEMBERS(WardrobeCharacterType, None, Hero, Princess)

CharacterOutfitItemsSet CharacterOutfitItemsSet::Create(std::string setId, std::string defaultItem,
                                                        std::vector<std::string> unlockedItems,
                                                        std::vector<CharacterOutfitItem> items) {
    CharacterOutfitItemsSet set;
    set._setId = std::move(setId);
    // Built from the member, because the parameter was moved from one line earlier. A set id of
    // "hats" gives "wardrobe_set_hats_key". The two popup keys are left empty here.
    set._setNameLocalizedKey = "wardrobe_set_" + set._setId + "_key";
    set._defaultItem = std::move(defaultItem);
    set._unlockedItems = std::move(unlockedItems);
    set._items = std::move(items);
    return set;
}

// The pointer refers into _items, so it is good only while this set lives and its list is
// unchanged.
const CharacterOutfitItem* CharacterOutfitItemsSet::FindItem(const std::string& itemId) const {
    for (const CharacterOutfitItem& item : _items) {
        if (item.ItemId() == itemId) {
            return &item;
        }
    }
    return nullptr;
}

CharacterOutfitSettings
CharacterOutfitSettings::Create(WardrobeCharacterType characterType,
                                std::vector<CharacterOutfitItemsSet> itemsSets) {
    CharacterOutfitSettings settings;
    settings._characterType = characterType;
    settings._itemsSets = std::move(itemsSets);
    return settings;
}

const CharacterOutfitItemsSet*
CharacterOutfitSettings::FindItemsSet(const std::string& setId) const {
    for (const CharacterOutfitItemsSet& set : _itemsSets) {
        if (set.SetId() == setId) {
            return &set;
        }
    }
    return nullptr;
}

// Lists the ids as they stand, so a repeated set id appears repeatedly here, although GetLookups
// skips the repeats.
std::vector<std::string> CharacterOutfitSettings::GetItemSetIds() const {
    std::vector<std::string> ids;
    for (const CharacterOutfitItemsSet& set : _itemsSets) {
        ids.push_back(set.SetId());
    }
    return ids;
}

bool CharacterOutfitSettings::IsItemsSetEmpty(const std::string& setId) const {
    const CharacterOutfitItemsSet* set = FindItemsSet(setId);
    // The null test has to come first, since an unknown set id gives no set to ask for its items.
    return set == nullptr || set->Items().empty();
}

bool CharacterOutfitSettings::ContainsItem(const std::string& itemId) const {
    for (const CharacterOutfitItemsSet& set : _itemsSets) {
        if (set.FindItem(itemId) != nullptr) {
            return true;
        }
    }
    return false;
}

// Leaves _lookups out of the initialiser list, so the copy starts without maps and builds its own
// on its first query.
WardrobeSettings::WardrobeSettings(const WardrobeSettings& other)
    : _isWardrobeEnabled(other._isWardrobeEnabled)
    , _charactersOutfitSettings(other._charactersOutfitSettings)
    , _tutorialUnlockMission(other._tutorialUnlockMission)
    , _downloadableContent(other._downloadableContent) {}

WardrobeSettings& WardrobeSettings::operator=(const WardrobeSettings& other) {
    if (this != &other) {
        _isWardrobeEnabled = other._isWardrobeEnabled;
        _charactersOutfitSettings = other._charactersOutfitSettings;
        _tutorialUnlockMission = other._tutorialUnlockMission;
        _downloadableContent = other._downloadableContent;
        // Vector assignment may reuse the old storage. With an equal number of characters, address
        // and count would then both still match in GetLookups, and the maps of the former contents
        // would be served.
        _lookups.reset();
    }
    return *this;
}

WardrobeSettings WardrobeSettings::Create(bool isEnabled,
                                          std::vector<CharacterOutfitSettings> characters,
                                          std::string tutorialUnlockMission) {
    WardrobeSettings settings;
    settings._isWardrobeEnabled = isEnabled;
    settings._charactersOutfitSettings = std::move(characters);
    settings._tutorialUnlockMission = std::move(tutorialUnlockMission);
    return settings;
}

// Fills a mutable member from a const method, so a first query from several threads at once needs
// outside synchronisation.
const WardrobeSettings::Lookups& WardrobeSettings::GetLookups() const {
    // A remote merge writes the list in place: lookups of another list are rebuilt.
    if (_lookups && _lookups->list == _charactersOutfitSettings.data()
        && _lookups->count == _charactersOutfitSettings.size()) {
        return *_lookups;
    }
    // Replacing the held value destroys the former maps, so a reference obtained earlier from
    // CharacterOutfitItems does not outlive a rebuild.
    Lookups& lookups = _lookups.emplace();
    lookups.list = _charactersOutfitSettings.data();
    lookups.count = _charactersOutfitSettings.size();
    const auto duplicate = [](const std::string& what) {
        Runtime::Console::LogError("Wardrobe settings list " + what
                                   + " twice; the first entry is kept.");
    };
    for (std::size_t index = 0; index < _charactersOutfitSettings.size(); ++index) {
        const CharacterOutfitSettings& character = _charactersOutfitSettings[index];
        // Map emplace leaves an existing key alone and reports false, which is how the first entry
        // wins.
        if (!lookups.charactersByType.emplace(character.CharacterType(), index).second) {
            duplicate("the character " + std::string(Runtime::EnumName(character.CharacterType())));
            // Skips the whole repeated character, so its items do not reach itemsById either.
            continue;
        }
        // Set ids need to be unique only within one character; Hero and Princess may both have a
        // set "hats".
        std::set<std::string> sets;
        for (const CharacterOutfitItemsSet& set : character.ItemsSets()) {
            if (!sets.insert(set.SetId()).second) {
                duplicate("the set '" + set.SetId() + "'");
                continue;
            }
            // Starts anew for each set, so an item id repeated across sets is legal and only a
            // repeat inside one set is reported.
            std::set<std::string> items;
            for (const CharacterOutfitItem& item : set.Items()) {
                if (!items.insert(item.ItemId()).second) {
                    duplicate("the item '" + item.ItemId() + "' in the set '" + set.SetId() + "'");
                    continue;
                }
                // An item listed in Hero's "hats" and again in Princess's "hats" gets two entries,
                // in the order the loops meet them. Each entry holds its own copy of the item.
                lookups.itemsById[item.ItemId()].push_back(
                    WardrobeItemSettings{character.CharacterType(), set.SetId(), item});
            }
        }
    }
    return lookups;
}

const CharacterOutfitSettings*
WardrobeSettings::FindCharacter(WardrobeCharacterType characterType) const {
    const Lookups& lookups = GetLookups();
    const auto found = lookups.charactersByType.find(characterType);
    return found != lookups.charactersByType.end() ? &_charactersOutfitSettings[found->second]
                                                   : nullptr;
}

const std::vector<WardrobeItemSettings>&
WardrobeSettings::CharacterOutfitItems(const std::string& itemId) const {
    // Static, because the method returns a reference and an unknown id still needs a vector that
    // outlives the call.
    static const std::vector<WardrobeItemSettings> none;
    const Lookups& lookups = GetLookups();
    const auto found = lookups.itemsById.find(itemId);
    return found != lookups.itemsById.end() ? found->second : none;
}

bool WardrobeSettings::ContainsItem(const std::string& itemId) const {
    // An id enters itemsById only together with its first entry, so a non-empty result means the
    // item is listed.
    return !CharacterOutfitItems(itemId).empty();
}

std::optional<WardrobeItemSettings>
WardrobeSettings::GetWardrobeItemSettings(const std::string& itemId,
                                          WardrobeCharacterType characterType) const {
    for (const WardrobeItemSettings& entry : CharacterOutfitItems(itemId)) {
        if (entry.characterType == characterType) {
            // Returned by value, so the caller's entry stays usable after the lookups are rebuilt.
            return entry;
        }
    }
    return std::nullopt;
}

}  // namespace Game
