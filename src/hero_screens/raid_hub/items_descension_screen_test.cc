#include "hero_screens/raid_hub/items_descension_screen.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "buildings/buildings_test_support.h"
#include "hero_screens/raid_hub/raid_hub_screens_component_types.h"
#include "hero_screens/shipped_screen_test_support.h"
#include "hud/hud_widget_component_types.h"
#include "hud/ui_poof_fx.h"
#include "hud/ui_resource_poof_fx.h"
#include "platform/engine/component_types.h"
#include "platform/engine/particle_system.h"
#include "platform/engine/rigidbody_2d.h"
#include "platform/engine/scene_object.h"
#include "resources/equipment_item.h"
#include "save/current_save.h"
#include "save/current_save_queries.h"
#include "save/equipment_area.h"
#include "save/resource_storage_area.h"
#include "ui/screens/ui_screen_layout.h"
#include "world/entity_id.h"

namespace Game {
namespace {

using Loomwork::UI::UIScreenLayout;

// A cap whose Uncommon step cost 15 gold and 3 wood and whose Rare step 5 iron ore; each
// level-up 4 gold (and runes); only gold and iron ore count as important.
constexpr const char* kDescensionSettings = R"({"_inventorySettings": {
    "_importantResources": ["Gold", "IronOre"],
    "_inventoryItemEconomyDescriptors": [
        {"_id": "test_cap", "_type": "Helmet", "_tier": 1, "_minRarity": "Common"}],
    "_equipmentLevelUpPrices": [{"_maxLevel": 10, "_runes": 2,
                                 "_prices": [{"_type": "Gold", "_amount": 4}]}],
    "_equipmentAscensionPrices": [{"_equipmentType": "Helmet", "_prices": [
        {"_rarity": "Uncommon", "_prices": [{"_type": "Gold", "_amount": 15},
                                            {"_type": "Wood", "_amount": 3}]},
        {"_rarity": "Rare", "_prices": [{"_type": "IronOre", "_amount": 5}]},
        {"_rarity": "Epic", "_prices": [{"_type": "Gold", "_amount": 100}]}]}]}})";

std::vector<std::pair<ResourceType, int>> Pairs(const std::vector<ResourcePrice>& prices) {
    std::vector<std::pair<ResourceType, int>> pairs;
    for (const ResourcePrice& price : prices) {
        pairs.emplace_back(price.Type(), price.Amount());
    }
    return pairs;
}

class ItemsDescensionScreenTest : public Testing::BuildingsTest {
protected:
    ItemsDescensionScreenTest() {
        Start(kDescensionSettings);
        StartEnglishTexts({});
        RegisterCurrentSaveQueries();
        Testing::StartShippedScreens();
        // The selector's page tabs.
        RegisterHudWidgetComponentTypes();
        RegisterRaidHubScreensComponentTypes();
        Engine::ComponentTypes::Register<EntityId>();
        Engine::ComponentTypes::Register<Engine::ParticleSystem>();
        Engine::ComponentTypes::Register<Engine::Rigidbody2D>();
        Engine::ComponentTypes::Register<UIPoofFx>();
        Engine::ComponentTypes::Register<UIResourcePoofFx>();
        Testing::AddShippedScreenScene<ItemsDescensionScreen>("ItemsDescensionScreen");
        Storages().SetResourcesLimit("PlayerStorage", 1000);
    }

    static ResourceStorageArea& Storages() { return *CurrentSaveArea<ResourceStorageArea>(); }

    static EquipmentArea& Equipment() { return *CurrentSaveArea<EquipmentArea>(); }

    static int Held(ResourceType type) { return Storages().GetResource("PlayerStorage", type); }

    static std::shared_ptr<EquipmentItem> Collect(ItemRarity rarity, int level) {
        auto item = std::make_shared<EquipmentItem>("test_cap", rarity, level);
        Equipment().CollectItem(item, "test", true);
        return item;
    }

    Engine::Ref<ItemsDescensionScreen> Open() {
        ItemsDescensionScreen::Show();
        StepFrames(4, 0.2f);
        return UIScreenLayout::FindScreen<ItemsDescensionScreen>();
    }

    void Press(const std::string& name, int frames = 3) {
        Testing::ClickShownButton(name);
        StepFrames(frames, 0.2f);
    }
};

// A Rare cap of level 4 gives back its Uncommon and Rare steps and the level-ups of levels 1 to
// 3, the important resources only, summed and in resource order; a basic cap is destroyed.
TEST_F(ItemsDescensionScreenTest, TheRefundSumsTheImportantPartsOfEveryStepAndLevelBelowTheItem) {
    bool destroys = true;
    const EquipmentItem rare("test_cap", ItemRarity::Rare, 4);
    std::vector<std::pair<ResourceType, int>> expected{{ResourceType::Gold, 27},
                                                       {ResourceType::IronOre, 5}};
    std::ranges::sort(expected);
    EXPECT_EQ(Pairs(DescensionResultOf(rare, destroys)), expected);
    EXPECT_FALSE(destroys);

    const EquipmentItem basic("test_cap", ItemRarity::Common, 1);
    (void)DescensionResultOf(basic, destroys);
    EXPECT_TRUE(destroys);
}

// The press resets the item and pays the refund in the same step (a run stopped before the view
// follows keeps both or neither) under the poof, with up to 10 icons of each refund thrown up;
// two refunds beside the slot lay out in three columns; the basic cap then shows the destroy
// button and leaves the inventory under a second poof, its runes' icons thrown up as well.
TEST_F(ItemsDescensionScreenTest, TheItemChangesWithTheRefundAndABasicItemIsDestroyed) {
    const auto cap = Collect(ItemRarity::Rare, 4);
    const Engine::Ref<ItemsDescensionScreen> screen = Open();
    ASSERT_TRUE(screen);
    Press("EquipmentCard_test_cap");
    ASSERT_EQ(screen->SelectedItem(), cap);
    EXPECT_EQ(screen->ButtonKey(), ItemsDescensionScreen::DescendKey);
    EXPECT_TRUE(screen->IsDescendedSlotShown());
    EXPECT_EQ(screen->FixedColumns(), 3);

    Press("DescensionButton", 0);
    EXPECT_EQ(cap->Rarity(), ItemRarity::Common);
    EXPECT_EQ(cap->StoredLevel(), 1);
    EXPECT_EQ(Held(ResourceType::Gold), 27);
    EXPECT_EQ(Held(ResourceType::IronOre), 5);
    EXPECT_EQ(screen->PoofFx()->Particles()->EmittedCount(), 15);
    EXPECT_EQ(screen->ResourcePoofFx()->Particles().LaunchedCount(), 10 + 5);
    EXPECT_EQ(std::count(trace->begin(), trace->end(), "item feedback Downgrade"), 1);
    StepFrames(4, 0.2f);
    EXPECT_FALSE(screen->SelectedItem());
    EXPECT_EQ(Equipment().GetInventory().size(), 1U);

    Press("EquipmentCard_test_cap");
    EXPECT_EQ(screen->ButtonKey(), ItemsDescensionScreen::DestroyKey);
    EXPECT_FALSE(screen->IsDescendedSlotShown());
    EXPECT_EQ(screen->FixedColumns(), 0);
    Press("DescensionButton", 0);
    EXPECT_TRUE(Equipment().GetInventory().empty());
    EXPECT_EQ(Held(ResourceType::Gold), 27);
    EXPECT_EQ(screen->PoofFx()->Particles()->EmittedCount(), 30);
    EXPECT_EQ(std::count(trace->begin(), trace->end(), "item feedback Downgrade"), 2);
    EXPECT_EQ(screen->ResourcePoofFx()->Particles().LaunchedCount(), 15 + 10);
}

}  // namespace
}  // namespace Game
