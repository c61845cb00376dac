/*
 * Orders inventory cards for display, keeps the player's choice of order in the save, and decides
 * which items a page may show. SortItems hands its sorter's key list to Compare, which settles a
 * pair by emptiness, then by the rule stages, then by the keys through CompareKey. The sorters
 * hold no state and differ in their key lists and titles; the chosen index and direction live in
 * EquipmentArea, which SavedSorter reads and PickSorter writes. The filters take no part in
 * sorting and answer for one item at a time.
 */
#include "hero_screens/inventory_sorting.h"

#include <algorithm>
#include <array>

#include "hero_screens/hero_screens_component_types.h"
#include "platform/engine/component_types.h"
#include "player/equipment/equipment_item_rules.h"
#include "save/current_save.h"
#include "save/equipment_area.h"
#include "settings/game_settings.h"

namespace Game {

namespace {

using Key = SorterBase::Key;

// Earlier keys outweigh later ones. Name is a key in this list alone, so under the other sorters
// two items alike in type, rarity and level tie and stay in the order they came in.
constexpr std::array kNameKeys{Key::Type, Key::Name, Key::Rarity, Key::Level};
constexpr std::array kTypeKeys{Key::Type, Key::Rarity, Key::Level};
constexpr std::array kRarityKeys{Key::Rarity, Key::Level, Key::Type};
constexpr std::array kLevelKeys{Key::Level, Key::Rarity, Key::Type};

// Negative when the entry that has the property goes first.
int Stage(bool a, bool b, SortingState state) {
    if (state == SortingState::SkipRule || a == b) {
        return 0;
    }
    // The state doubles as the sign: when just `a` has the property, First gives -1 * 1 = -1 and
    // `a` leads, while Last gives -1 * -1 = 1 and `a` follows.
    return (a ? -1 : 1) * static_cast<int>(state);
}

// String comparison may return any int; narrowing to -1, 0 or 1 lets Compare negate the result
// without overflow.
int Sign(int value) {
    return (value > 0) - (value < 0);
}

// Negative when `a` goes first in the key's natural direction.
int CompareKey(Key key, const EquipmentItem& a, const EquipmentItem& b) {
    switch (key) {
    case Key::Type: {
        const GameSettings& settings = GameSettings::Get();
        // The type comes from the settings by id. A Weapon against a Shield gives Sign(0 - 1) =
        // -1, so the weapon leads.
        return Sign(TypeOrder(settings.GetEquipmentType(a.Id()))
                    - TypeOrder(settings.GetEquipmentType(b.Id())));
    }
    case Key::Name:
        return Sign(a.Id().compare(b.Id()));
    case Key::Rarity:
        // The operands are swapped here and for the level, so that the larger value leads: `a` at
        // rarity 3 against `b` at 2 gives 2 - 3 = -1.
        return Sign(static_cast<int>(b.Rarity()) - static_cast<int>(a.Rarity()));
    case Key::Level:
        return Sign(EquipmentItemRules::Level(b) - EquipmentItemRules::Level(a));
    }
    return 0;
}

// Negative: `a` first. Empty entries equal each other, so that this is an ordering.
int Compare(const InventorySortEntry& a, const InventorySortEntry& b, std::span<const Key> keys,
            bool descending, const SortingRules& rules) {
    // This check has to come first, since everything below dereferences both items. With just `a`
    // empty the result is 1 - 0 = 1, so `a` goes after `b`.
    if (!a.item || !b.item) {
        return static_cast<int>(!a.item) - static_cast<int>(!b.item);
    }
    // The stages return before the direction is applied, so a locked card under Last stays behind
    // in ascending order too.
    if (const int hidden = Stage(a.unavailable, b.unavailable, rules.hidden)) {
        return hidden;
    }
    if (const int worn = Stage(a.worn, b.worn, rules.equipped)) {
        return worn;
    }
    if (const int legacy = Stage(a.item->IsLegacy(), b.item->IsLegacy(), rules.legacy)) {
        return legacy;
    }
    for (const Key key : keys) {
        if (const int difference = CompareKey(key, *a.item, *b.item)) {
            return descending ? difference : -difference;
        }
    }
    return 0;
}

const SorterByName kByName;
const SorterByType kByType;
const SorterByRarity kByRarity;
const SorterByLevel kByLevel;
// The position here is the index kept in the save, so reordering the list would make saved choices
// point at other sorters.
constexpr std::array<const SorterBase*, 4> kSorters{&kByName, &kByType, &kByRarity, &kByLevel};

int SavedIndex(const EquipmentArea& save) {
    const int index = save.SelectedInventorySorter();
    return index >= 0 && index < static_cast<int>(kSorters.size()) ? index : 0;
}

}  // namespace

int TypeOrder(EquipmentItemType type) {
    switch (type) {
    case EquipmentItemType::Weapon:
        return 0;
    case EquipmentItemType::Shield:
        return 1;
    case EquipmentItemType::Armor:
        return 2;
    case EquipmentItemType::Helmet:
        return 3;
    case EquipmentItemType::Cape:
        return 4;
    case EquipmentItemType::Artifact:
        return 5;
    default:
        // Types without a rank of their own tie with each other, which leaves them to the next
        // key.
        return 100;
    }
}

void SorterBase::SortItems(std::vector<InventorySortEntry>& entries, bool descending,
                           const SortingRules& rules) const {
    const std::span<const Key> keys = Keys();
    std::ranges::stable_sort(entries,
                             [&](const InventorySortEntry& a, const InventorySortEntry& b) {
                                 // A tie gives 0 and so false both ways round, as the sort
                                 // requires of its predicate; `<= 0` would break that.
                                 return Compare(a, b, keys, descending, rules) < 0;
                             });
}

std::span<const Key> SorterByName::Keys() const {
    return kNameKeys;
}

std::span<const Key> SorterByType::Keys() const {
    return kTypeKeys;
}

std::span<const Key> SorterByRarity::Keys() const {
    return kRarityKeys;
}

std::span<const Key> SorterByLevel::Keys() const {
    return kLevelKeys;
}

std::span<const SorterBase* const> InventorySorters() {
    return kSorters;
}

const SorterBase& SavedSorter(const EquipmentArea& save) {
    return *kSorters[static_cast<std::size_t>(SavedIndex(save))];
}

void PickSorter(EquipmentArea& save, int index) {
    if (index < 0 || index >= static_cast<int>(kSorters.size())) {
        return;
    }
    // Worked out before the index is written, or the saved index would match every time. The
    // comparison goes through SavedIndex, so with 9 stored, picking 0 counts as picking the same
    // sorter again and flips the direction.
    const bool descending = index == SavedIndex(save) ? !save.InventorySortedDescending() : true;
    save.SetSelectedInventorySorter(index);
    save.SetInventorySortedDescending(descending);
}

bool BaseItemsInventoryFilter::IsItemAllowed(const EquipmentItem& item) const {
    return !EquipmentItemRules::IsBasic(item);
}

bool EquippedItemsInventoryFilter::IsItemAllowed(const EquipmentItem& item) const {
    const std::shared_ptr<EquipmentArea> save = CurrentSaveArea<EquipmentArea>();
    // Without a save nothing counts as worn and the item passes. Slots are matched by item key;
    // the id plays no part.
    return !save || std::ranges::none_of(save->GetEquippedItems(), [&item](const auto& slot) {
        return slot.second == item.Key();
    });
}

bool GuidInventoryFilter::IsItemAllowed(const EquipmentItem& item) const {
    // Until SetExcludedItems has given a source nothing is refused; calling an empty std::function
    // would throw.
    if (!_excludedItems) {
        return true;
    }
    const std::vector<Runtime::Guid> excluded = _excludedItems();
    return std::ranges::find(excluded, item.Key()) == excluded.end();
}

bool RarityInventoryFilter::IsItemAllowed(const EquipmentItem& item) const {
    return std::ranges::find(_excludedRarities, item.Rarity()) == _excludedRarities.end();
}

RUNTIME_ENUM_MEMBERS(SortingState, Last, SkipRule, First)
RUNTIME_RECORD_CONVERSIONS(RarityInventoryFilter)

void RegisterInventorySortingComponentTypes() {
    // InventoryFilter is abstract and has no line here; its concrete filters are registered one by
    // one.
    Engine::ComponentTypes::Register<BaseItemsInventoryFilter>();
    Engine::ComponentTypes::Register<EquippedItemsInventoryFilter>();
    Engine::ComponentTypes::Register<GuidInventoryFilter>();
    Engine::ComponentTypes::Register<LegacyItemsInventoryFilter>();
    Engine::ComponentTypes::Register<RarityInventoryFilter>();
}

}  // namespace Game
