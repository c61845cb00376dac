// The season pass's slot rewards shown on the loot screen.

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "bootstrap/island_pass_screen_services.h"
#include "buildings/buildings_test_support.h"
#include "hero_screens/loot/loot_screen.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/json_codec.h"
#include "resources/reward_settings.h"
#include "ui/screens/built_in_screen_manager.h"
#include "ui/screens/screen_scene_test_support.h"
#include "ui/screens/ui_screen_layout.h"

namespace Game {
namespace {

using Loomwork::UI::UIScreenLayout;

// Builds a loot screen that has only a title view, enough to check the text. The screen scene is
// registered in the constructor but its views are made by the callback when the screen is set up,
// which is why the title is captured through the fixture.
class IslandLootScreenTest : public Testing::BuildingsTest {
protected:
    IslandLootScreenTest() {
        Start("{}");
        StartEnglishTexts({{"season_rewards_key", "Season rewards"}});
        Engine::Tweens::Install();
        UIScreenLayout::SetScreenManager(std::make_shared<Loomwork::UI::BuiltInScreenManager>());
        Loomwork::UI::Testing::AddQuietScreenScene<LootScreen>(
            "LootScreen", [this](LootScreen& screen, Engine::SceneObject& root) {
                LootScreen::Views views;
                // The chained assignment keeps one reference for the test and gives the same text
                // element to the screen.
                views.title = title =
                    Element("Title", root.Transform())->AddComponent<Engine::UI::UIText>();
                screen.SetViews(std::move(views));
            });
    }

    Engine::Ref<Engine::UI::UIText> title;
};

TEST_F(IslandLootScreenTest, ASlotRewardOpensTheLootScreenUnderItsTitle) {
    RewardSettings reward;
    Runtime::PopulateFromJsonText(
        R"({"_rewardType": "Resource", "_resourceType": "Wood", "_amount": 6})", reward);
    // The second argument is a text key, not the title itself: "season_rewards_key" must come out
    // as "Season rewards" through the English texts.
    IslandPassScreenServices().ShowLootScreen(reward, "season_rewards_key");
    // The screen is not expected at once; two short frames let it open.
    StepFrames(2, 0.01f);
    ASSERT_TRUE(UIScreenLayout::FindScreen<LootScreen>());
    EXPECT_EQ(title->Text(), "Season rewards");
    // The screen shows what the pass gave; it gives nothing itself.
    EXPECT_EQ(Held(ResourceType::Wood), 0);
}

}  // namespace
}  // namespace Game
