/*
 * Checks the home upgrade screen from opening to result: the stops and price it shows, what a
 * purchase changes, and what it reports on closing. A test picks the home's level and the money
 * held, lets `Open` write the level to the save and show the screen, then reads the screen and the
 * save, in some cases after pressing buttons. Levels count from 0 in the save and in the stops,
 * but from 1 in the screen's texts. Animations are checked by stepping frames of a set length.
 */
#include "cosmetics/home/home_upgrade_screen.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "buildings/building_screens_test_support.h"
#include "cosmetics/home/home_component_types.h"
#include "hud/resource_button_module.h"
#include "island_screens/island_screens_test_support.h"
#include "missions/story/missions_test_support.h"
#include "platform/engine/component_types.h"
#include "platform/engine/ui/rect_transform.h"
#include "save/current_save.h"
#include "save/home_area.h"
#include "ui/screens/ui_screen_layout.h"

namespace Game {
namespace home_upgrade_screen_test {

using Loomwork::UI::UIScreenLayout;
using ::testing::Contains;
using ::testing::ElementsAre;
using T = ResourceType;
using State = HomeUpgradeRoadLevelState;

// Five levels, the last bringing a room; prices for levels 0 to 3, the third not positive.
const std::string kHomeSettings = R"({"_homeSettings": {
    "_homeUpgradePrices": [100, 200, 0, 400],
    "_homeUpgradeVisualContainers": [
        {"_nameKey": "l1_key"}, {"_nameKey": "l2_key"}, {"_nameKey": "l3_key"},
        {"_nameKey": "l4_key"}, {"_nameKey": "l5_key", "_upRoom": true}]}})";

class HomeUpgradeScreenTest : public Testing::BuildingScreensTest {
protected:
    HomeUpgradeScreenTest() {
        StartScreens(kHomeSettings, {{"home_upgrade_next_level_key", "Next: level {0}"},
                                     {"home_upgrade_info_room_key", "A new room"},
                                     {"l4_key", "Villa"},
                                     {"l5_key", "Manor"}});
        RegisterHomeComponentTypes();
        Engine::ComponentTypes::Register<Sunmeadow::UI::ResourceButtonModuleLegacy>();
        Testing::AddShippedScreenScene<HomeUpgradeScreen>("HomeUpgradeScreen");
        // `missions` has its own initialiser, which runs before this body, so the recorder exists
        // by now.
        MissionServices::SetCurrent(missions);
    }

    // Takes back what the constructor set, so that one test's recorder is not left current for the
    // next.
    ~HomeUpgradeScreenTest() override { MissionServices::SetCurrent(nullptr); }

    // The level goes into the save before the screen is shown, so the screen opens on it. Six
    // frames of 0.1 s then give it 0.6 s to open. `result` stays empty until the screen calls
    // back, so tests assert on it before reading it.
    Engine::Ref<HomeUpgradeScreen> Open(int homeLevel) {
        Home().SetHomeLevel(homeLevel);
        HomeUpgradeScreen::Show([this](const HomeUpgradeScreenResult& r) { result = r; });
        StepFrames(6, 0.1f);
        return UIScreenLayout::FindScreen<HomeUpgradeScreen>();
    }

    static HomeArea& Home() { return *CurrentSaveArea<HomeArea>(); }

    // Each stop as "<level> reached", "<level> locked" and its info when shown.
    static std::vector<std::string> Stops(const HomeUpgradeScreen& screen) {
        std::vector<std::string> stops;
        for (const auto& stop : screen.Levels()) {
            // Any state but Active counts as locked: a stop at level 4 that is not active and
            // shows its info becomes "4 locked, A new room".
            std::string text = std::to_string(stop->Level())
                               + (stop->State() == State::Active ? " reached" : " locked");
            if (stop->InfoShown()) {
                text += ", " + Shown(stop->InfoText());
            }
            stops.push_back(text);
        }
        return stops;
    }

    // The x of the grid that carries the stops. It falls as the road moves on, by 240 a level
    // until the road's end.
    static float RoadX(const HomeUpgradeScreen& screen) {
        return screen.LevelsGrid()
            ->SceneObject()
            ->GetComponent<Engine::UI::RectTransform>()
            ->AnchoredPosition()
            .x;
    }

    static bool Shows(const Engine::Component& component) {
        return component.SceneObject()->ActiveSelf();
    }

    std::shared_ptr<Testing::RecordingMissionServices> missions =
        std::make_shared<Testing::RecordingMissionServices>();
    // Empty until the screen reports, which tells "no report yet" apart from "closed without an
    // upgrade".
    std::optional<HomeUpgradeScreenResult> result;
};

TEST_F(HomeUpgradeScreenTest, ShowsTheReachedStopsTheNextLockedWithItsInfoAndThePrice) {
    const auto screen = Open(3);
    ASSERT_TRUE(screen);
    EXPECT_THAT(Stops(*screen), ElementsAre("0 reached", "1 reached", "2 reached", "3 reached",
                                            "4 locked, A new room"));
    // Level 3 in the save reads as 4 here, and the next level, 4, reads as 5 below.
    EXPECT_EQ(screen->LevelText()->Text(), "4");
    EXPECT_EQ(Shown(screen->NextLevelText()), "Next: level 5");
    // The price at index 3 is the cost of leaving level 3.
    EXPECT_EQ(screen->UpgradeButton()->Amount(), 400);
    EXPECT_EQ(screen->UpgradeButton()->ResourceType(), T::Money);
    EXPECT_EQ(screen->UpgradeButton()->Placement(), "home_upgrade");
    EXPECT_TRUE(Shows(*screen->UpgradeButton()));
    EXPECT_FALSE(Shows(*screen->OkButton()));
    // The road stands at the fourth stop: three steps of a cell and its spacing to the left.
    EXPECT_FLOAT_EQ(RoadX(*screen), -3 * 240.0f);
}

TEST_F(HomeUpgradeScreenTest, BuyingTheLastLevelSwapsThePictureSlidesTheRoadAndOffersOk) {
    // 450 covers the price of 400 and leaves 50, so the test sees that exactly the price is taken.
    Give(T::Money, 450);
    const auto screen = Open(3);
    ASSERT_TRUE(screen);
    screen->UpgradeButton()->Press();
    EXPECT_EQ(Home().HomeLevel(), 4);
    EXPECT_EQ(Held(T::Money), 50);
    EXPECT_THAT(*trace, Contains("money spend feedback"));
    EXPECT_THAT(Stops(*screen),
                ElementsAre("0 reached", "1 reached", "2 reached", "3 reached", "4 reached"));
    EXPECT_EQ(screen->LevelText()->Text(), "5");
    // Level 4 is the last and has no price of its own, so the OK button takes the price button's
    // place.
    EXPECT_FALSE(Shows(*screen->UpgradeButton()));
    EXPECT_TRUE(Shows(*screen->OkButton()));

    // The picture shrinks away and grows back; the road slides one stop on in 0.4 s.
    StepFrame(0.2f);
    EXPECT_LT(screen->IconCanvasGroup()->Transform().LocalScale().x, 0.01f);
    EXPECT_GT(RoadX(*screen), -900);
    StepFrames(3, 0.1f);
    // Four steps would pass the road's own width, where it stops.
    EXPECT_FLOAT_EQ(RoadX(*screen), -900);
    // 0.7 s after the press the picture must be back at full size.
    StepFrames(2, 0.1f);
    EXPECT_FLOAT_EQ(screen->IconCanvasGroup()->Transform().LocalScale().x, 1);

    // The second call comes before any frame has let the screen finish closing; the upgrade must
    // still be reported as accepted.
    screen->Close();
    screen->Close();
    StepFrames(5, 0.1f);
    ASSERT_TRUE(result);
    EXPECT_TRUE(result->OfferAccepted);
}

TEST_F(HomeUpgradeScreenTest, ShortOfMoneyTheFlowOpensAndClosingReportsNoUpgrade) {
    // 50 short of the 200 that leaving level 1 costs.
    Give(T::Money, 150);
    const auto screen = Open(1);
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->UpgradeButton()->Amount(), 200);
    screen->UpgradeButton()->Press();
    EXPECT_EQ(Home().HomeLevel(), 1);
    EXPECT_EQ(Held(T::Money), 150);
    // Short of money the flow tells so where no store can open.
    EXPECT_THAT(missions->calls, Contains("ShowMessage not_enough_money_key 0.8"));
    // Closes through the screen's own control rather than by calling `Close`, so that path is
    // covered too.
    Tap("HomeUpgradeClose");
    StepFrames(5, 0.1f);
    ASSERT_TRUE(result);
    EXPECT_FALSE(result->OfferAccepted);
}

// Level 2's price is 0: once there the price button goes and nothing is sold for free; the OK
// button waits for the last level.
TEST_F(HomeUpgradeScreenTest, ALevelWithoutAPositivePriceHasNoPriceButton) {
    Give(T::Money, 1000);
    const auto screen = Open(1);
    ASSERT_TRUE(screen);
    EXPECT_TRUE(Shows(*screen->UpgradeButton()));
    // 1000 less 200 leaves 800, so the price button goes because level 2 has no price, not because
    // money has run out.
    screen->UpgradeButton()->Press();
    EXPECT_EQ(Home().HomeLevel(), 2);
    EXPECT_EQ(Held(T::Money), 800);
    EXPECT_FALSE(Shows(*screen->UpgradeButton()));
    EXPECT_FALSE(Shows(*screen->OkButton()));
    screen->Close();
    StepFrames(5, 0.1f);

    // Opening afresh at level 2 must hide the button as well, not just arriving there by a
    // purchase.
    Open(2);
    EXPECT_FALSE(Shows(*UIScreenLayout::FindScreen<HomeUpgradeScreen>()->UpgradeButton()));
}

}  // namespace home_upgrade_screen_test
}  // namespace Game
