/*
 * Tests the offer from creation to its end without a real ad: EndAd raises the module's result
 * event directly, and the recording services collect the reported placements. The fixture
 * registers a template for the Timer kind alone, which is what lets another kind stand for a
 * missing template.
 */
#include "hud/game/timer_button.h"

#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "hud/game/hud_game_component_types.h"
#include "hud/hud_services.h"
#include "hud/hud_test_support.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_test_support.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/ui_component_types.h"
#include "platform/runtime/console.h"

namespace Game {
namespace {

// A factory with a template of the Timer kind: its canvas group and its rewarded-video button.
class TimerButtonTest : public ::testing::Test, public Engine::Testing::SceneTest {
protected:
    TimerButtonTest() {
        Engine::Tweens::Install();
        Engine::UI::RegisterComponentTypes();
        RegisterHudGameComponentTypes();
        // Set before a button exists, because TimerButton::Initialize reports the offer through
        // the current services. The member is already built, as members are initialized before the
        // constructor's body runs.
        HudServices::SetCurrent(_analytics);
        auto templates = Engine::SceneObject::Create("Templates");
        // The inactive parent keeps the template itself from running as a live button.
        templates->SetActive(false);
        auto object = Engine::SceneObject::Create("TimerButton", templates->Transform());
        object->AddComponent<Loomwork::UI::LoomButton>();
        auto button = object->AddComponent<TimerButton>();
        button->SetType(TimerIconType::Timer);
        button->SetParts(object->AddComponent<Engine::UI::CanvasGroup>(), {}, {});
        button->SetButton(object->AddComponent<Loomwork::UI::RewardedVideoButtonModule>());
        Engine::SceneObject::Create("TimerButtons")
            ->AddComponent<TimerButtonFactory>()
            ->SetTemplates({button});
    }

    // The current services are shared state, so they are cleared to keep this test's recorder from
    // receiving reports of later ones.
    ~TimerButtonTest() override { HudServices::SetCurrent(nullptr); }

    // The ad button's result, as the framework's module raises it when the ads service ends.
    static void EndAd(TimerButton& button, bool watched) {
        Loomwork::UI::RewardedVideoButtonModule& ad = *button.RewardedButton();
        ad.AdImpressionCompleted.Raise(ad, watched ? Loomwork::AdsImpressionResult(true)
                                                   : Loomwork::AdsImpressionResult(
                                                       Loomwork::AdsImpressionResultCode::Aborted));
    }

    std::shared_ptr<Testing::RecordingHudServices> _analytics =
        std::make_shared<Testing::RecordingHudServices>();
};

TEST_F(TimerButtonTest, AWatchedAdRunsTheCallbackAndHidesASkippedOneKeepsTheOffer) {
    int granted = 0;
    auto button = TimerButton::Create(
        TimerIconType::Timer, {}, 120, [&granted] { ++granted; }, "ad_rewarded_timer_offer");
    ASSERT_TRUE(button);
    // These 0.3 s barely touch the countdown, which is why the check below allows one second
    // around 120.
    StepFrames(3, 0.1f);
    EXPECT_EQ(button->RewardedButton()->AdsPlacement(), "ad_rewarded_timer_offer");
    EXPECT_THAT(_analytics->offers, ::testing::ElementsAre("ad_rewarded_timer_offer"));
    // The aborted ad comes first, so the watched one afterwards also proves that the callback
    // survived it.
    EndAd(*button, false);
    EXPECT_EQ(granted, 0);
    EXPECT_TRUE(button->IsShown());
    EXPECT_NEAR(button->CurrentTime(), 120, 1);
    EndAd(*button, true);
    EXPECT_EQ(granted, 1);
    // Hidden at once by its state, while the object itself goes inactive only after the frames
    // below have run the hide to its end.
    EXPECT_FALSE(button->IsShown());
    StepFrames(6, 0.1f);
    EXPECT_FALSE(button->SceneObject()->ActiveSelf());  // back in the pool
}

TEST_F(TimerButtonTest, AKindWithoutATemplateGivesNoButtonAndABlankPlacementIsNotReported) {
    // Captures from here on, so it must stand before the two calls whose messages are checked.
    Runtime::ConsoleCapture console;
    EXPECT_FALSE(TimerButton::Create(TimerIconType::Pet, {}, 30, {}, "ad_rewarded_pet"));
    EXPECT_TRUE(TimerButton::Create(TimerIconType::Timer, {}, 30, {}, " "));
    // Covers both calls: the Pet request returns before Initialize and so reports nothing, and the
    // single space, though it still gives a button, is not recorded as an offer.
    EXPECT_TRUE(_analytics->offers.empty());
    EXPECT_THAT(console.Messages(), ::testing::Contains(::testing::HasSubstr("Pet")));
    EXPECT_THAT(console.Messages(), ::testing::Contains("AdsPlacement is null or empty."));
}

}  // namespace
}  // namespace Game
