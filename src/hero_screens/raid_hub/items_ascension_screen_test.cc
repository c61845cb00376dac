#include "hero_screens/raid_hub/items_ascension_screen.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "buildings/buildings_test_support.h"
#include "hero_screens/raid_hub/raid_hub_screens_component_types.h"
#include "hero_screens/shipped_screen_test_support.h"
#include "hud/item_ascension_vfx_brush.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "resources/equipment_item.h"
#include "save/current_save.h"
#include "save/current_save_queries.h"
#include "save/equipment_area.h"
#include "save/missions_area.h"
#include "save/resource_storage_area.h"
#include "ui/screens/ui_screen_layout.h"
#include "world/entity_id.h"
#include "world/view/palette.h"

namespace Game {
namespace {

using Loomwork::UI::UIScreenLayout;

// A cap whose Uncommon step costs 5 gold and 1 OrbUncommon and whose Rare step has no price;
// the arena's default weapon is a sword.
constexpr const char* kAscensionSettings = R"({"_arenaSettings": {"_defaultWeapon": "test_sword"},
    "_inventorySettings": {
    "_inventoryItemEconomyDescriptors": [
        {"_id": "test_cap", "_type": "Helmet", "_tier": 1, "_minRarity": "Common"},
        {"_id": "test_sword", "_type": "Weapon", "_tier": 1, "_minRarity": "Common"}],
    "_equipmentAscensionPrices": [{"_equipmentType": "Helmet", "_prices": [
        {"_rarity": "Uncommon", "_prices": [{"_type": "Gold", "_amount": 5},
                                            {"_type": "OrbUncommon", "_amount": 1}]}]}]}})";

class ItemsAscensionScreenTest : public Testing::BuildingsTest {
protected:
    ItemsAscensionScreenTest() {
        Start(kAscensionSettings);
        StartEnglishTexts({});
        RegisterCurrentSaveQueries();
        Testing::StartShippedScreens();
        RegisterRaidHubScreensComponentTypes();
        Engine::ComponentTypes::Register<EntityId>();
        Engine::ComponentTypes::Register<ItemAscensionVfxBrush>();
        Testing::AddShippedScreenScene<ItemsAscensionScreen>("ItemsAscensionScreen");
        Testing::AddShippedScreenScene<HubResourceHintScreen>(
            HubResourceHintScreen::AscensionSpheresSceneName);
        Storages().SetResourcesLimit("PlayerStorage", 100);
        Equipment().SetIsFirstAscensionTutorial(false);
    }

    static ResourceStorageArea& Storages() { return *CurrentSaveArea<ResourceStorageArea>(); }

    static EquipmentArea& Equipment() { return *CurrentSaveArea<EquipmentArea>(); }

    static void Put(ResourceType type, int count) {
        Storages().SetResourceAmount("PlayerStorage", type, count, "test");
    }

    static int Held(ResourceType type) { return Storages().GetResource("PlayerStorage", type); }

    static std::shared_ptr<EquipmentItem> Collect(ItemRarity rarity) {
        auto item = std::make_shared<EquipmentItem>("test_cap", rarity, 1);
        Equipment().CollectItem(item, "test", true);
        return item;
    }

    Engine::Ref<ItemsAscensionScreen> Open() {
        ItemsAscensionScreen::Show([this](const ResourceHintResult& hint) { closedWith = hint; });
        StepFrames(4, 0.2f);
        return UIScreenLayout::FindScreen<ItemsAscensionScreen>();
    }

    void Press(const std::string& name) {
        Testing::ClickShownButton(name);
        StepFrames(3, 0.2f);
    }

    // The price's cards as they read: "Gold 3/5*" for a red one, "-" for an empty one.
    static std::vector<std::string> Costs(const ItemsAscensionScreen& screen) {
        std::vector<std::string> costs;
        for (const auto& card : *screen.CostView()) {
            if (!card->SceneObject()->ActiveSelf()) {
                continue;
            }
            if (card->IsEmpty()) {
                costs.push_back("-");
                continue;
            }
            const bool red = card->Counter()->Color() == Palette::CounterRed;
            costs.push_back(std::string(Runtime::EnumName(card->GetResourceType())) + " "
                            + card->Counter()->Text() + (red ? "*" : ""));
        }
        return costs;
    }

    std::optional<ResourceHintResult> closedWith;
};

// Held 3 of 5 gold: "3/5" in red and the press pays nothing; with the price held the press
// pays it, raises the rarity and counts the hub's mission action; an item whose next step has
// no price goes back to the empty view of three cards.
TEST_F(ItemsAscensionScreenTest, ThePriceBlocksWhileShortAndTheAscensionPaysAndRaisesTheRarity) {
    const auto cap = Collect(ItemRarity::Common);
    Put(ResourceType::Gold, 3);
    Put(ResourceType::OrbUncommon, 1);
    const Engine::Ref<ItemsAscensionScreen> screen = Open();
    ASSERT_TRUE(screen);
    EXPECT_EQ(Costs(*screen), (std::vector<std::string>{"-", "-", "-"}));
    Press("EquipmentCard_test_cap");
    ASSERT_EQ(screen->SelectedItem(), cap);
    EXPECT_EQ(Costs(*screen), (std::vector<std::string>{"Gold 3/5*", "OrbUncommon 1/1"}));
    Press("AscensionButton");
    EXPECT_EQ(cap->Rarity(), ItemRarity::Common);
    EXPECT_EQ(Held(ResourceType::Gold), 3);

    Put(ResourceType::Gold, 7);
    Press("AscensionButton");
    EXPECT_EQ(cap->Rarity(), ItemRarity::Uncommon);
    EXPECT_EQ(Held(ResourceType::Gold), 2);
    EXPECT_EQ(Held(ResourceType::OrbUncommon), 0);
    EXPECT_TRUE(CurrentSaveArea<MissionsArea>()->IsMissionActionCompleted(
        ItemsAscensionScreen::MissionAction));

    StepFrames(4, 0.2f);
    EXPECT_FALSE(screen->SelectedItem());
    EXPECT_EQ(Costs(*screen), (std::vector<std::string>{"-", "-", "-"}));
}

// The gold went elsewhere after the price showed: the press reads the storage again and pays
// nothing; short of spheres, it opens their where-to-get popup, whose place closes the altar.
TEST_F(ItemsAscensionScreenTest, APressReadsTheStorageAgainAndShortSpheresOpenTheirHint) {
    const auto cap = Collect(ItemRarity::Common);
    Put(ResourceType::Gold, 5);
    Put(ResourceType::OrbUncommon, 1);
    const Engine::Ref<ItemsAscensionScreen> screen = Open();
    ASSERT_TRUE(screen);
    Press("EquipmentCard_test_cap");
    Put(ResourceType::Gold, 4);
    Press("AscensionButton");
    EXPECT_EQ(cap->Rarity(), ItemRarity::Common);
    EXPECT_EQ(Held(ResourceType::OrbUncommon), 1);
    EXPECT_FALSE(UIScreenLayout::FindScreen<HubResourceHintScreen>());

    Put(ResourceType::Gold, 5);
    Put(ResourceType::OrbUncommon, 0);
    Press("AscensionButton");
    ASSERT_TRUE(UIScreenLayout::FindScreen<HubResourceHintScreen>());
    Press("ShowRebornPlate");
    StepFrames(3, 0.2f);
    EXPECT_EQ(closedWith, ResourceHintResult::ShowRebornPlate);
    EXPECT_EQ(Held(ResourceType::Gold), 5);
}

// The first opening with an empty inventory: the flag is cleared at once, the default arena
// weapon is collected and the guide points at its card.
TEST_F(ItemsAscensionScreenTest, TheFirstOpeningPreparesTheGuidedAscension) {
    Equipment().SetIsFirstAscensionTutorial(true);
    const Engine::Ref<ItemsAscensionScreen> screen = Open();
    ASSERT_TRUE(screen);
    EXPECT_FALSE(Equipment().IsFirstAscensionTutorial());
    ASSERT_EQ(Equipment().GetInventory().size(), 1U);
    EXPECT_EQ(Equipment().GetInventory().front()->Id(), "test_sword");
    EXPECT_EQ(screen->Tutorial(), ItemsAscensionScreen::TutorialStep::PointAtCard);
}

}  // namespace
}  // namespace Game
