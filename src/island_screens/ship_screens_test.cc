/*
 * Runs the waiting and reward screens over one voyage held by the fixture and checks bar,
 * countdown, shown rewards and close reports. A test places the voyage on the test clock with
 * Sail, opens a screen, then moves services->now for voyage time and steps frames for animation
 * and closing. The two are separate: opening steps a whole second of frames, yet the countdown is
 * expected unchanged. Both screens report their end into the same closed list, so its length shows
 * how often a screen closed and its value how.
 */
#include "island_screens/ship_screens.h"

#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "buildings/skip_time_test_support.h"
#include "island_screens/island_screens_component_types.h"
#include "island_screens/island_screens_test_support.h"
#include "platform/engine/component_types.h"
#include "save/current_save.h"
#include "save/experience_area.h"
#include "save/save_test_support.h"
#include "save/trade_port_ship_container.h"
#include "ui/screens/ui_screen_layout.h"
#include "ui/widgets/localization/localized_text_module.h"

namespace Game {
namespace {

using Loomwork::UI::UIScreenLayout;
using ::testing::Contains;
using ::testing::ElementsAre;
using T = ResourceType;

// The ship screens over a voyage of the berth "Level_TradeShip_1", on the test's game clock; the
// skip-time screen is the buildings' test scene.
class ShipScreensTest : public Testing::SkipScreensTest {
protected:
    ShipScreensTest() {
        StartScreens();
        SaveArea<ExperienceArea>(save)->SetSkipTimeTutorialCompleted();
        RegisterIslandScreensComponentTypes();
        Engine::ComponentTypes::Register<Loomwork::Localization::LocalizedTextModule>();
        Testing::AddShippedScreenScene<ShipWaitingScreen>("ShipWaitingScreen");
        Testing::AddShippedScreenScene<ShipRewardScreen>("ShipRewardScreen");
    }

    // A voyage of `interval` seconds with `left` seconds to go.
    void Sail(float interval, double left) {
        voyage.SetInterval(interval);
        // Assigning through the base reference replaces just the time part, so a reward already
        // set on the voyage stays. The start lies left - interval seconds from now: Sail(600, 450)
        // puts it 150 s back, a quarter of the way.
        static_cast<TimeContainer&>(voyage) =
            TimeContainer(interval, services->now.AddSeconds(left - interval));
    }

    Engine::Ref<ShipWaitingScreen> OpenWaiting() {
        // The screen gets a pointer to the fixture's voyage, so a later change of the clock or the
        // voyage shows without reopening.
        ShipWaitingScreen::Show(ShipWaitingScreen::Input{.Container = &voyage,
                                                         .Owner = "Level_TradeShip_1",
                                                         .OnClosed = [this](bool fullySkipped) {
                                                             closed.push_back(fullySkipped);
                                                         }});
        StepFrames(4, 0.25f);  // the panel and the skip button's pop
        return Open<ShipWaitingScreen>();
    }

    Engine::Ref<ShipRewardScreen> OpenReward() {
        ShipRewardScreen::Show(ShipRewardScreen::Input{.Container = &voyage},
                               [this](const ShipRewardScreen::Result& result) {
                                   closed.push_back(result.RewardTaken);
                               });
        StepFrames(2, 0.25f);
        return Open<ShipRewardScreen>();
    }

    // Raises the click event directly, so a test needs no pointer input or hit on the button.
    static void Press(const Engine::Ref<Engine::UI::Button>& button) { button->OnClick.Raise(); }

    TradePortShipContainer voyage;
    std::vector<bool> closed;
};

TEST_F(ShipScreensTest, TheBarFollowsTheVoyageAndItsEndClosesTheScreenNotSkipped) {
    Sail(600, 450);
    const auto screen = OpenWaiting();
    ASSERT_TRUE(screen);
    EXPECT_FLOAT_EQ(screen->BarFill(), 0.25f);
    EXPECT_EQ(screen->TimeText(), "07:30");
    // Another 150 s makes 300 of 600 gone: half the bar, five minutes left.
    services->now = services->now.AddSeconds(150);
    StepFrame(0.1f);
    EXPECT_FLOAT_EQ(screen->BarFill(), 0.5f);
    EXPECT_EQ(screen->TimeText(), "05:00");

    // This reaches the end exactly. The 0.6 s of frames lets the screen notice it and finish
    // closing; false means the voyage was not skipped to its end.
    services->now = services->now.AddSeconds(300);
    StepFrames(6, 0.1f);
    EXPECT_THAT(closed, ElementsAre(false));
    EXPECT_FALSE(Open<ShipWaitingScreen>());
}

TEST_F(ShipScreensTest, APartialSkipRunsToTheNewTimeAndAFullOneClosesTheScreenSkipped) {
    Sail(3600, 3000);
    Give(T::SkipTimeTier1, 1);
    const auto screen = OpenWaiting();
    ASSERT_TRUE(screen);
    Press(screen->SkipButton());
    StepFrames(3);
    const auto skip = Open<SkipTimeScreen>();
    ASSERT_TRUE(skip);
    // The trace holds the 3000 s left as 50 minutes, and the berth's name in lower case inside the
    // placement.
    EXPECT_THAT(*trace, Contains("skip_time_screen 50 trade_port_level_tradeship_1_timer_skip"));
    skip->SetSelectedResourceCount(1);
    Press(views.applyButton);  // 15 of the 50 minutes
    StepFrames(5);
    EXPECT_EQ(screen->TimeText(), "50:00");  // held while the skip-time screen is open
    Press(views.closeButton);
    // Half the time covers three quarters of the way: 11:15 of the 15 minutes, so 50:00 falls to
    // 38:45. A linear run would show 42:30 here.
    StepFrame(0.5f);
    EXPECT_EQ(screen->TimeText(), "38:45");  // half the run, eased, from 50:00 to 35:00
    EXPECT_TRUE(screen->IsAnimating());
    StepFrames(3, 0.5f);
    EXPECT_EQ(screen->TimeText(), "35:00");
    EXPECT_FALSE(screen->IsAnimating());  // the countdown ticks on again
    EXPECT_TRUE(Open<ShipWaitingScreen>());
    // A partial skip must not report to the berth, as the voyage is still under way.
    EXPECT_TRUE(closed.empty());

    // The rest for Gold: the bar runs full, the countdown to nothing, and the screen closes.
    Give(T::Gold, 1000);
    Press(screen->SkipButton());
    StepFrames(3);
    ASSERT_TRUE(Open<SkipTimeScreen>());
    Press(views.completeButton->SceneObject()->GetComponent<Engine::UI::Button>());
    // The same easing from 35:00 to nothing: three quarters is 26:15, which leaves 08:45. The
    // close report has to wait until this run is over.
    StepFrame(0.5f);
    EXPECT_EQ(screen->TimeText(), "08:45");
    EXPECT_GT(screen->BarFill(), 0.5f);
    EXPECT_TRUE(closed.empty());
    StepFrames(8, 0.25f);
    EXPECT_THAT(closed, ElementsAre(true));
    EXPECT_FALSE(Open<ShipWaitingScreen>());
}

TEST_F(ShipScreensTest, AVoyageOfNoIntervalNeverEndsByItself) {
    // A default container has no interval to divide by; its progress is defined as 0.
    EXPECT_EQ(ShipWaitingScreen::Progress(TimeContainer{}), 0);
    Sail(0, 0);
    const auto screen = OpenWaiting();
    ASSERT_TRUE(screen);
    // An hour past a zero interval would count as finished if the end were judged by time alone;
    // the screen must stay.
    services->now = services->now.AddSeconds(3600);
    StepFrames(5, 0.25f);
    EXPECT_TRUE(Open<ShipWaitingScreen>());
    // Closed by hand, it tells the berth once, not skipped.
    screen->Close();
    // The second call finds the screen already closing and must not add a second report.
    screen->Close();
    StepFrames(4, 0.25f);
    EXPECT_THAT(closed, ElementsAre(false));
}

TEST_F(ShipScreensTest, TheRewardShowsEachEntryAndOnlyItsButtonTakesIt) {
    TolerantEnumMap<ResourceType, int> reward;
    reward.insert_or_assign(T::Money, 12);
    reward.insert_or_assign(T::Gold, 3);
    voyage.SetCurrentReward(std::move(reward));

    // Both cases press the same two buttons in opposite order, so the first press alone has to
    // decide the result.
    struct Case {
        const char* name;
        bool take;
    } cases[] = {{"take", true}, {"close", false}};

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The list is shared by both cases, so the first one's report must go before the second is
        // checked.
        closed.clear();
        const auto screen = OpenReward();
        ASSERT_TRUE(screen);
        std::vector<std::string> shown;
        for (const auto& item : screen->Items()) {
            shown.push_back(item->CountText());
        }
        EXPECT_THAT(shown, ElementsAre("x12", "x3"));
        const auto& button = c.take ? screen->RewardButton() : screen->CloseButton();
        Press(button);
        Press(c.take ? screen->CloseButton() : screen->RewardButton());  // too late: ignored
        StepFrames(4, 0.25f);
        EXPECT_THAT(closed, ElementsAre(c.take));
        EXPECT_FALSE(Open<ShipRewardScreen>());
    }
    // The screen never pays: the reward is still the berth's.
    EXPECT_EQ(voyage.CurrentReward().size(), 2u);
    // Taking the reward is only reported through RewardTaken; the stored money stays at zero even
    // after the "take" case.
    EXPECT_EQ(Held(T::Money), 0);
}

}  // namespace
}  // namespace Game
