/*
 * Runs the equipment page against a real save area and a scene built in code, and compares the
 * cards as short strings. The fixture registers component types and texts, NewTab assembles an
 * inactive page and then wakes it, and CardsShown reads back the list while checking it against
 * the grid. One test follows the player's picks in the dropdown, the other the in-place changes
 * made by hosting screens. Saved state that the page reads on waking has to be set before NewTab.
 */
#include "hero_screens/inventory_equipment_tab.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "buildings/buildings_test_support.h"
#include "hero_screens/hero_screens_component_types.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/ui/ui_component_types.h"
#include "save/current_save.h"
#include "save/equipment_area.h"
#include "ui/widgets/loom_button.h"

namespace Game {
namespace {

using enum ItemRarity;

// The tests use just these four ids, and their levels of 1 to 3 stay below the caps of 20.
const char* const kTabSettings = R"({"_inventorySettings": {
    "_inventoryItemEconomyDescriptors": [
        {"_id": "axe", "_type": "Weapon"}, {"_id": "bow", "_type": "Weapon"},
        {"_id": "cap", "_type": "Helmet"}, {"_id": "hood", "_type": "Helmet"}],
    "_rarityLevelCaps": [{"_type": "Common", "_value": 20}, {"_type": "Rare", "_value": 20},
        {"_type": "Epic", "_value": 20}]}})";

class InventoryEquipmentTabTest : public Testing::BuildingsTest {
protected:
    // The save area is fetched last, after Start has set up the game state it comes from.
    InventoryEquipmentTabTest() {
        Start(kTabSettings);
        // The titles have capitals so that a test can see the page lowercase them.
        StartEnglishTexts({{"sort_by_name_key", "By Name"},
                           {"sort_by_type_key", "By Type"},
                           {"sort_by_rarity_key", "By Rarity"},
                           {"sort_by_level_key", "By Level"}});
        Engine::UI::RegisterComponentTypes();
        Engine::ComponentTypes::Register<Loomwork::UI::LoomButton>();
        RegisterHeroScreensComponentTypes();
        save = CurrentSaveArea<EquipmentArea>();
    }

    // Returns the entry the save holds, not the object passed in, so its key is the one the page's
    // cards carry.
    std::shared_ptr<EquipmentItem> Collect(const char* id, ItemRarity rarity, int level = 1) {
        auto item = std::make_shared<EquipmentItem>(id, rarity, level);
        save->CollectItem(item, "test", true);
        return save->GetInventory().back();
    }

    // A page of `columns` columns and `minRows` rows, refusing the `refused` rarity, awake.
    Engine::Ref<InventoryEquipmentTab> NewTab(int minRows, int columns,
                                              std::vector<ItemRarity> refused = {}) {
        auto object = Engine::SceneObject::Create("EquipmentPage");
        // Inactive while it is built, so the tab's Awake does not run before its parts and filter
        // are in place.
        object->SetActive(false);
        auto grid = Element("Grid", object->Transform());
        InventoryPage::Parts pageParts;
        pageParts.grid = grid->AddComponent<Engine::UI::RectTransform>();
        pageParts.gridLayout = grid->AddComponent<Engine::UI::GridLayoutGroup>();
        pageParts.gridLayout->SetConstraintCount(columns);
        pageParts.minRows = minRows;
        auto page = object->AddComponent<InventoryPage>();
        page->SetParts(std::move(pageParts));

        auto source = Element("Card", object->Transform());
        // The card is a source for the page's cards and stays inactive itself.
        source->SetActive(false);
        auto card = source->AddComponent<EquipmentItemCard>();
        EquipmentItemCardBase::Parts parts;
        parts.button = source->AddComponent<Loomwork::UI::LoomButton>();
        card->SetBaseParts(std::move(parts));
        EquipmentItemCard::CardParts cardParts;
        cardParts.lockMask = Element("Lock", source->Transform());
        card->SetCardParts(std::move(cardParts));

        // The filter sits on the tab's own object, where Awake looks for filters. With nothing
        // refused it lets the tests' items through.
        object->AddComponent<RarityInventoryFilter>()->SetExcludedRarities(std::move(refused));
        auto tab = object->AddComponent<InventoryEquipmentTab>();
        tab->SetTabParts(card, page);
        // The sorting rules, `maskInactive` and `hideFilteredItems` keep their defaults, so a
        // refused item gets a locked card instead of none. There is no canvas group, so enabling
        // the page changes nothing on the button.
        InventoryEquipmentTab::Parts tabParts;
        tabParts.sortingButton =
            Element("Sort", object->Transform())->AddComponent<Engine::UI::Button>();
        // The fixture keeps the dropdown too, so that tests can pick options as a player would.
        tabParts.sortingDropdown = dropdown =
            Element("Dropdown", object->Transform())->AddComponent<Engine::UI::Dropdown>();
        tabParts.sortingDirectionIcon =
            Element("Arrow", object->Transform())->AddComponent<Engine::UI::Image>();
        tab->SetEquipmentParts(std::move(tabParts));
        object->SetActive(true);
        return tab;
    }

    // "id" per card in list order, "*id" for a locked one, "-" for an empty one; the grid holds
    // them in the same order.
    static std::vector<std::string> CardsShown(const InventoryEquipmentTab& tab) {
        std::vector<std::string> shown;
        int index = 0;
        for (const auto& card : tab.Cards()) {
            // A card moved in only one of the two orders fails here, whichever test made the move.
            EXPECT_EQ(card->Transform().GetSiblingIndex(), index++);
            // An empty card prints "-" whether it is locked or not, so a test that cares about its
            // lock has to ask the card.
            shown.push_back(card->IsEmpty() ? "-"
                                            : (card->IsAvailable() ? "" : "*") + card->ItemID());
        }
        return shown;
    }

    using Shown = std::vector<std::string>;
    std::shared_ptr<EquipmentArea> save;
    Engine::Ref<Engine::UI::Dropdown> dropdown;
};

// A refused item's card is locked and goes last; the dropdown's picks flip the saved sorter or
// change it, descending, and the page sorts again.
TEST_F(InventoryEquipmentTabTest, ThePageSortsAsThePlayerPicks) {
    // Rarity and level rank the cap and the axe in opposite ways: the cap is Epic at level 1, the
    // axe Common at level 3.
    Collect("cap", Epic);
    Collect("bow", Rare, 2);
    Collect("axe", Common, 3);
    // Saved before the page wakes, since Awake takes the dropdown's value from it.
    save->SetSelectedInventorySorter(2);
    auto tab = NewTab(1, 5, {Rare});
    // The page's own setting of the dropdown is no pick.
    EXPECT_EQ(dropdown->Value(), 2);
    // Had setting option 2 counted as a pick of the current sorter, the direction would have
    // flipped to ascending.
    EXPECT_TRUE(save->InventorySortedDescending());
    ASSERT_EQ(dropdown->Options()->size(), 4u);
    EXPECT_EQ((*dropdown->Options())[3]->text, "by level");
    EXPECT_FALSE(dropdown->SceneObject()->ActiveSelf());

    ASSERT_TRUE(tab->TryLoadContent());
    // One row of five columns gives five slots, three for items and two for fillers. The Rare bow
    // would stand between Epic and Common, but its lock puts it behind both.
    EXPECT_EQ(CardsShown(*tab), (Shown{"cap", "axe", "*bow", "-", "-"}));

    tab->OpenSorting();
    EXPECT_TRUE(dropdown->IsExpanded());
    // The same option again flips the direction; the locked bow stays behind the others in
    // ascending order too.
    dropdown->PickOption(2);
    EXPECT_FALSE(save->InventorySortedDescending());
    EXPECT_EQ(CardsShown(*tab), (Shown{"axe", "cap", "*bow", "-", "-"}));
    EXPECT_FALSE(dropdown->SceneObject()->ActiveSelf());

    tab->OpenSorting();
    // The arrow was set to -90 degrees for ascending, which reads back as 270.
    EXPECT_FLOAT_EQ(tab->SceneObject()->Transform().Find("Arrow")->LocalEulerAngles().z, 270);
    dropdown->PickOption(3);
    EXPECT_EQ(save->SelectedInventorySorter(), 3);
    EXPECT_TRUE(save->InventorySortedDescending());
    // The card order equals the one before this pick, so the saved sorter and direction checked
    // above are what show the change.
    EXPECT_EQ(CardsShown(*tab), (Shown{"axe", "cap", "*bow", "-", "-"}));
}

TEST_F(InventoryEquipmentTabTest, TheHostsChangeThePageInPlace) {
    const auto cap = Collect("cap", Common);
    const auto axe = Collect("axe", Common);
    // Collected as cap, axe, bow, which differs from the order shown, so the load must have
    // sorted.
    const auto bow = Collect("bow", Common);
    // Three rows of one column hold exactly the three items, so the page starts full, without
    // fillers.
    auto tab = NewTab(3, 1);
    ASSERT_TRUE(tab->TryLoadContent());
    EXPECT_EQ(CardsShown(*tab), (Shown{"axe", "bow", "cap"}));

    // An unknown key changes nothing, nor sorts again.
    save->SetInventorySortedDescending(false);
    // The saved direction was just turned, so a sort would reorder the cards and show up in the
    // next check.
    tab->ReplaceCard(Runtime::Guid::NewGuid(), std::make_shared<EquipmentItem>("hood", Common, 1));
    EXPECT_EQ(CardsShown(*tab), (Shown{"axe", "bow", "cap"}));
    save->SetInventorySortedDescending(true);

    // A full page grows by its minimum of rows and fills the first new card.
    tab->AddCard(std::make_shared<EquipmentItem>("hood", Common, 1));
    // Three cards are added for the three rows: the hood takes one and two stay empty, six in all.
    EXPECT_EQ(CardsShown(*tab), (Shown{"axe", "bow", "cap", "hood", "-", "-"}));

    // Taken away: the card empties, locked, and goes last.
    tab->RemoveCard(bow->Key());
    // The count stays at six, as the bow's card is emptied and not destroyed.
    EXPECT_EQ(CardsShown(*tab), (Shown{"axe", "cap", "hood", "-", "-", "-"}));
    EXPECT_FALSE(tab->Cards().back()->IsAvailable());
    // The cap's card takes the new bow, which has a key of its own; the page does not need the
    // item to be in the save.
    tab->ReplaceCard(cap->Key(), std::make_shared<EquipmentItem>("bow", Epic, 1));
    EXPECT_EQ(CardsShown(*tab), (Shown{"axe", "bow", "hood", "-", "-", "-"}));
    (void)axe;
}

}  // namespace
}  // namespace Game
