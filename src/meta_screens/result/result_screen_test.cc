#include "meta_screens/result/result_screen.h"

#include <memory>
#include <optional>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "host/framework/loom_game_save_data.h"
#include "hud/announcer.h"
#include "hud/confetti.h"
#include "hud/currency_reward_control.h"
#include "hud/effects/gift_controllers.h"
#include "hud/effects/hud_effects_component_types.h"
#include "hud/hud_widget_component_types.h"
#include "meta_screens/settings/screen_scene_test_support.h"
#include "platform/engine/animator.h"
#include "platform/engine/camera.h"
#include "platform/engine/component_types.h"
#include "platform/engine/mesh_renderer.h"
#include "platform/engine/particle_system.h"
#include "platform/engine/scene_object.h"
#include "platform/runtime/console.h"
#include "platform/runtime/saturating_math.h"
#include "save/current_save.h"
#include "save/save_test_support.h"
#include "ui/screens/ui_screen_layout.h"
#include "ui/widgets/loom_button.h"
#include "ui/widgets/rewarded_video_button_module.h"
#include "ui/widgets/widgets_test_support.h"

namespace Game {
namespace ResultScreenTests {

using ::testing::Contains;
using ::testing::HasSubstr;

// The shipped result screen over a host and a save of the test's own; no HUD, review or
// interstitial, so a close ends with the screen's own fade.
class ResultScreenTest : public Loomwork::UI::Testing::WidgetTest {
protected:
    ResultScreenTest() {
        Testing::SetUpScreenWorld();
        RunHost();
        Engine::ComponentTypes::Register<Engine::Animator>();
        Engine::ComponentTypes::Register<Engine::ParticleSystem>();
        Engine::ComponentTypes::Register<Engine::MeshRenderer>();
        Engine::ComponentTypes::Register<Engine::Camera>();
        Engine::ComponentTypes::Register<Confetti>();
        Engine::ComponentTypes::Register<Announcer>();
        Engine::ComponentTypes::Register<Loomwork::UI::RewardedVideoButtonModule>();
        RegisterHudWidgetComponentTypes();
        RegisterHudEffectsComponentTypes();
        RegisterResultScreenComponentTypes();
        Testing::InstallSettings("{}");
        auto provider = std::make_shared<Testing::RecordingProvider>();
        provider->LoadOrCreate();
        Testing::InstallSaveProvider(provider);
        Testing::AddShippedScreenScene(ResultScreen::SceneName);
    }

    ~ResultScreenTest() override { Loomwork::UI::UIScreenLayout::SetScreenManager(nullptr); }

    Engine::Ref<ResultScreen> Open(ResultScreenInput input) {
        input.AllowToShowRateApp = false;
        input.ShowInterstitial = false;
        ResultScreen::Show(input, [this](const ResultScreenOutput& output) { result = output; });
        StepFrames(3, 0.05f);
        return Loomwork::UI::UIScreenLayout::FindScreen<ResultScreen>();
    }

    static int Money() { return Loomwork::LoomGameSaveData::Instance()->GetCurrency(0); }

    static bool Shows(const Engine::Component* part) {
        return part != nullptr && part->SceneObject()->ActiveSelf();
    }

    // The player's tap: an engine button takes it only while it is interactable.
    static void Tap(Loomwork::UI::LoomButton& button) { button.OnPointerClick({}); }

    std::optional<ResultScreenOutput> result;
};

// With a reward the panel shows its ad and the close button fades in; it takes taps only from
// 3 s on. Its press gives the reward once, however often it is pressed, and the screen closes.
TEST_F(ResultScreenTest, TheCloseButtonWaitsThreeSecondsAndGivesTheRewardOnce) {
    const int before = Money();
    const auto screen = Open({.Reward = 50});
    ASSERT_TRUE(screen);
    EXPECT_TRUE(screen->RewardControl()->IsVisible());
    EXPECT_TRUE(Shows(screen->CloseButton().Get()));
    EXPECT_FALSE(Shows(screen->NextButton().Get()));

    StepFrames(10, 0.25f);  // 2.5 s
    EXPECT_FALSE(screen->CloseButton()->IsInteractable());
    Tap(*screen->CloseButton());
    StepFrames(2, 0.05f);
    EXPECT_EQ(Money(), before);

    StepFrames(4, 0.25f);  // past 3 s
    ASSERT_TRUE(screen->CloseButton()->IsInteractable());
    Tap(*screen->CloseButton());
    Tap(*screen->CloseButton());
    EXPECT_EQ(Money(), before + 50);
    StepFrames(20, 0.1f);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->Reward, 50);
    EXPECT_FALSE(result->IsGiftUnlocked);
    EXPECT_EQ(Money(), before + 50);
}

// A watched panel ad gives the reward times the multiplier (saturating) instead; an ad not
// watched changes nothing.
TEST_F(ResultScreenTest, AWatchedAdMultipliesTheReward) {
    const struct {
        int reward;
        int multiplier;
        int given;
    } cases[] = {{50, 3, 150}, {1'000'000'000, 3, Runtime::SaturateToInt32(3'000'000'000)}};

    for (const auto& each : cases) {
        result.reset();
        const int before = Money();
        const auto screen = Open({.Reward = each.reward, .RewardMultiplier = each.multiplier});
        ASSERT_TRUE(screen);
        auto& ad = *screen->RewardControl()->Button();
        ad.AdImpressionComplete.Raise(ad, false);
        StepFrames(2, 0.05f);
        EXPECT_EQ(Money(), before);
        ad.AdImpressionComplete.Raise(ad, true);
        ad.AdImpressionComplete.Raise(ad, true);
        StepFrames(20, 0.1f);
        ASSERT_TRUE(result) << each.reward;
        EXPECT_EQ(result->Reward, each.given);
        EXPECT_EQ(Money(), Runtime::SafePlus(before, each.given));
    }
}

// No reward: no panel and no ad offer; the next button closes the screen, giving 0.
TEST_F(ResultScreenTest, WithoutARewardTheNextButtonClosesGivingNothing) {
    const int before = Money();
    const auto screen = Open({.Reward = 0});
    ASSERT_TRUE(screen);
    StepFrames(4, 0.25f);
    EXPECT_FALSE(screen->RewardControl()->IsVisible());
    EXPECT_FALSE(Shows(screen->CloseButton().Get()));
    ASSERT_TRUE(Shows(screen->NextButton().Get()));
    Tap(*screen->NextButton());
    StepFrames(20, 0.1f);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->Reward, 0);
    EXPECT_EQ(Money(), before);
}

// A gift meter filled to exactly 1 offers the gift for an ad instead of the reward panel; a
// close then declines it, and the panel follows.
TEST_F(ResultScreenTest, AFullGiftMeterOffersTheGiftAndACloseDeclinesIt) {
    const ResultScreenInput gift{.Reward = 50,
                                 .ShowGiftProgress = true,
                                 .GiftViewType = GiftViewType::GiftBox,
                                 .GiftProgress = 0.25f,
                                 .GiftProgressDiff = 0.75f,
                                 .GiftForRewardedVideo = true};
    const auto screen = Open(gift);
    ASSERT_TRUE(screen);
    StepFrames(8, 0.25f);  // the fill ends after 1.5 s and its callback 0.3 s later
    EXPECT_FLOAT_EQ(screen->GiftController()->Progress(), 1);
    EXPECT_TRUE(screen->IsGiftOfferShown());
    EXPECT_FALSE(screen->RewardControl()->IsVisible());
    StepFrames(13, 0.25f);  // the close button fades in 3 s after the offer
    ASSERT_TRUE(screen->CloseButton()->IsInteractable());
    Tap(*screen->CloseButton());
    StepFrames(2, 0.05f);
    EXPECT_FALSE(screen->IsGiftOfferShown());
    EXPECT_TRUE(screen->RewardControl()->IsVisible());
    EXPECT_FALSE(screen->Output().IsGiftUnlocked);
}

TEST_F(ResultScreenTest, AFullFreeGiftOpensByItselfBeforeThePanel) {
    const auto freeScreen = Open({.Reward = 50,
                                  .ShowGiftProgress = true,
                                  .GiftViewType = GiftViewType::GiftItem,
                                  .GiftProgress = 0.25f,
                                  .GiftProgressDiff = 0.75f,
                                  .GiftForRewardedVideo = false});
    ASSERT_TRUE(freeScreen);
    StepFrames(40, 0.25f);
    EXPECT_TRUE(freeScreen->Output().IsGiftUnlocked);
    EXPECT_FALSE(freeScreen->IsGiftOfferShown());
    EXPECT_TRUE(freeScreen->RewardControl()->IsVisible());
}

// A gift view the screen does not know fails the opening with its number, and gives nothing.
TEST_F(ResultScreenTest, AnUnknownGiftViewFailsTheOpening) {
    const int before = Money();
    ResultScreenInput input{.Reward = 50};
    input.GiftViewType = static_cast<GiftViewType>(7);
    Runtime::ConsoleCapture console;
    Open(input);
    StepFrames(20, 0.25f);
    EXPECT_THAT(console.Messages(), Contains(HasSubstr("Gift type '7' is not implemented.")));
    EXPECT_EQ(Money(), before);
}

}  // namespace ResultScreenTests
}  // namespace Game
