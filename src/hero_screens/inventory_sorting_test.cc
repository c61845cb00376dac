/*
 * Checks the sorters, the saved sorter choice and the item filters against a small set of item
 * settings. The sorting tests build entries with Entry and either compare the text that Sorted
 * returns or look at the sorted entries directly. The choice test works on the current save's
 * EquipmentArea, and its steps build on one another, so their order matters. The filter test puts
 * the filters on one scene object and asks each about single items.
 */
#include "hero_screens/inventory_sorting.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "buildings/buildings_test_support.h"
#include "platform/engine/scene_object.h"
#include "save/current_save.h"
#include "save/equipment_area.h"

namespace Game {
namespace {

using enum ItemRarity;

// Every rarity capped at level 20; "foresters_hat" is a retired (legacy) id.
const char* const kSortingSettings = R"({"_inventorySettings": {
    "_inventoryItemEconomyDescriptors": [
        {"_id": "axe", "_type": "Weapon"}, {"_id": "bow", "_type": "Weapon"},
        {"_id": "buckler", "_type": "Shield"}, {"_id": "cap", "_type": "Helmet"},
        {"_id": "foresters_hat", "_type": "Helmet"}, {"_id": "satchel", "_type": "Bag"}],
    "_rarityLevelCaps": [{"_type": "Common", "_value": 20}, {"_type": "Uncommon", "_value": 20},
        {"_type": "Rare", "_value": 20}, {"_type": "Epic", "_value": 20}, {"_type": "Mythic", "_value": 20}]}})";

// The fixture loads the settings in its constructor, before a test body runs, because the type key
// looks up each id there. An id used in a test should therefore be listed in kSortingSettings with
// its type.
class InventorySortingTest : public Testing::BuildingsTest {
protected:
    InventorySortingTest() { Start(kSortingSettings); }

    // A null `id` makes an empty card, for which rarity and level are ignored. The worn flag and
    // the position keep their defaults, so a test that needs them sets them on the entry
    // afterwards.
    static InventorySortEntry Entry(const char* id, ItemRarity rarity = Common, int level = 1,
                                    bool unavailable = false) {
        InventorySortEntry entry;
        if (id != nullptr) {
            entry.item = std::make_shared<EquipmentItem>(id, rarity, level);
        }
        entry.unavailable = unavailable;
        return entry;
    }

    // "id rarity level" per entry, "-" for an empty one, after sorting.
    static std::vector<std::string> Sorted(const SorterBase& sorter,
                                           std::vector<InventorySortEntry> entries, bool descending,
                                           const SortingRules& rules = {}) {
        // The entries were taken by value, so sorting here leaves the caller's list as it was.
        // Rarity is written as its enum number: a Mythic bow at level 1 reads "bow 7 1".
        sorter.SortItems(entries, descending, rules);
        std::vector<std::string> shown;
        for (const InventorySortEntry& entry : entries) {
            shown.push_back(entry.item
                                ? entry.item->Id() + " "
                                      + std::to_string(static_cast<int>(entry.item->Rarity())) + " "
                                      + std::to_string(entry.item->StoredLevel())
                                : "-");
        }
        return shown;
    }

    using Shown = std::vector<std::string>;
};

TEST_F(InventorySortingTest, EachSorterFollowsItsKeysAndTheDirection) {
    // One sort: the entries as handed in, and the text expected from Sorted in its final order.
    // The input order matters where entries tie.
    struct Case {
        const SorterBase* sorter;
        std::vector<InventorySortEntry> entries;
        bool descending;
        Shown shown;
    };

    // In the four-item rarity case the bow leads with rarity 7 in spite of its level 1. Of the
    // three Epic items the two at level 4 come before the one at level 2, and between those two
    // the axe, type rank 0, beats the buckler, rank 1.
    const Case cases[] = {
        // Same type, rarity and level: the ordinally smaller id first, last when ascending.
        {InventorySorters()[0], {Entry("bow"), Entry("axe")}, true, {"axe 0 1", "bow 0 1"}},
        {InventorySorters()[0], {Entry("axe"), Entry("bow")}, false, {"bow 0 1", "axe 0 1"}},
        // Type before name: the weapons, then the shield, the helmet and the bag (ranked 100).
        {InventorySorters()[0],
         {Entry("satchel"), Entry("cap"), Entry("bow"), Entry("buckler")},
         true,
         {"bow 0 1", "buckler 0 1", "cap 0 1", "satchel 0 1"}},
        // Rarity, then level, then Weapon before Shield.
        {InventorySorters()[2],
         {Entry("buckler", Epic, 4), Entry("axe", Epic, 2), Entry("bow", Mythic, 1),
          Entry("axe", Epic, 4)},
         true,
         {"bow 7 1", "axe 3 4", "buckler 3 4", "axe 3 2"}},
        {InventorySorters()[2],
         {Entry("bow", Mythic, 1), Entry("axe", Epic, 2)},
         false,
         {"axe 3 2", "bow 7 1"}},
        // Level first, then rarity.
        {InventorySorters()[3],
         {Entry("cap", Rare, 3), Entry("axe", Mythic, 3), Entry("bow", Common, 9)},
         true,
         {"bow 0 9", "axe 7 3", "cap 2 3"}},
        // Type, then rarity: the name is no key, so equal entries keep their order.
        {InventorySorters()[1],
         {Entry("bow", Rare), Entry("axe", Rare), Entry("cap", Mythic)},
         true,
         {"bow 2 1", "axe 2 1", "cap 7 1"}},
    };
    for (const Case& c : cases) {
        // All cases share one expectation, so the trace names the sorter that failed.
        SCOPED_TRACE(c.sorter->GetTitleKey());
        EXPECT_EQ(Sorted(*c.sorter, c.entries, c.descending), c.shown);
    }
}

// Empty cards last and locked ones after the rest under every sorter and direction; many empty
// cards sort without fault and keep their order among themselves.
TEST_F(InventorySortingTest, EmptyAndLockedCardsGoLast) {
    // The locked bow has the highest rarity and level of the three items, so it would lead under
    // the rarity and level sorters in descending order if the lock stage did not hold it back.
    for (const SorterBase* sorter : InventorySorters()) {
        for (const bool descending : {true, false}) {
            SCOPED_TRACE(std::string(sorter->GetTitleKey()) + (descending ? " down" : " up"));
            // Forty empty cards, three of them replaced below, leave 37 to fill places 3 to 39
            // after the sort.
            std::vector<InventorySortEntry> entries(40, Entry(nullptr));
            entries[3] = Entry("bow", Mythic, 9, true);
            entries[7] = Entry("cap");
            entries[20] = Entry("axe", Rare);
            // Empty cards look alike, so their starting index is recorded to make their order
            // after the sort visible.
            for (int i = 0; i < static_cast<int>(entries.size()); ++i) {
                entries[static_cast<std::size_t>(i)].position = i;
            }
            // The empty braces mean the default rules: locked cards go last, while the worn and
            // legacy stages are skipped.
            sorter->SortItems(entries, descending, {});
            // Whether the cap or the axe leads depends on the sorter and the direction, so the
            // test asks just that the bow is not first and that it stands third, behind both.
            EXPECT_NE(entries[0].item->Id(), "bow");
            EXPECT_EQ(entries[2].item->Id(), "bow");
            for (std::size_t i = 3; i < entries.size(); ++i) {
                ASSERT_FALSE(entries[i].item);
                if (i > 3) {
                    // Strictly rising positions show that the sort is stable for the empty cards.
                    // The check starts at index 4, since the entry before index 3 is the bow.
                    EXPECT_LT(entries[i - 1].position, entries[i].position);
                }
            }
        }
    }
    // The rule stages: worn first, then legacy last.
    std::vector<InventorySortEntry> entries = {Entry("foresters_hat", Mythic), Entry("cap"),
                                               Entry("axe"), Entry("bow")};
    // Index 3 is the bow. By name alone the axe would come before it, so its place at the front
    // comes from the worn stage.
    entries[3].worn = true;
    EXPECT_EQ(Sorted(*InventorySorters()[0], entries, true,
                     {.equipped = SortingState::First, .legacy = SortingState::Last}),
              (Shown{"bow 0 1", "axe 0 1", "cap 0 1", "foresters_hat 7 1"}));
}

TEST_F(InventorySortingTest, PickingTheSavedSorterFlipsItsDirection) {
    const std::shared_ptr<EquipmentArea> area = CurrentSaveArea<EquipmentArea>();
    ASSERT_TRUE(area);
    // The area starts out on the first sorter and descending; the flips below count from there.
    EXPECT_EQ(&SavedSorter(*area), InventorySorters()[0]);
    EXPECT_TRUE(area->InventorySortedDescending());
    PickSorter(*area, 0);
    EXPECT_FALSE(area->InventorySortedDescending());
    PickSorter(*area, 0);
    EXPECT_TRUE(area->InventorySortedDescending());
    // Leaves the direction ascending, so that the next pick shows another sorter starting
    // descending and not just keeping what was set.
    PickSorter(*area, 0);
    PickSorter(*area, 2);
    EXPECT_EQ(area->SelectedInventorySorter(), 2);
    EXPECT_TRUE(area->InventorySortedDescending());
    // There are four sorters, so 7 is out of range and the pick changes nothing.
    PickSorter(*area, 7);
    EXPECT_EQ(area->SelectedInventorySorter(), 2);

    // An index no sorter has reads as the first, unwritten until the player picks.
    area->SetSelectedInventorySorter(9);
    // Sorters are compared by address, which works because SavedSorter returns a reference to the
    // same object that the list points at.
    EXPECT_EQ(&SavedSorter(*area), InventorySorters()[0]);
    EXPECT_EQ(area->SelectedInventorySorter(), 9);
    // The stored 9 reads as 0, so this counts as picking the saved sorter again: the direction
    // flips from descending to ascending and the index is written as 0.
    PickSorter(*area, 0);
    EXPECT_EQ(area->SelectedInventorySorter(), 0);
    EXPECT_FALSE(area->InventorySortedDescending());
    // Negative indexes fall back to the first sorter as well.
    area->SetSelectedInventorySorter(-3);
    EXPECT_EQ(&SavedSorter(*area), InventorySorters()[0]);
    // Pins the order of the list, since the saved index refers to places in it.
    const Shown keys = {InventorySorters()[0]->GetTitleKey(), InventorySorters()[1]->GetTitleKey(),
                        InventorySorters()[2]->GetTitleKey(), InventorySorters()[3]->GetTitleKey()};
    EXPECT_EQ(keys, (Shown{"sort_by_name_key", "sort_by_type_key", "sort_by_rarity_key",
                           "sort_by_level_key"}));
}

TEST_F(InventorySortingTest, FiltersRefuseTheirItems) {
    auto page = Engine::SceneObject::Create("EquipmentPage");
    // The first two items differ in level alone, which separates a basic item from one that the
    // base filter lets through.
    const EquipmentItem basic("axe", Common, 1);
    const EquipmentItem levelled("axe", Common, 2);
    const EquipmentItem legacy("foresters_hat", Rare, 1);
    EXPECT_FALSE(page->AddComponent<BaseItemsInventoryFilter>()->IsItemAllowed(basic));
    EXPECT_TRUE(page->GetComponent<BaseItemsInventoryFilter>()->IsItemAllowed(levelled));
    EXPECT_FALSE(page->AddComponent<LegacyItemsInventoryFilter>()->IsItemAllowed(legacy));
    EXPECT_TRUE(page->GetComponent<LegacyItemsInventoryFilter>()->IsItemAllowed(basic));
    auto rarity = page->AddComponent<RarityInventoryFilter>();
    // With no rarities excluded yet the filter allows everything, so the Rare item passes here and
    // is refused after the next call.
    EXPECT_TRUE(rarity->IsItemAllowed(legacy));
    rarity->SetExcludedRarities({Rare, Epic});
    EXPECT_FALSE(rarity->IsItemAllowed(legacy));
    EXPECT_TRUE(rarity->IsItemAllowed(basic));

    // Fed with the slots' keys, the filter refuses an item only while it sits in a slot.
    auto guid = page->AddComponent<GuidInventoryFilter>();
    // No source of keys has been set, so nothing is refused.
    EXPECT_TRUE(guid->IsItemAllowed(basic));
    std::vector<Runtime::Guid> slots = {levelled.Key()};
    // The lambda captures `slots` by reference and the filter calls it at each check, so clearing
    // the vector below takes effect without setting the source again.
    guid->SetExcludedItems([&slots] { return slots; });
    EXPECT_FALSE(guid->IsItemAllowed(levelled));
    // This item is also an "axe", yet it passes, because the filter compares keys and not ids.
    EXPECT_TRUE(guid->IsItemAllowed(basic));
    slots.clear();
    EXPECT_TRUE(guid->IsItemAllowed(levelled));
}

}  // namespace
}  // namespace Game
