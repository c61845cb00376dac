/*
 * Runs the seller screen in a test scene and checks what a purchase, an ad and a closing do to the
 * island. The fixture starts the island with one configured seller, registers the component types
 * and supplies the scene from its asset file. A test then shows the screen, presses its price
 * button or raises the ad module's completion event, and reads the held resources and the
 * cooldown. Opening and closing take several frames, so frames must be stepped before the result
 * is read. The closed counter is shared by all openings within one test.
 */
#include "events_ui/game_event_seller_screen.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "buildings/buildings_test_support.h"
#include "events_ui/gems_mine_loot_screen.h"
#include "hud/resource_button_module.h"
#include "hud/ticket_rewarded_video_button_module.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_file.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/ui_component_types.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/console.h"
#include "testing/source_tree.h"
#include "ui/screens/back_button_handler.h"
#include "ui/screens/built_in_screen_manager.h"
#include "ui/screens/screen_scene.h"
#include "ui/screens/screen_scene_test_support.h"
#include "ui/screens/ui_screen_layout.h"
#include "ui/widgets/loom_button.h"
#include "ui/widgets/rewarded_video_button_module.h"
#include "ui/widgets/text_timer_view.h"

namespace Game {
namespace {

using Loomwork::UI::UIScreenLayout;
using enum ResourceType;

// The numbers expected below come from here: 30 Wood buys 10 Stone, while an ad gives 5 Stone. The
// two prizes differ, so the Stone held shows which path paid.
constexpr const char* kSellerSettings = R"({"_resourceSellers": {"_sellers": [
    {"_id": "event_seller", "_coolDownSeconds": 600,
     "_currencyRewards": {"_price": {"_type": "Wood", "_count": 30},
                          "_rewards": [{"_rewardType": "Resource", "_resourceType": "Stone",
                                        "_amount": 10}]},
     "_adsrewards": {"_rewards": [{"_rewardType": "Resource", "_resourceType": "Stone",
                                   "_amount": 5}]}}]}})";

class GameEventSellerScreenTest : public Testing::BuildingsTest {
protected:
    GameEventSellerScreenTest() { StartIsland(nullptr); }

    // Runs once from the constructor with a null save and can run again with a reloaded one. The
    // component types are registered before a screen opens, because the scene callback looks up
    // components on the objects it builds from the file.
    void StartIsland(std::shared_ptr<GameSaveData> saved) {
        Start(kSellerSettings, std::move(saved));
        StartEnglishTexts({});
        Engine::Tweens::Install();
        Engine::UI::RegisterComponentTypes();
        Engine::ComponentTypes::Register<Loomwork::UI::LoomButton>();
        Engine::ComponentTypes::Register<Loomwork::UI::RewardedVideoButtonModule>();
        Engine::ComponentTypes::Register<Loomwork::Timer::LegacyTextTimerView>();
        Engine::ComponentTypes::Register<Sunmeadow::UI::ResourceButtonModuleLegacy>();
        Engine::ComponentTypes::Register<TicketRewardedVideoButtonModule>();
        RegisterEventsUiComponentTypes();
        UIScreenLayout::SetScreenManager(std::make_shared<Loomwork::UI::BuiltInScreenManager>());
        Engine::SceneManager::AddSceneToApplication(
            "GameEventSellerScreen", [](Engine::Scene scene) {
                const auto roots =
                    Engine::SceneFile::Read(
                        (SourceTree::Assets() / "scenes" / "GameEventSellerScreen.json").string())
                        ->Instantiate(scene, nullptr);
                // The screen component must sit on the scene file's first root object.
                roots.front()->GetComponent<GameEventSellerScreen>()->SetParts(
                    Loomwork::UI::Testing::QuietScreenParts(*roots.front()));
            });
    }

    // Twenty steps of 0.05 make one second, enough for the opening to end. The result is empty if
    // the screen has closed itself by then.
    Engine::Ref<GameEventSellerScreen> Open(const std::string& seller = "event_seller") {
        GameEventSellerScreen::Show(GameEventSellerScreen::Parameters{.SellerId = seller},
                                    [this](const auto&) { ++closed; });
        StepFrames(20, 0.05f);
        return UIScreenLayout::FindScreen<GameEventSellerScreen>();
    }

    void CloseIt(GameEventSellerScreen& screen) {
        screen.CloseScreen();
        StepFrames(20, 0.05f);
    }

    // Lets a test raise the ad result itself instead of playing an ad.
    static TicketRewardedVideoButtonModule& TicketOrAd(GameEventSellerScreen& screen) {
        return *screen.SceneObject()
                    ->GetComponentsInChildren<TicketRewardedVideoButtonModule>(true)
                    .front();
    }

    // Counts close callbacks and is not reset between openings.
    int closed = 0;
};

// A seller met the first time is ready; its price gives the stone and starts the cooldown, which
// the screen shows again when it is closed and opened, and which the save keeps.
TEST_F(GameEventSellerScreenTest, ThePriceGivesThePrizeAndTheCooldownOutlastsTheScreen) {
    // 40 Wood covers one price of 30 and leaves 10, too little for a second.
    Give(Wood, 40);
    auto screen = Open();
    ASSERT_TRUE(screen);
    EXPECT_FALSE(screen->IsCooling());
    EXPECT_EQ(screen->PricePrizeText()->Text(), "x10");
    EXPECT_EQ(screen->RewardedPrizeText()->Text(), "x5");
    EXPECT_EQ(screen->PriceButton()->Amount(), 30);
    screen->PriceButton()->Press();
    StepFrames(2, 0.05f);
    EXPECT_EQ(Held(Wood), 10);
    EXPECT_EQ(Held(Stone), 10);
    EXPECT_TRUE(screen->IsCooling());
    EXPECT_NE(screen->CountdownText(), "");
    CloseIt(*screen);
    EXPECT_EQ(closed, 1);

    screen = Open();
    ASSERT_TRUE(screen);
    EXPECT_TRUE(screen->IsCooling());
    CloseIt(*screen);

    // The island is started anew, so the cooldown can only come from the save. All steps in this
    // test add up to about five seconds, far short of the 600 second cooldown.
    StartIsland(Reloaded());
    screen = Open();
    ASSERT_TRUE(screen);
    EXPECT_TRUE(screen->IsCooling());
}

// An ad not watched to the end gives nothing and starts no cooldown; a watched one gives the
// ad's prize. The price without the wood changes nothing.
TEST_F(GameEventSellerScreenTest, AnUnwatchedAdOrAMissingPriceChangesNothing) {
    Give(Wood, 5);
    const auto screen = Open();
    ASSERT_TRUE(screen);
    screen->PriceButton()->Press();
    StepFrames(2, 0.05f);
    EXPECT_EQ(Held(Wood), 5);
    EXPECT_EQ(Held(Stone), 0);
    EXPECT_FALSE(screen->IsCooling());

    // The arguments are usedTicket and success: first an ad that failed, then one that was
    // completed. The failed one leaves the seller ready, so the same screen can take the second.
    TicketOrAd(*screen).TicketAdUseCompleted.Raise(false, false);
    EXPECT_EQ(Held(Stone), 0);
    EXPECT_FALSE(screen->IsCooling());
    TicketOrAd(*screen).TicketAdUseCompleted.Raise(false, true);
    EXPECT_EQ(Held(Stone), 5);
    EXPECT_TRUE(screen->IsCooling());
}

// A seller without settings is logged and the screen closes at once; the back button waits for
// the opening of one that has them.
TEST_F(GameEventSellerScreenTest, AnUnknownSellerClosesAndBackWaitsForTheOpening) {
    // The capture must exist before the opening, or the message logged during it would be missed.
    Runtime::ConsoleCapture console;
    EXPECT_FALSE(Open("nobody"));
    EXPECT_EQ(closed, 1);
    ASSERT_FALSE(console.Messages().empty());
    EXPECT_NE(console.Messages().front().find("the seller 'nobody' has no seller settings"),
              std::string::npos);

    // Show is called directly because Open would step a whole second and pass the opening phase.
    GameEventSellerScreen::Show(GameEventSellerScreen::Parameters{.SellerId = "event_seller"},
                                [this](const auto&) { ++closed; });
    // One frame of a millisecond creates the screen but leaves its opening unfinished.
    StepFrames(1, 0.001f);
    const auto screen = UIScreenLayout::FindScreen<GameEventSellerScreen>();
    ASSERT_TRUE(screen);
    // This press must be ignored: the screen is still there a second later, and only the second
    // press closes it.
    Loomwork::BackButtonPressedEventArgs early;
    screen->OnBackButtonPressed(early);
    StepFrames(20, 0.05f);
    ASSERT_TRUE(UIScreenLayout::FindScreen<GameEventSellerScreen>());
    Loomwork::BackButtonPressedEventArgs late;
    screen->OnBackButtonPressed(late);
    StepFrames(20, 0.05f);
    EXPECT_FALSE(UIScreenLayout::FindScreen<GameEventSellerScreen>());
    // One closing came from the unknown seller and one from the late press.
    EXPECT_EQ(closed, 2);
}

}  // namespace
}  // namespace Game
