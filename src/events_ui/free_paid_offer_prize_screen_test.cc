/*
 * Tests the prize screen from opening to close. The fixture registers the scene under the screen's
 * name, Open shows it and counts the closes, and the tests step frames by hand to land before or
 * after the end of the reveal. Component types and the screen manager are set up in the
 * constructor, before a test opens the scene.
 */
#include "events_ui/free_paid_offer_prize_screen.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "buildings/buildings_test_support.h"
#include "events_ui/gems_mine_loot_screen.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_file.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/ui_component_types.h"
#include "production/loot_resource_indicator.h"
#include "testing/source_tree.h"
#include "ui/screens/built_in_screen_manager.h"
#include "ui/screens/screen_scene.h"
#include "ui/screens/screen_scene_test_support.h"
#include "ui/screens/ui_screen_layout.h"

namespace Game {
namespace {

using Loomwork::UI::UIScreenLayout;
using enum ResourceType;

class FreePaidOfferPrizeScreenTest : public Testing::BuildingsTest {
protected:
    FreePaidOfferPrizeScreenTest() {
        Start("{}");
        StartEnglishTexts({});
        Engine::Tweens::Install();
        Engine::UI::RegisterComponentTypes();
        Engine::ComponentTypes::Register<LootResourceIndicator>();
        RegisterEventsUiComponentTypes();
        UIScreenLayout::SetScreenManager(std::make_shared<Loomwork::UI::BuiltInScreenManager>());
        Engine::SceneManager::AddSceneToApplication(
            "FreePaidOfferPrizeScreen", [](Engine::Scene scene) {
                const auto roots = Engine::SceneFile::Read((SourceTree::Assets() / "scenes"
                                                            / "FreePaidOfferPrizeScreen.json")
                                                               .string())
                                       ->Instantiate(scene, nullptr);
                // The quiet parts go in while the scene is being built, so the screen that Open
                // finds already has them.
                roots.front()->GetComponent<FreePaidOfferPrizeScreen>()->SetParts(
                    Loomwork::UI::Testing::QuietScreenParts(*roots.front()));
            });
    }

    Engine::Ref<FreePaidOfferPrizeScreen> Open(FreePaidOfferPrizeScreen::Parameters parameters) {
        // The count lives in the fixture, which gtest creates anew for each test, so it starts at
        // 0 every time.
        FreePaidOfferPrizeScreen::Show(std::move(parameters), [this](const auto&) { ++closed; });
        // One frame of a millisecond gets the screen loaded while using up almost none of the
        // reveal's time.
        StepFrames(1, 0.001f);
        return UIScreenLayout::FindScreen<FreePaidOfferPrizeScreen>();
    }

    // Raises the click event directly instead of going through the button's input, so the tap
    // reaches CompleteStage even while the blocker is not interactable.
    static void Tap(FreePaidOfferPrizeScreen& screen) {
        screen.SceneObject()
            ->Transform()
            .Find("PrizeTouchBlocker")
            ->SceneObject()
            ->GetComponent<Engine::UI::Button>()
            ->OnClick.Raise();
    }

    int closed = 0;
};

// One card per positive amount, in order, the lucky look only on the lucky resources; a tap
// before the cards are in is not taken, the first one after closes.
TEST_F(FreePaidOfferPrizeScreenTest, TheCardsBounceInAndTheFirstTapAfterCloses) {
    Runtime::OrderedMap<ResourceType, int> resources;
    // Zero and negative amounts are mixed in with the positive ones: of the four entries only
    // Ticket and Money get cards, at indexes 0 and 1.
    resources[Ticket] = 3;
    resources[Wood] = 0;
    resources[Money] = 100;
    resources[Stone] = -5;
    const auto screen = Open({.Resources = resources, .LuckyResources = {Money}});
    ASSERT_TRUE(screen);
    // A wrong count stops the test here, before the lines below index into the list.
    ASSERT_EQ(screen->Items().size(), 2U);
    EXPECT_EQ(screen->Items()[0]->GetResourceType(), Ticket);
    EXPECT_EQ(screen->Items()[1]->GetResourceType(), Money);
    const auto lucky = [](const LootResourceIndicator& card) {
        return card.Transform().Find("Lucky")->SceneObject()->ActiveSelf();
    };
    EXPECT_FALSE(lucky(*screen->Items()[0]));
    EXPECT_TRUE(lucky(*screen->Items()[1]));

    Tap(*screen);
    // Two frames of 0.05 s bring the clock to about 0.1 s, with the cards still coming in. A tap
    // wrongly taken would have had the same two frames to close as the accepted one below.
    StepFrames(2, 0.05f);
    EXPECT_EQ(closed, 0);
    // Another 20 frames of 0.05 s add a full second, enough for both cards to finish.
    StepFrames(20, 0.05f);
    ASSERT_TRUE(screen->TakesTaps());
    Tap(*screen);
    StepFrames(2, 0.05f);
    EXPECT_EQ(closed, 1);
}

// Without prizes the grid stays empty and the screen takes taps from its first frame on.
TEST_F(FreePaidOfferPrizeScreenTest, NoPrizesTakeTapsAtOnce) {
    const auto screen = Open({});
    ASSERT_TRUE(screen);
    EXPECT_TRUE(screen->Items().empty());
    StepFrames(1, 0.001f);
    EXPECT_TRUE(screen->TakesTaps());
    Tap(*screen);
    StepFrames(2, 0.05f);
    EXPECT_EQ(closed, 1);
}

}  // namespace
}  // namespace Game
