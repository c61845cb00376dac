/*
 * Runs the screen against a save and settings written as JSON, and checks what the player sees and
 * receives. Begin prepares settings, component types and screen scenes, and has to come before
 * Open, which shows the screen and steps past its opening. One test checks the border between a
 * centred and a pinned list; the other follows a claim from the pending record to the inventory,
 * the loot screen and the new patrol.
 */
#include "hero_screens/afk_raid/afk_raid_screen.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "buildings/buildings_test_support.h"
#include "hero_screens/equipment_item_cards.h"
#include "hero_screens/hero_screens_component_types.h"
#include "hero_screens/loot/loot_screen.h"
#include "hero_screens/shipped_screen_test_support.h"
#include "meta_screens/mail_gift_item.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/ui_component_types.h"
#include "save/current_save.h"
#include "save/current_save_queries.h"
#include "save/equipment_area.h"
#include "save/missions_area.h"
#include "ui/screens/built_in_screen_manager.h"
#include "ui/screens/screen_scene_test_support.h"
#include "ui/screens/ui_screen_layout.h"
#include "ui/widgets/localization/localized_text_module.h"
#include "ui/widgets/loom_button.h"

namespace Game {
namespace {

using Loomwork::UI::UIScreenLayout;

// A patrol of 10-minute steps whose first step is due as the screen first opens.
std::string Settings(const std::string& descriptors, const std::string& groups = "[]") {
    // Both arguments are pasted in as raw JSON, so callers bring the array brackets. The one
    // inventory item, "axe", is the id that the claim test's reward group gives.
    return R"({"_inventorySettings": {"_inventoryItemEconomyDescriptors": [{"_id": "axe", "_type": "Weapon"}]},
        "_afkPatrolSettings": {"_patrolResourceRewardDescriptors": )"
           + descriptors + R"(, "_patrolRareRewardGroups": )" + groups + "}}";
}

class AfkRaidScreenTest : public Testing::BuildingsTest {
protected:
    void Begin(const std::string& settings) {
        Start(settings);
        StartEnglishTexts({{"arena_loot_title", "Raid loot"}});
        RegisterCurrentSaveQueries();
        Engine::Tweens::Install();
        // Types are registered before the scenes are added, since scene files name them.
        Engine::UI::RegisterComponentTypes();
        Engine::ComponentTypes::Register<Loomwork::UI::LoomButton>();
        Engine::ComponentTypes::Register<Loomwork::Localization::LocalizedTextModule>();
        RegisterHeroScreensComponentTypes();
        RegisterMetaScreensComponentTypes();
        RegisterAfkRaidScreenComponentTypes();
        UIScreenLayout::SetScreenManager(std::make_shared<Loomwork::UI::BuiltInScreenManager>());
        Testing::AddShippedScreenScene<AfkRaidScreen>("AfkRaidScreen");
        Loomwork::UI::Testing::AddQuietScreenScene<LootScreen>("LootScreen");
    }

    Engine::Ref<AfkRaidScreen> Open() {
        AfkRaidScreen::Show();
        // 40 frames of 0.01 s make 0.4 s: past the 0.3 s opening, but short of the first
        // one-second poll, so the tests read what OnLoaded drew.
        StepFrames(40, 0.01f);
        return UIScreenLayout::FindScreen<AfkRaidScreen>();
    }

    static AfkPatrolData& Patrol() { return CurrentSaveArea<MissionsArea>()->AfkPatrol(); }
};

TEST_F(AfkRaidScreenTest, EightViewsSitInTheMiddleAndNinePinTheListToTheTop) {
    const char* types[] = {"Wood", "Stone", "Money",     "Gold",  "IronOre",
                           "Fish", "Fruit", "Vegetable", "Ticket"};
    // 8 equals CentredViews and 9 is the first count above it, so the pair would catch a
    // comparison that is off by one.
    for (const int count : {8, 9}) {
        SCOPED_TRACE(count);
        std::string descriptors;
        for (int i = 0; i < count; ++i) {
            // Each entry names a different resource type, because the list makes one view per
            // type.
            descriptors += std::string(i == 0 ? "" : ", ") + R"({"_resourceType": ")" + types[i]
                           + R"(", "_progression": {"_patrolRate": 1}})";
        }
        Begin(Settings("[" + descriptors + "]"));
        const Engine::Ref<AfkRaidScreen> screen = Open();
        ASSERT_TRUE(screen);
        ASSERT_EQ(screen->ResourceViews().size(), static_cast<std::size_t>(count));
        EXPECT_FALSE(screen->IsWaiting());
        // The screen does not expose the list's container, so it is reached through the first
        // view.
        const auto parent = screen->ResourceViews().front()->Transform().Parent();
        const auto rect = parent->SceneObject()->GetComponent<Engine::UI::RectTransform>();
        EXPECT_FLOAT_EQ(rect->Pivot().y, count > 8 ? 1.0f : 0.5f);
        screen->Close();
        // Steps past the 0.2 s closing, so that the next pass opens a new screen.
        StepFrames(40, 0.01f);
    }
}

TEST_F(AfkRaidScreenTest, TheClaimGivesTheHaulWithFreshKeysAndStartsANewPatrol) {
    Begin(Settings(R"([{"_resourceType": "Wood", "_progression": {"_patrolRate": 2.5}}])",
                   R"([{"_groupId": "rare", "_progression": {"_patrolRate": 1},
                        "_itemRewards": [{"_equipmentItem": {"_id": "axe", "_rarity": "Rare", "_level": 2}, "_weight": 1}]}])"));
    int resets = 0;
    // A quick reward would add 100, so a final 1 means exactly one ordinary claim and no quick
    // one.
    const Runtime::ScopedSubscription received =
        Patrol().RewardsWasReceived.Subscribe([&resets](bool quick) { resets += quick ? 100 : 1; });
    const Engine::Ref<AfkRaidScreen> screen = Open();
    ASSERT_TRUE(screen);
    ASSERT_EQ(screen->ResourceViews().size(), 1u);
    // One step at a rate of 2.5 yields 2 whole pieces, in the label here and in the player's store
    // below.
    EXPECT_EQ(screen->ResourceViews()[0]->AmountText()->Text(), "x2");
    ASSERT_EQ(screen->ItemViews().size(), 1u);
    // Read before the claim, because the reset empties the pending list.
    const Runtime::Guid pendingKey = Patrol().AfkPatrolEquipmentRewards().at(0).Key();

    screen->ClaimReward();
    StepFrames(5, 0.01f);
    EXPECT_EQ(Held(ResourceType::Wood), 2);
    const auto& items = CurrentSaveArea<EquipmentArea>()->GetInventory();
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0]->Id(), "axe");
    EXPECT_NE(items[0]->Key(), pendingKey);
    EXPECT_TRUE(UIScreenLayout::FindScreen<LootScreen>());
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(Patrol().AfkPatrolStepsCount(), 0);
    EXPECT_TRUE(Patrol().AfkPatrolEquipmentRewards().empty());
    // Only about 0.45 s have passed since the opening, too little for a poll, so this redraw came
    // from the claim itself.
    EXPECT_TRUE(screen->IsWaiting());
    EXPECT_TRUE(screen->ResourceViews().empty());
}

}  // namespace
}  // namespace Game
