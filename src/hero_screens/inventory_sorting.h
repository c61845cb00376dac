#pragma once

// The equipment page's sort orders and filters.
//
// A sorter orders entries (an item, or none for an empty card, with the card's locked and worn
// states): empty cards last, then three rule stages (locked, worn, legacy: each skipped, first or
// last), then the sorter's keys, the first difference winning: type by TypeOrder (Weapon first),
// id ordinally (smaller first), rarity (higher first), level (higher first); ascending reverses
// every key. The sort is stable, so entries equal under every rule keep their order.
//
// The player's choice: picking the saved sorter again flips the direction; another sorter starts
// descending. A saved index outside the list reads as the first sorter.

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <tuple>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/enum_traits.h"
#include "platform/runtime/guid.h"
#include "platform/runtime/type_info.h"
#include "resources/equipment_item.h"
#include "resources/equipment_types.h"

namespace Game {

class EquipmentArea;

enum class SortingState : std::int32_t {
    Last = -1,
    SkipRule = 0,
    First = 1,
};

struct SortingRules {
    SortingState equipped = SortingState::SkipRule;
    SortingState hidden = SortingState::Last;
    SortingState legacy = SortingState::SkipRule;
};

// One card as the sorters see it.
struct InventorySortEntry {
    std::shared_ptr<EquipmentItem> item;  // none: an empty card
    bool unavailable = false;             // the card's lock mask shows
    bool worn = false;
    int position = 0;  // the caller's own index, carried along
};

// Weapon 0, Shield 1, Armor 2, Helmet 3, Cape 4, Artifact 5; every other type 100.
[[nodiscard]] int TypeOrder(EquipmentItemType type);

class SorterBase {
public:
    enum class Key {
        Type,
        Name,
        Rarity,
        Level
    };

    virtual ~SorterBase() = default;

    [[nodiscard]] virtual const char* GetTitleKey() const = 0;

    void SortItems(std::vector<InventorySortEntry>& entries, bool descending,
                   const SortingRules& rules) const;

protected:
    [[nodiscard]] virtual std::span<const Key> Keys() const = 0;
};

class SorterByName final : public SorterBase {
public:
    const char* GetTitleKey() const override { return "sort_by_name_key"; }

protected:
    std::span<const Key> Keys() const override;
};

class SorterByType final : public SorterBase {
public:
    const char* GetTitleKey() const override { return "sort_by_type_key"; }

protected:
    std::span<const Key> Keys() const override;
};

class SorterByRarity final : public SorterBase {
public:
    const char* GetTitleKey() const override { return "sort_by_rarity_key"; }

protected:
    std::span<const Key> Keys() const override;
};

class SorterByLevel final : public SorterBase {
public:
    const char* GetTitleKey() const override { return "sort_by_level_key"; }

protected:
    std::span<const Key> Keys() const override;
};

// The four sorters in the dropdown's order.
[[nodiscard]] std::span<const SorterBase* const> InventorySorters();

// The saved sorter; a saved index outside the list reads as the first.
[[nodiscard]] const SorterBase& SavedSorter(const EquipmentArea& save);

// The player picked the sorter at `index`: the saved one again flips the direction, another is
// saved and starts descending.
void PickSorter(EquipmentArea& save, int index);

// A filter component on an equipment page: the page shows only items every filter allows.
class InventoryFilter : public Engine::Behaviour {
public:
    [[nodiscard]] virtual bool IsItemAllowed(const EquipmentItem& item) const = 0;
};

// Refuses the basic items: Common at level 1.
class BaseItemsInventoryFilter final : public InventoryFilter {
public:
    bool IsItemAllowed(const EquipmentItem& item) const override;
};

// Refuses the items the save has the hero wear.
class EquippedItemsInventoryFilter final : public InventoryFilter {
public:
    bool IsItemAllowed(const EquipmentItem& item) const override;
};

// Refuses the items whose keys it was given, read anew at every check.
class GuidInventoryFilter final : public InventoryFilter {
public:
    using KeysSource = std::function<std::vector<Runtime::Guid>()>;

    void SetExcludedItems(KeysSource keys) { _excludedItems = std::move(keys); }

    bool IsItemAllowed(const EquipmentItem& item) const override;

private:
    KeysSource _excludedItems;
};

class LegacyItemsInventoryFilter final : public InventoryFilter {
public:
    bool IsItemAllowed(const EquipmentItem& item) const override { return !item.IsLegacy(); }
};

class RarityInventoryFilter final : public InventoryFilter {
public:
    void SetExcludedRarities(std::vector<ItemRarity> rarities) {
        _excludedRarities = std::move(rarities);
    }

    bool IsItemAllowed(const EquipmentItem& item) const override;

    template <class Self = RarityInventoryFilter>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_excludedRarities", &Self::_excludedRarities)};
    }

private:
    std::vector<ItemRarity> _excludedRarities;
};

RUNTIME_TYPE_NAME(SortingState, "Game.InventoryEquipmentTab.SortingState");
RUNTIME_ENUM_MEMBERS_ELSEWHERE(SortingState);
RUNTIME_TYPE_NAME(BaseItemsInventoryFilter, "Game.BaseItemsInventoryFilter");
RUNTIME_TYPE_NAME(EquippedItemsInventoryFilter, "Game.EquippedItemsInventoryFilter");
RUNTIME_TYPE_NAME(GuidInventoryFilter, "Game.GuidInventoryFilter");
RUNTIME_TYPE_NAME(LegacyItemsInventoryFilter, "Game.LegacyItemsInventoryFilter");
RUNTIME_TYPE_NAME(RarityInventoryFilter, "Game.RarityInventoryFilter");

RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(RarityInventoryFilter);

}  // namespace Game
