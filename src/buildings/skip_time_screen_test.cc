/*
 * Plays the skip-time screens through their own buttons and checks what is left: holdings, seconds
 * on the timer, trace lines and the results reported on closing. A test calls StartScreens first,
 * then sets up the save and holdings, starts the timer and opens the screen. Stepping frames plays
 * animations but does not move the game clock, so a test that needs time to pass changes
 * services->now itself. Most tests mark the tutorial completed beforehand, since its three granted
 * items would otherwise change the counts.
 */
#include "buildings/skip_time_screen.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "buildings/skip_time_parameters.h"
#include "buildings/skip_time_quick_screen.h"
#include "buildings/skip_time_test_support.h"
#include "buildings/skip_time_widgets.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/rect_transform.h"
#include "save/current_save.h"
#include "save/experience_area.h"
#include "save/save_test_support.h"
#include "save/time_container.h"
#include "settings/game_settings.h"
#include "settings/skip_time_settings.h"
#include "ui/widgets/timer_formatter.h"

namespace Game {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using T = ResourceType;

// Holds one timer and the request that the latest OpenScreen made for it, on top of the save,
// clock, views and trace that the tests use from the base.
class SkipTimeScreenTest : public Testing::SkipScreensTest {
protected:
    // A running timer of `interval` seconds with `left` seconds left, on the game clock.
    void StartTimer(double left, float interval = 4 * 3600) {
        // Places the start so that start plus interval is now plus `left`. With 7500 seconds left
        // of 14400, the timer started 6900 seconds ago.
        timer = TimeContainer(interval, services->now.AddSeconds(left - interval));
    }

    // Opens the skip-time screen on the timer and lets its opening play.
    Engine::Ref<SkipTimeScreen> OpenScreen() {
        // Each opening makes a new request but appends to the same `closed`, so the results of
        // several openings in one test add up in order.
        request = std::make_shared<TimeContainerSkipTimeParameters>(
            timer, "mine", [this](bool full) { closed.push_back(full); });
        SkipTimeScreen::Show(request);
        StepFrames(3);
        // Empty if the screen did not open, which is why callers assert the result before using
        // it.
        return Open<SkipTimeScreen>();
    }

    // Needs an earlier OpenScreen, as the request is null until then. The value goes below zero
    // when items skip more than was left.
    double SecondsLeft() const { return request->GetTimeLeft().TotalSeconds(); }

    // Raises the event directly, without pointer input, so handlers run even while a panel is
    // closing. The quick-skip test depends on that.
    static void Press(const Engine::Ref<Engine::UI::Button>& button) { button->OnClick.Raise(); }

    TimeContainer timer;
    std::shared_ptr<TimeContainerSkipTimeParameters> request;
    // One entry per closing request: true when the timer had ended, false when the player just
    // left.
    std::vector<bool> closed;
};

TEST_F(SkipTimeScreenTest, TheCurrentItemAndTheSliderFollowTheTimeLeft) {
    // `start` is the amount chosen on opening and `max` the slider's upper end.
    struct Case {
        double minutesLeft;
        std::map<T, int> held;
        T current;
        int start;
        int max;
    };

    // The start is the time left divided by the item's minutes, rounded down but at least 1; the
    // maximum rounds up. 100 minutes at 60 each give 1 and 2 although nine are held, and 3 minutes
    // at 5 each give 1 and 1.
    const std::vector<Case> cases{
        {125, {{T::SkipTimeTier2, 3}}, T::SkipTimeTier2, 2, 3},  // floor of 2.08, up to 3
        {30, {{T::SkipTimeTier2, 1}}, T::SkipTimeTier2, 1, 1},   // clamped up from 0
        {100,
         {{T::SkipTimeTier0, 9},
          {T::SkipTimeTier1, 9},
          {T::SkipTimeTier2, 9},
          {T::SkipTimeTier3, 9}},
         T::SkipTimeTier2,
         1,
         2},  // the last worth below the time left
        {3,
         {{T::SkipTimeTier0, 9},
          {T::SkipTimeTier1, 9},
          {T::SkipTimeTier2, 9},
          {T::SkipTimeTier3, 9}},
         T::SkipTimeTier0,
         1,
         1},  // none below: the first held
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.minutesLeft);
        // Starting again for each case gives a fresh save, so nothing held in one case carries
        // over to the next.
        StartScreens();
        SaveArea<ExperienceArea>(save)->SetSkipTimeTutorialCompleted();
        for (const auto& [type, count] : c.held) {
            Give(type, count);
        }
        StartTimer(c.minutesLeft * 60);
        auto screen = OpenScreen();
        ASSERT_TRUE(screen);
        ASSERT_TRUE(screen->CurrentSelector());
        EXPECT_EQ(screen->CurrentSelector()->ResourceType(), c.current);
        EXPECT_EQ(screen->SelectedResourceCount(), c.start);
        EXPECT_EQ(screen->SliderMaximum(), c.max);
        EXPECT_EQ(views.resourceSlider->Value(), c.start);
        // 99 lies above each case's maximum, so the setter has to clamp it.
        screen->SetSelectedResourceCount(99);
        EXPECT_EQ(screen->SelectedResourceCount(), c.max);
    }
}

TEST_F(SkipTimeScreenTest, ApplyingSkipsGivesChangeForTheSurplusAndClosesAsAFullSkip) {
    StartScreens();
    Give(T::SkipTimeTier2, 3);
    // The tutorial is deliberately not marked completed here: opening grants its three small
    // items, and applying must complete it.
    StartTimer(125 * 60);
    auto screen = OpenScreen();
    ASSERT_TRUE(screen);
    EXPECT_THAT(*trace, Contains("skip_time_screen 125 mine"));
    EXPECT_TRUE(SaveArea<ExperienceArea>(save)->IsSkipTimeScreenShown());
    screen->SetSelectedResourceCount(3);
    // The text shows the full worth of the chosen items, 3 times 60 minutes, and is not cut to the
    // 125 minutes left.
    EXPECT_EQ(views.timeToSkip->Text(), "03:00:00");

    Press(views.applyButton);
    // 180 minutes for 125: the 55 surplus come back as three 15s and two 5s.
    EXPECT_EQ(Held(T::SkipTimeTier2), 0);
    EXPECT_EQ(Held(T::SkipTimeTier1), 3);
    EXPECT_EQ(Held(T::SkipTimeTier0), 2 + 3);  // and the tutorial's three
    // The surplus is returned as items but stays on the timer: 125 minus 180 minutes is 55 minutes
    // past the end.
    EXPECT_EQ(SecondsLeft(), -55 * 60);
    EXPECT_TRUE(SaveArea<ExperienceArea>(save)->IsSkipTimeTutorialCompleted());
    EXPECT_THAT(*trace, Contains("skip_time_use SkipTimeTier2 3 default -55 mine"));
    StepFrames(3);
    EXPECT_THAT(closed, ElementsAre(true));
    EXPECT_FALSE(Open<SkipTimeScreen>());
}

TEST_F(SkipTimeScreenTest, ApplyingLessThanTheTimeLeftKeepsTheScreenOpen) {
    StartScreens();
    SaveArea<ExperienceArea>(save)->SetSkipTimeTutorialCompleted();
    Give(T::SkipTimeTier1, 2);
    StartTimer(60 * 60);
    auto screen = OpenScreen();
    ASSERT_TRUE(screen);
    screen->SetSelectedResourceCount(1);
    Press(views.applyButton);
    EXPECT_EQ(SecondsLeft(), 45 * 60);
    EXPECT_EQ(Held(T::SkipTimeTier1), 1);
    StepFrames(5);  // the time animation ends
    EXPECT_TRUE(Open<SkipTimeScreen>());
    // The formatter requires this argument; its value is not checked. The expected text comes from
    // the same formatter, so the test is about the 45 minutes and not about the format.
    float period = 0;
    EXPECT_EQ(views.progressBarTimer->Text(), Loomwork::Timer::TimerFormatter::ToTimerFullFormat(
                                                  Runtime::TimeSpan::FromMinutes(45), period));
    EXPECT_TRUE(closed.empty());
}

// A timer of thousands of years holds more minutes than an int: an item skips its own minutes
// and gives no change.
TEST_F(SkipTimeScreenTest, ATimerCenturiesAheadSkipsTheItemsMinutes) {
    StartScreens();
    SaveArea<ExperienceArea>(save)->SetSkipTimeTutorialCompleted();
    Give(T::SkipTimeTier1, 2);
    // 157,680,000,000 seconds are 2,628,000,000 minutes, above the 2,147,483,647 that a 32-bit int
    // can hold.
    const float interval = 5000.0F * 365 * 24 * 3600;
    // Worked out in double because neighbouring floats of this size are 16384 seconds apart, so an
    // hour subtracted in float would be rounded away.
    const double left = static_cast<double>(interval) - 3600;
    StartTimer(left, interval);
    auto screen = OpenScreen();
    ASSERT_TRUE(screen);
    screen->SetSelectedResourceCount(1);
    Press(views.applyButton);
    EXPECT_EQ(SecondsLeft(), left - 15 * 60);
    EXPECT_EQ(Held(T::SkipTimeTier1), 1);
    EXPECT_EQ(Held(T::SkipTimeTier0), 0);
}

TEST_F(SkipTimeScreenTest, AQuickSkipIsSpentOnlyWhenConfirmed) {
    StartScreens();
    SaveArea<ExperienceArea>(save)->SetSkipTimeTutorialCompleted();
    Give(T::SkipTimeTier2, 2);
    Give(T::SkipTimeTier1, 1);
    // The 20 seconds make the time left not a whole number of minutes. One 60 and one 15 cover it
    // with less surplus than two 60s.
    StartTimer(70 * 60 + 20);
    auto screen = OpenScreen();
    ASSERT_TRUE(screen);
    EXPECT_TRUE(views.quickButton->SceneObject()->ActiveSelf());
    EXPECT_EQ(
        views.canvasGroup->SceneObject()->GetComponent<Engine::UI::RectTransform>()->SizeDelta().y,
        520);

    Press(views.quickButton);
    StepFrames(3);
    auto quick = Open<SkipTimeQuickScreen>();
    ASSERT_TRUE(quick);
    // One indicator per item to spend: a 60-minute and a 15-minute one.
    const Engine::Transform& items =
        SkipTimeScreenResourceIndicatorFactory::Instance()->Transform();
    ASSERT_EQ(items.ChildCount(), 2);
    EXPECT_EQ(
        items.GetChild(0).SceneObject()->GetComponent<SkipTimeScreenResourceIndicator>()->Count(),
        1);
    // Leaving the confirmation must cost nothing and keep the skip-time screen open beneath it,
    // ready for a second try.
    Press(quickViews.closeButton);
    Press(quickViews.skipButton);  // while closing: changes nothing
    StepFrames(3);
    EXPECT_FALSE(Open<SkipTimeQuickScreen>());
    EXPECT_EQ(Held(T::SkipTimeTier2), 2);
    ASSERT_TRUE(Open<SkipTimeScreen>());

    Press(views.quickButton);
    StepFrames(3);
    ASSERT_TRUE(Open<SkipTimeQuickScreen>());
    Press(quickViews.skipButton);
    StepFrames(2);
    EXPECT_EQ(Held(T::SkipTimeTier2), 1);
    EXPECT_EQ(Held(T::SkipTimeTier1), 0);
    // 4220 seconds were left and 75 minutes are 4500, so the timer ends up 280 seconds past its
    // end.
    EXPECT_EQ(SecondsLeft(), -(4 * 60 + 40));
    // The 70 is the whole minutes left before the skip, while the line for applied items in the
    // earlier test carries the minutes left afterwards.
    EXPECT_THAT(*trace, Contains("skip_time_use SkipTimeTier2 1 quick 70 mine"));
    EXPECT_THAT(closed, ElementsAre(true));
    StepFrames(2);
    EXPECT_FALSE(Open<SkipTimeScreen>());
}

TEST_F(SkipTimeScreenTest, TheQuickSkipScreenClosesOnlyAtTheEndOfItsTimer) {
    StartScreens();
    StartTimer(600, 600);  // just started: progress 0
    // This local request hides the fixture's, which stays null here, so SecondsLeft cannot be used
    // in this test. It has no callback because the screen's own result is what is observed.
    auto request = std::make_shared<TimeContainerSkipTimeParameters>(timer, "mine", nullptr);
    std::vector<bool> results;
    SkipTimeQuickScreen::Show(SkipTimeQuickScreen::Parameters{request, {{T::SkipTimeTier1, 1}}},
                              [&](const bool& result) { results.push_back(result); });
    StepFrames(3);
    ASSERT_TRUE(Open<SkipTimeQuickScreen>());
    EXPECT_EQ(quickViews.progressBar->FillAmount(), 0);

    // Moves the clock exactly to the end: zero seconds left already counts as ended. The result is
    // false because the screen closed without a confirmed skip.
    services->now = services->now.AddSeconds(600);
    StepFrames(3);
    EXPECT_THAT(results, ElementsAre(false));
    EXPECT_FALSE(Open<SkipTimeQuickScreen>());
}

TEST_F(SkipTimeScreenTest, CompletingPaysThePriceOrStartsTheNotEnoughFlow) {
    StartScreens();
    SaveArea<ExperienceArea>(save)->SetSkipTimeTutorialCompleted();
    StartTimer(30 * 60);
    // Taken from the settings instead of written out, so the test holds when the price changes.
    const int price =
        GameSettings::Get().GetSkipTimeSettings().GetSkipTimePrice().CalculatePrice(30 * 60);
    // One short of the price, so the flow must report exactly 1 missing and leave the gold alone.
    Give(T::Gold, price - 1);
    auto screen = OpenScreen();
    ASSERT_TRUE(screen);
    EXPECT_EQ(views.completeButton->Amount(), price);
    Press(views.completeButton->SceneObject()->GetComponent<Engine::UI::Button>());
    EXPECT_THAT(*trace, Contains("not enough Gold 1 mine"));
    EXPECT_EQ(Held(T::Gold), price - 1);

    Give(T::Gold, 1);
    Press(views.completeButton->SceneObject()->GetComponent<Engine::UI::Button>());
    EXPECT_EQ(Held(T::Gold), 0);
    EXPECT_EQ(SecondsLeft(), 0);
    EXPECT_THAT(*trace, Contains("skip_time_use Gold " + std::to_string(price) + " all 0 mine"));
    // No frame is stepped before this check: completing starts the closing, and with it the
    // request's callback, within the press itself.
    EXPECT_THAT(closed, ElementsAre(true));
}

TEST_F(SkipTimeScreenTest, InTheLastSecondCompletingIsFree) {
    StartScreens();
    SaveArea<ExperienceArea>(save)->SetSkipTimeTutorialCompleted();
    Give(T::Gold, 50);
    // Less than one whole second is left, so no price is shown. The 50 gold is there to prove that
    // nothing is charged.
    StartTimer(0.5);
    auto screen = OpenScreen();
    ASSERT_TRUE(screen);
    EXPECT_FALSE(views.completeButton->HasPrice());
    Press(views.completeButton->SceneObject()->GetComponent<Engine::UI::Button>());
    EXPECT_EQ(Held(T::Gold), 50);
    EXPECT_EQ(SecondsLeft(), 0);
    EXPECT_THAT(closed, ElementsAre(true));
}

TEST_F(SkipTimeScreenTest, TheTutorialGrantsItsItemsOncePerSaveAndPointsAtApply) {
    StartScreens();
    StartTimer(30 * 60);
    OpenScreen();
    StepFrame();
    EXPECT_EQ(Held(T::SkipTimeTier0), 3);
    EXPECT_TRUE(SaveArea<ExperienceArea>(save)->IsSkipTimeTutorialStarted());
    // The hint is traced by the object's name, so renaming the apply button's object in the scene
    // builder breaks this.
    EXPECT_THAT(*trace, Contains("tutorial hint SkipTimeApply"));
    // Leaving without a skip does not complete the tutorial, so the next opening points at the
    // button again but grants nothing more.
    Press(views.closeButton);
    StepFrames(3);
    EXPECT_THAT(closed, ElementsAre(false));

    // Without this, the hint traced by the first opening would satisfy the check after the second.
    trace->clear();
    OpenScreen();
    StepFrame();
    EXPECT_EQ(Held(T::SkipTimeTier0), 3);
    EXPECT_THAT(*trace, Contains("tutorial hint SkipTimeApply"));
    // Below the tutorial's minutes nothing is granted.
    StartScreens();
    // The restart gave a new save with no items, so the zero below shows that 10 minutes is too
    // short for the grant, unlike the 30 above.
    StartTimer(10 * 60);
    OpenScreen();
    StepFrame();
    EXPECT_EQ(Held(T::SkipTimeTier0), 0);
    EXPECT_FALSE(SaveArea<ExperienceArea>(save)->IsSkipTimeTutorialStarted());
}

TEST_F(SkipTimeScreenTest, AnItemNotHeldOpensTheStoreAndCountsFollowTheStorage) {
    StartScreens();
    SaveArea<ExperienceArea>(save)->SetSkipTimeTutorialCompleted();
    StartTimer(125 * 60);
    auto screen = OpenScreen();
    ASSERT_TRUE(screen);
    EXPECT_FALSE(screen->CurrentSelector());
    EXPECT_EQ(screen->SliderMaximum(), 0);
    EXPECT_FALSE(views.applyButton->SceneObject()->ActiveSelf());
    const auto& selectors = screen->Selectors();
    // Asserted because the test indexes the list; position 2 is the 60-minute item.
    ASSERT_EQ(selectors.size(), 4u);
    selectors[2]->Selected.Raise(*selectors[2]);
    EXPECT_THAT(*trace, Contains("store skip_time mine"));

    // The screen hears of the new items through the storage's updates, so the checks below pass
    // without a frame in between.
    Give(T::SkipTimeTier2, 3);
    ASSERT_TRUE(screen->CurrentSelector());
    EXPECT_EQ(screen->CurrentSelector()->ResourceType(), T::SkipTimeTier2);
    EXPECT_EQ(screen->AvailableMinutesToSkip(), 180);
    EXPECT_EQ(selectors[2]->CountText()->Text(), "3");
    // The quick button is looked at again only when the whole seconds left change.
    StepFrame();
    EXPECT_FALSE(views.quickButton->SceneObject()->ActiveSelf());
    // One second takes the time left from 125:00 to 124:59, which is enough for the next frame to
    // show the button.
    services->now = services->now.AddSeconds(1);
    StepFrame();
    EXPECT_TRUE(views.quickButton->SceneObject()->ActiveSelf());
}

}  // namespace
}  // namespace Game
