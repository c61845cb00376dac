/*
 * Builds materials pages from generated settings and checks the cards they end up with. Settings
 * writes the price list that the page's material list reads, NewTab assembles a screen around it,
 * and TryLoadContent turns the two into cards. Start has to come before NewTab and the load, since
 * it supplies the settings for that case. The tests cover filling to whole rows, live amounts and
 * presses, and the column count taken from a canvas.
 */
#include "hero_screens/inventory_pages.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "buildings/buildings_test_support.h"
#include "hero_screens/hero_screens_component_types.h"
#include "hero_screens/material_lists.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/ui_component_types.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/enum_traits.h"
#include "save/player_storage.h"

namespace Game {
namespace {

// An ascension price of the first `count` of these types, one of each.
std::string Settings(int count) {
    // The cards are expected in this order. There are 12 names, so `count` may not exceed 12.
    static const char* const kTypes[] = {"Wood",       "Stone",   "Gold",    "Crystal",
                                         "Ruby",       "Fish",    "Meat",    "BlueCrab",
                                         "OrbsShards", "OrbRare", "OrbEpic", "OrbLegend"};
    std::string prices;
    for (int i = 0; i < count; ++i) {
        // The first entry takes no separator, so a count of 0 leaves an empty but valid array and
        // 2 gives two objects with one comma between them.
        prices +=
            std::string(i == 0 ? "" : ", ") + R"({"_type": ")" + kTypes[i] + R"(", "_amount": 1})";
    }
    return R"({"_inventorySettings": {"_equipmentAscensionPrices": [{"_equipmentType": "Helmet",
        "_prices": [{"_rarity": "Rare", "_prices": [)"
           + prices + "]}]}]}}";
}

class InventoryPagesTest : public Testing::BuildingsTest {
protected:
    // Both sets of component types are registered before a test builds its objects.
    InventoryPagesTest() {
        Engine::UI::RegisterComponentTypes();
        RegisterHeroScreensComponentTypes();
    }

    // A materials page of `columns` columns in the scene (under a canvas `canvasWidth` wide,
    // when one is given) with the ascension list, bound to the player's storage.
    Engine::Ref<InventoryMaterialsTab> NewTab(int minRows, int columns, bool fillEmptySlots,
                                              bool showZeroAmount, float canvasWidth = 0) {
        // Each call makes a separate screen and points playerStorage at the new one, so a loop
        // over cases does not reuse the cards of an earlier pass.
        auto screen = Engine::SceneObject::Create("Screen");
        auto rect = screen->AddComponent<Engine::UI::RectTransform>();
        if (canvasWidth > 0) {
            // With no canvas above it, the page keeps the column count given here.
            screen->AddComponent<Engine::UI::Canvas>();
            rect->SetSizeDelta({canvasWidth, 800});
        }
        playerStorage = screen->AddComponent<EntityId>();
        playerStorage->SetId(std::string(PlayerStorage::kPlayerStorageId));
        auto tabObject = Element("MaterialsPage", screen->Transform());
        tabObject->AddComponent<AscensionMaterialsList>();
        auto grid = Element("Grid", tabObject->Transform());
        InventoryPage::Parts parts;
        parts.root = tabObject;
        parts.grid = grid->AddComponent<Engine::UI::RectTransform>();
        parts.gridLayout = grid->AddComponent<Engine::UI::GridLayoutGroup>();
        // A cell takes 180 + 20 = 200 in width, the divisor in the canvas test's figures.
        parts.gridLayout->SetCellSize({180, 180});
        parts.gridLayout->SetSpacing({20, 20});
        parts.gridLayout->SetConstraintCount(columns);
        parts.minRows = minRows;
        parts.fillEmptySlots = fillEmptySlots;
        auto page = tabObject->AddComponent<InventoryPage>();
        page->SetParts(std::move(parts));

        auto source = Element("CardSource", tabObject->Transform());
        // The template is hidden, and CreateCard activates each copy. It sits beside the grid, not
        // in it, so it does not add to the grid's child count.
        source->SetActive(false);
        auto card = source->AddComponent<InventoryMaterialCard>();
        card->SetParts(Element("Icon", source->Transform())->AddComponent<Engine::UI::Image>(),
                       Element("Count", source->Transform())->AddComponent<Engine::UI::UIText>());
        // The select button is the one card part that these tests use, so the others stay unset.
        InventoryMaterialCard::Parts cardParts;
        cardParts.selectButton = source->AddComponent<Engine::UI::Button>();
        card->SetCardParts(std::move(cardParts));

        auto tab = tabObject->AddComponent<InventoryMaterialsTab>();
        // Leaves shouldLoadContent at its default of true. With false, TryLoadContent would return
        // false without making cards.
        tab->SetTabParts(card, page);
        tab->SetMaterialsParts(playerStorage, showZeroAmount);
        return tab;
    }

    // "Wood 3" per filled card, "-" per empty one.
    static std::vector<std::string> Shown(const InventoryMaterialsTab& tab) {
        // Takes the counter's text as displayed, so an amount of 1200 reads "Gold 1.2K".
        std::vector<std::string> shown;
        for (const auto& card : tab.Cards()) {
            shown.push_back(card->IsEmpty()
                                ? "-"
                                : std::string(Runtime::EnumName(card->GetResourceType())) + " "
                                      + card->Counter()->Text());
        }
        return shown;
    }

    Engine::Ref<EntityId> playerStorage;
};

// Whole rows of the page's columns and at least its minimum of rows, unless the page does not
// fill; a column count of 0 reads as one column.
TEST_F(InventoryPagesTest, APageFillsToItsMinimumAndWholeRows) {
    // For 11 materials in 2x5 the minimum of 10 is already met, but 11 % 5 is 1, so four fillers
    // bring the page to 15. With 4 rows and 0 columns, the columns read as 1 and the minimum is 4,
    // so 3 materials get one filler. No materials with no minimum rows is already whole, at 0
    // cards.
    struct Case {
        int materials;
        int minRows;
        int columns;
        bool fill;
        std::size_t cards;
    };

    for (const Case& c :
         {Case{3, 2, 5, true, 10}, Case{11, 2, 5, true, 15}, Case{3, 2, 5, false, 3},
          Case{3, 0, 0, true, 3}, Case{3, 4, 0, true, 4}, Case{0, 0, 5, true, 0}}) {
        SCOPED_TRACE(testing::Message() << c.materials << " in " << c.minRows << "x" << c.columns);
        Start(Settings(c.materials));
        auto tab = NewTab(c.minRows, c.columns, c.fill, true);
        // Counts the callback's calls, which must match the materials alone: fillers do not reach
        // it.
        int created = 0;
        EXPECT_TRUE(tab->TryLoadContent([&](InventoryMaterialCard&) { ++created; }));
        EXPECT_EQ(created, c.materials);
        EXPECT_EQ(tab->Cards().size(), c.cards);
        // The cards must be children of the grid, and the grid must hold nothing else.
        EXPECT_EQ(tab->Page()->Grid()->Transform().ChildCount(), static_cast<int>(c.cards));
    }
}

TEST_F(InventoryPagesTest, TheCardsFollowThePlayersStorage) {
    // Wood has no amount. Shown, it makes three cards and one filler in a row of four; hidden, it
    // leaves two cards and two fillers.
    for (const bool showZero : {true, false}) {
        SCOPED_TRACE(showZero);
        Start(Settings(3));
        Give(ResourceType::Stone, 4);
        Give(ResourceType::Gold, 1200);
        auto tab = NewTab(1, 4, true, showZero);
        std::vector<InventoryMaterialCard*> pressed;
        auto presses = tab->CardWasPressed.Subscribe(
            [&](InventoryMaterialCard& card) { pressed.push_back(&card); });
        // Ends the test on failure, because the checks below index into the cards.
        ASSERT_TRUE(tab->TryLoadContent());
        if (showZero) {
            EXPECT_EQ(Shown(*tab),
                      (std::vector<std::string>{"Wood 0", "Stone 4", "Gold 1.2K", "-"}));
        } else {
            EXPECT_EQ(Shown(*tab), (std::vector<std::string>{"Stone 4", "Gold 1.2K", "-", "-"}));
        }
        // The storage goes from 4 to 6 after the load, and the existing card must follow without a
        // new load. Stone is second when Wood is shown and first when it is not.
        Give(ResourceType::Stone, 2);
        EXPECT_EQ(tab->Cards()[showZero ? 1 : 0]->Counter()->Text(), "6");
        // The last card is a filler in both passes, so this also shows that an empty card's press
        // reaches the tab's event, with that very card as its argument.
        tab->Cards().back()->SceneObject()->GetComponent<Engine::UI::Button>()->OnClick.Raise();
        ASSERT_EQ(pressed.size(), 1u);
        EXPECT_EQ(pressed[0], tab->Cards().back().Get());
    }
}

TEST_F(InventoryPagesTest, TheColumnsComeFromTheCanvasOnce) {
    // A width of 0 means no canvas. 1199 / 200 is just under 6 and rounds down to 5, while 150 /
    // 200 rounds down to 0 and is ignored, which leaves the scene's 3, or 1 where the scene says
    // 0.
    struct Case {
        float canvasWidth;
        int sceneColumns;
        int columns;
    };

    // 200 per cell with its spacing; a canvas narrower than a cell keeps the scene's count.
    for (const Case& c :
         {Case{0, 3, 3}, Case{1000, 3, 5}, Case{1199, 3, 5}, Case{150, 3, 3}, Case{150, 0, 1}}) {
        SCOPED_TRACE(c.canvasWidth);
        Start(Settings(1));
        auto tab = NewTab(1, c.sceneColumns, true, true, c.canvasWidth);
        EXPECT_EQ(tab->Page()->Columns(), c.columns);
        // With a minimum of one row, the minimum number of elements equals the column count.
        EXPECT_EQ(tab->Page()->MinElements(), c.columns);
    }
}

}  // namespace
}  // namespace Game
