#include "hero_screens/items_upgrade_screen.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "buildings/buildings_test_support.h"
#include "hero_screens/shipped_screen_test_support.h"
#include "missions/story/mission_services.h"
#include "platform/engine/find_objects.h"
#include "player/equipment/equipment_services.h"
#include "player/equipment/equipment_test_support.h"
#include "publisher/quill_kit_test_support.h"
#include "save/current_save.h"
#include "save/current_save_queries.h"
#include "save/equipment_area.h"
#include "save/save_test_support.h"
#include "ui/screens/ui_screen_layout.h"

namespace Game {
namespace {

using Loomwork::UI::UIScreenLayout;

const std::string kUpgradeSettings = R"({"_inventorySettings": {
    "_inventoryItemEconomyDescriptors": [{"_id": "cap", "_type": "Helmet", "_minRarity": "Common"},
                                         {"_id": "vest", "_type": "Armor", "_minRarity": "Common"}],
    "_rarityLevelCaps": [{"_type": "Common", "_value": 10}, {"_type": "Uncommon", "_value": 10},
                         {"_type": "Rare", "_value": 10}, {"_type": "Epic", "_value": 10},
                         {"_type": "EpicPlus", "_value": 10}, {"_type": "Legendary", "_value": 10}]}})";

// The shipped merge scene over a save of caps and vests.
class ItemsUpgradeScreenTest : public Testing::BuildingsTest {
protected:
    ItemsUpgradeScreenTest() {
        Start(kUpgradeSettings);
        StartEnglishTexts({});
        RegisterCurrentSaveQueries();
        QuillKitInternal::Testing::StartQuillKit();
        EquipmentServices::SetCurrent(equipmentServices);
        MissionServices::SetCurrent(messages);
        Testing::StartShippedScreens();
        Testing::AddShippedScreenScene<ItemsUpgradeScreen>("ItemsUpgradeScreen");
        Testing::AddShippedScreenScene<ItemInfoScreen>("ItemInfoScreen");
    }

    // Clicks the button of that name, then lets the screens move.
    void Press(const std::string& name) {
        for (const auto& button : Engine::FindObjectsByType<Engine::UI::Button>()) {
            if (button->SceneObject()->Name() == name) {
                button->OnClick.Raise();
                break;
            }
        }
        StepFrames(4, 0.2f);
    }

    ~ItemsUpgradeScreenTest() override {
        ItemsUpgradeScreen::SetPriceFunction({});
        EquipmentServices::SetCurrent(nullptr);
        MissionServices::SetCurrent(nullptr);
    }

    std::shared_ptr<EquipmentItem> Collect(const std::string& id, ItemRarity rarity, int level) {
        Equipment().CollectItem(std::make_shared<EquipmentItem>(id, rarity, level), "test", true);
        return Equipment().GetInventory().back();
    }

    static EquipmentArea& Equipment() { return *CurrentSaveArea<EquipmentArea>(); }

    Engine::Ref<ItemsUpgradeScreen> Open() {
        ItemsUpgradeScreen::Show(ItemsUpgradeScreen::Input{});
        StepFrames(4, 0.2f);
        return UIScreenLayout::FindScreen<ItemsUpgradeScreen>();
    }

    static int Count(const std::string& id, ItemRarity rarity) {
        const auto& items = Equipment().GetInventory();
        return static_cast<int>(std::count_if(items.begin(), items.end(), [&](const auto& item) {
            return item->Id() == id && item->Rarity() == rarity;
        }));
    }

    std::shared_ptr<Testing::RecordingEquipmentServices> equipmentServices =
        std::make_shared<Testing::RecordingEquipmentServices>();
    std::shared_ptr<Testing::RecordedToasts> messages = std::make_shared<Testing::RecordedToasts>();
};

// Without a price (the built-in answer) nothing merges: two copies show an empty slot, and the
// press answers "not_enough_equipment_key" even for three copies.
TEST_F(ItemsUpgradeScreenTest, WithoutAPriceNothingMerges) {
    Collect("vest", ItemRarity::Common, 1);
    Collect("vest", ItemRarity::Common, 1);
    for (int index = 0; index < 3; ++index) {
        Collect("cap", ItemRarity::Common, 1);
    }
    const Engine::Ref<ItemsUpgradeScreen> screen = Open();
    ASSERT_TRUE(screen);
    ASSERT_EQ(screen->Upgrades().size(), 2U);
    EXPECT_EQ(screen->Current()->SourceItems().front()->Id(), "cap");
    EXPECT_FALSE(screen->Current()->HasPrice());
    screen->PressUpgrade();
    screen->ShowNext();
    EXPECT_EQ(screen->Current()->SourceItems().size(), 2U);
    EXPECT_FALSE(screen->SourceItemsView()[2]->SceneObject()->ActiveSelf());
    screen->PressUpgrade();
    EXPECT_EQ(messages->shown,
              (std::vector<std::string>{"not_enough_equipment_key", "not_enough_equipment_key"}));
    EXPECT_EQ(Count("cap", ItemRarity::Common), 3);
    screen->Close();
    StepFrames(4, 0.2f);
}

// With a price: the preview's info has no buttons; of five copies the three highest levels (4, 4,
// 3) merge into the first one at the next rarity and level 3; it keeps its key and stays worn; the
// others leave with "item_upgrade"; the price is paid, the event log and "item_upgraded" hear of
// it. The copies left make a new group.
TEST_F(ItemsUpgradeScreenTest, ThreeCopiesMergeIntoTheFirstAtTheMeanLevel) {
    ItemsUpgradeScreen::SetPriceFunction([](const ItemsUpgradeScreen::Upgrade&) {
        return std::optional(std::vector{ResourcePrice(ResourceType::Gold, 10)});
    });
    Give(ResourceType::Gold, 15);
    Collect("cap", ItemRarity::Common, 1);
    const auto first = Collect("cap", ItemRarity::Common, 4);
    Collect("cap", ItemRarity::Common, 3);
    Collect("cap", ItemRarity::Common, 4);
    Collect("cap", ItemRarity::Common, 2);
    Equipment().EquipItem(first);
    const Runtime::Guid key = first->Key();
    const Engine::Ref<ItemsUpgradeScreen> screen = Open();
    ASSERT_TRUE(screen && screen->Current());
    EXPECT_EQ(screen->Current()->AverageLevel(), 3);
    EXPECT_EQ(screen->Current()->TargetItem()->Rarity(), ItemRarity::Uncommon);
    // The preview's info offers no level-up: the merged item is not the player's yet.
    Press("ResultItem");
    const Engine::Ref<ItemInfoScreen> preview = UIScreenLayout::FindScreen<ItemInfoScreen>();
    ASSERT_TRUE(preview);
    EXPECT_FALSE(preview->ButtonsRoot()->ActiveSelf());
    EXPECT_FALSE(preview->CostZoneRoot()->ActiveSelf());
    preview->Close();
    StepFrames(4, 0.2f);

    screen->PressUpgrade();
    EXPECT_EQ(first->Rarity(), ItemRarity::Uncommon);
    EXPECT_EQ(first->StoredLevel(), 3);
    EXPECT_EQ(first->Key(), key);
    EXPECT_EQ(Equipment().GetEquippedItem(EquipmentItemType::Helmet), first);
    EXPECT_EQ(Count("cap", ItemRarity::Common), 2);
    EXPECT_EQ(Held(ResourceType::Gold), 5);
    EXPECT_TRUE(std::count(services->calls.begin(), services->calls.end(), "LogGameEvent 12 cap "));
    EXPECT_EQ(QuillKitInternal::Testing::TrackedEvents("item_upgraded").size(), 1U);
    EXPECT_EQ(screen->Upgrades().size(), 2U);

    // Not enough Gold for the next: the press says so and changes nothing.
    screen->PressUpgrade();
    EXPECT_EQ(messages->shown.back(), "not_enough_equipment_key");
    screen->Close();
    StepFrames(4, 0.2f);
}

// Merging into Legendary ends the group; the shown index stays in the list.
TEST_F(ItemsUpgradeScreenTest, AMergeIntoTheTopRarityEndsItsGroup) {
    ItemsUpgradeScreen::SetPriceFunction([](const ItemsUpgradeScreen::Upgrade&) {
        return std::optional(std::vector{ResourcePrice(ResourceType::Gold, 1)});
    });
    Give(ResourceType::Gold, 1);
    for (int index = 0; index < 3; ++index) {
        Collect("cap", ItemRarity::EpicPlus, 2);
    }
    const Engine::Ref<ItemsUpgradeScreen> screen = Open();
    ASSERT_TRUE(screen);
    screen->PressUpgrade();
    EXPECT_EQ(Count("cap", ItemRarity::Legendary), 1);
    EXPECT_TRUE(screen->Upgrades().empty());
    EXPECT_EQ(screen->Current(), nullptr);
    EXPECT_TRUE(screen->NoUpgradeLabel()->ActiveSelf());
    screen->Close();
    StepFrames(4, 0.2f);
}

}  // namespace
}  // namespace Game
