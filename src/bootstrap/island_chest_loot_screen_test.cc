// The pass chests and the live events' chests shown on the chest loot screen: the chest just
// given, opened from the chest template of its id.

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "bootstrap/island_game_event_reward_screens.h"
#include "bootstrap/island_pass_screen_services.h"
#include "bootstrap/shipped_game.h"
#include "buildings/buildings_test_support.h"
#include "hero_screens/chest_loot/chest_loot_screen.h"
#include "hero_screens/chest_loot/chest_loot_screen_test_support.h"
#include "hero_screens/screen_loot_chest.h"
#include "platform/engine/tween/tweens.h"
#include "platform/runtime/console.h"
#include "platform/runtime/json_codec.h"
#include "production/loot_resource_indicator.h"
#include "resources/reward_settings.h"
#include "save/current_save_queries.h"
#include "store/rewards/product.h"
#include "store/rewards/products_helper.h"
#include "ui/screens/built_in_screen_manager.h"
#include "ui/screens/ui_screen_layout.h"

namespace Game {
namespace {

using Loomwork::UI::UIScreenLayout;

// Sets up a save, one chest definition, texts and a loot screen scene, so that real rewards can be
// given and then shown. The chest templates are left out on purpose: each test decides whether the
// screen will find one.
class IslandChestLootScreenTest : public Testing::BuildingsTest {
protected:
    IslandChestLootScreenTest() {
        // A chest of 5 to 500 wood, so that a second roll would show another count.
        Start(R"({"_rewardChestsSettings": {"_chests": [{"_id": "box", "_slots": [
            {"_elements": [{"_weight": 1, "_resource": "Wood", "_amount": {"Min": 5, "Max": 500}, "_round": 0}]}]}]}})");
        StartEnglishTexts({{"season_rewards_key", "Season rewards"}});
        RegisterCurrentSaveQueries();
        Engine::Tweens::Install();
        RegisterShippedComponentTypes();
        UIScreenLayout::SetScreenManager(std::make_shared<Loomwork::UI::BuiltInScreenManager>());
        Testing::AddChestLootScreenScene();
        reward = std::make_shared<RewardSettings>();
        // A single "box" chest, the form in which a pass hands out its reward. The id links the
        // reward, the chest settings and the template.
        Runtime::PopulateFromJsonText(R"({"_rewardType": "Chest", "_id": "box", "_amount": 1})",
                                      *reward);
    }

    void AddChestTemplates() {
        auto factory =
            Engine::SceneObject::Create("Chests")->AddComponent<ScreenLootChestFactory>();
        auto holder = Engine::SceneObject::Create("Templates");
        // The inactive holder keeps the template itself from showing as a chest in the scene.
        holder->SetActive(false);
        auto object = Engine::SceneObject::Create("Box");
        object->Transform().SetParent(&holder->Transform(), false);
        auto chest = object->AddComponent<ScreenLootChest>();
        chest->SetId("box");
        factory->SetTemplates({chest});
    }

    std::shared_ptr<RewardSettings> reward;
    int shown = 0;
};

TEST_F(IslandChestLootScreenTest, TheScreenShowsTheChestThePassGaveAndGrantsNothingMore) {
    AddChestTemplates();
    IslandPassScreenServices services;
    // The reward is given before the screen is asked for: giving rolls the loot, and the screen
    // afterwards only displays that roll.
    services.GiveReward(*reward, "season_pass");
    // The roll is random, so the test reads the amount from the save instead of expecting a fixed
    // number.
    const int given = Held(ResourceType::Wood);
    ASSERT_GT(given, 0);
    services.ShowChestLootScreen("box", "season_rewards_key", [this] { ++shown; });
    StepFrames(2, 0.01f);
    const Engine::Ref<ChestLootScreen> screen = UIScreenLayout::FindScreen<ChestLootScreen>();
    ASSERT_TRUE(screen);
    ASSERT_EQ(screen->Chest()->Type(), "box");
    ASSERT_EQ(screen->Cards().size(), 1u);
    // The card must repeat the amount already given. If the screen rolled again, it could show,
    // say, 40 wood while the save had received 310.
    EXPECT_EQ(screen->Cards()[0].first->GetComponent<LootResourceIndicator>()->Count(), given);

    // 300 frames of 0.01 seconds give each stage 3 seconds to play out before the next button is
    // pressed.
    StepFrames(300, 0.01f);
    screen->OpenChestButtonClicked();
    StepFrames(300, 0.01f);
    screen->TapToContinueButtonClicked();
    StepFrames(300, 0.01f);
    EXPECT_FALSE(UIScreenLayout::FindScreen<ChestLootScreen>());
    EXPECT_EQ(shown, 1);
    // Opening the chest and leaving the screen must not credit the wood a second time.
    EXPECT_EQ(Held(ResourceType::Wood), given);
}

TEST_F(IslandChestLootScreenTest, AChestWithoutTemplateReportsTheLootShownAndCloses) {
    Runtime::ConsoleCapture console;
    // AddChestTemplates was not called, so the screen has no chest to show. The callback must
    // still come, or whoever waits for the loot to be seen would never go on.
    IslandPassScreenServices().ShowChestLootScreen("box", "season_rewards_key",
                                                   [this] { ++shown; });
    StepFrames(5, 0.01f);
    EXPECT_EQ(shown, 1);
    EXPECT_FALSE(UIScreenLayout::FindScreen<ChestLootScreen>());
    // Nothing was given in this test, so any wood here would mean that showing a chest also grants
    // it.
    EXPECT_EQ(Held(ResourceType::Wood), 0);
}

TEST_F(IslandChestLootScreenTest, AnEventsChestIsShownAsGivenAndThePlayersContinueGoesOn) {
    AddChestTemplates();
    const auto chest =
        ProductsHelper::GetProduct(RewardType::Chest, ResourceType::None, "box", 1, 0);
    // As with the pass, the product is given first and the same object is then passed on to be
    // shown.
    chest->Give(nullptr, "event_store_screen", false);
    const int given = Held(ResourceType::Wood);
    ASSERT_TRUE(IslandGameEventRewardScreens().ShowChestLoot({chest, "box", "event_store_screen"},
                                                             [this] { ++shown; }));
    StepFrames(300, 0.01f);
    const Engine::Ref<ChestLootScreen> screen = UIScreenLayout::FindScreen<ChestLootScreen>();
    ASSERT_TRUE(screen);
    screen->OpenChestButtonClicked();
    StepFrames(300, 0.01f);
    // Opening the chest is not the end: the callback waits until the player taps to continue, and
    // then runs once.
    EXPECT_EQ(shown, 0);
    screen->TapToContinueButtonClicked();
    StepFrames(300, 0.01f);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(Held(ResourceType::Wood), given);
}

}  // namespace
}  // namespace Game
