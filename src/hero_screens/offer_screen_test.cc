/*
 * Opens the offer screen in a scene built by code and checks its title, the model shown, the ad
 * and ticket placements, the back button and the answer it gives. The fixture registers Build as
 * the scene's builder; a test calls Offer, which shows the screen, steps some frames and finds it
 * among the open screens. Build leaves the views and models in the fixture and the result callback
 * leaves the answer there, so the tests read both after stepping frames.
 */
#include "hero_screens/offer_screen.h"

#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "buildings/buildings_test_support.h"
#include "hero_screens/hero_screens_component_types.h"
#include "hud/ticket_rewarded_video_test_support.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/time.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/ui_component_types.h"
#include "platform/engine/ui/ui_text.h"
#include "ui/screens/back_button_handler.h"
#include "ui/screens/built_in_screen_manager.h"
#include "ui/screens/screen_scene_test_support.h"
#include "ui/screens/ui_screen_layout.h"

namespace Game {
namespace {

using Loomwork::UI::UIScreenLayout;

class OfferScreenTest : public Testing::BuildingsTest {
protected:
    OfferScreenTest() {
        Start("{}");
        Engine::Tweens::Install();
        Engine::UI::RegisterComponentTypes();
        RegisterHeroScreensComponentTypes();
        // The manager is static state of UIScreenLayout, so it is set before a test opens or looks
        // for a screen.
        UIScreenLayout::SetScreenManager(std::make_shared<Loomwork::UI::BuiltInScreenManager>());
        // The builder captures the fixture, so it may run only while this fixture lives.
        Engine::SceneManager::AddSceneToApplication("OfferScreen",
                                                    [this](Engine::Scene scene) { Build(scene); });
    }

    // The time scale is global and one test sets it to 0; left so, later tests in the same process
    // would run on stopped time.
    ~OfferScreenTest() override { Engine::Time::SetTimeScale(1); }

    static Engine::Ref<Loomwork::Localization::LocalizedTextModule>
    Title(const char* name, Engine::Transform& under) {
        auto object = Element(name, under);
        object->AddComponent<Engine::UI::UIText>();
        return object->AddComponent<Loomwork::Localization::LocalizedTextModule>();
    }

    // The window with an axe and a pickaxe container below its rotator.
    void Build(Engine::Scene scene) {
        auto root = Loomwork::UI::NewScreenRoot("OfferScreen", scene);
        Engine::Transform& under = root->Transform();
        // The scene is built anew for an offer, so references to the parts of an earlier one are
        // dropped first.
        views = {};
        views.shade = Element("Shade", under)->AddComponent<Engine::UI::Image>();
        views.canvasGroup = Element("Window", under)->AddComponent<Engine::UI::CanvasGroup>();
        views.title = Title("Title", under);
        views.timeText = Title("Time", under);
        views.closeButton = Element("CloseButton", under)->AddComponent<Engine::UI::Button>();
        auto buttons = Element("Buttons", under);
        views.ticketRewardedVideoButtonModule =
            buttons->AddComponent<TicketRewardedVideoButtonModule>();
        Testing::AddTicketAndAdButtons(*views.ticketRewardedVideoButtonModule);
        views.rotator = Element("Rotator", under);
        // The order here fixes the indices in models: 0 is the axe, 1 the pickaxe.
        for (const UpgradeType type : {UpgradeType::Axe, UpgradeType::XmasPickaxe}) {
            auto container = Element("Container", views.rotator->Transform());
            auto model = Element("Model", container->Transform());
            container->AddComponent<OfferScreenContainer>()->SetParts(type, model);
            models.push_back(model);
        }
        auto screen = root->AddComponent<OfferScreen>();
        screen->SetParts(Loomwork::UI::QuietScreenParts());
        screen->SetViews(views);
        // Activated last, when the screen already has its parts and views.
        root->SetActive(true);
    }

    // Opens the offer of `type` and, unless told otherwise, lets it pop in.
    Engine::Ref<OfferScreen> Offer(UpgradeType type, bool popIn = true) {
        // Build appends to models, so without this models[0] and models[1] would still belong to
        // an earlier scene.
        models.clear();
        OfferScreen::Show(OfferScreen::Parameters{.Type = type, .Time = 5},
                          [this](const OfferScreen::Result& result) {
                              taken = result.OfferTaken;
                              ++answers;
                          });
        // Four frames of 0.2 s give the window 0.8 s to pop in; a single frame of 0.01 s leaves it
        // still on its way.
        StepFrames(popIn ? 4 : 1, popIn ? 0.2f : 0.01f);
        return UIScreenLayout::FindScreen<OfferScreen>();
    }

    // Closes nothing itself: it gives a close that has already begun 0.8 s to finish, then returns
    // the latest answer. An empty optional equals neither true nor false, so a first answer that
    // never comes fails the check.
    std::optional<bool> CloseAndAnswer() {
        StepFrames(4, 0.2f);
        return taken;
    }

    OfferScreen::Views views;
    std::vector<Engine::Ref<Engine::SceneObject>> models;
    std::optional<bool> taken;
    // Counts the callback's calls, which taken cannot show because it holds just the latest
    // answer.
    int answers = 0;
};

TEST_F(OfferScreenTest, ThePickaxesShowTheirNameAndModelAnyOtherTypeTheAxesName) {
    struct Case {
        UpgradeType type;
        const char* title;
        std::vector<bool> shown;
    };

    // The flags in shown follow the order of models, axe first. None matches no container, so both
    // stay hidden while the title still falls back to the axe's.
    const std::vector<Case> cases = {
        {UpgradeType::XmasPickaxe, "golden_pickaxe_name_key", {false, true}},
        {UpgradeType::Axe, "golden_axe_name_key", {true, false}},
        {UpgradeType::None, "golden_axe_name_key", {false, false}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(static_cast<int>(each.type));
        Engine::Ref<OfferScreen> screen = Offer(each.type);
        ASSERT_TRUE(screen);
        EXPECT_EQ(views.title->Key(), each.title);
        // The container is what gets switched, so the check goes to the model's parent and not to
        // the model.
        EXPECT_EQ(models[0]->Transform().Parent()->SceneObject()->ActiveSelf(), each.shown[0]);
        EXPECT_EQ(models[1]->Transform().Parent()->SceneObject()->ActiveSelf(), each.shown[1]);
        EXPECT_EQ(static_cast<bool>(screen->SpinTarget()), each.type != UpgradeType::None);
        EXPECT_EQ(views.ticketRewardedVideoButtonModule->AdsPlacement(), "ad_rewarded_get_offer");
        EXPECT_EQ(views.ticketRewardedVideoButtonModule->TicketPlacement(), "GetGoldOffer");
        screen->Close();
        EXPECT_EQ(CloseAndAnswer(), false);
    }
}

TEST_F(OfferScreenTest, AWatchedAdTakesTheOfferAnUnwatchedOneLeavesItOpen) {
    Engine::Ref<OfferScreen> screen = Offer(UpgradeType::Pickaxe);
    ASSERT_TRUE(screen);
    Testing::EndAd(*views.ticketRewardedVideoButtonModule, false);
    // Long enough for a close to complete, so finding the screen afterwards means that none was
    // begun.
    StepFrames(4, 0.2f);
    EXPECT_TRUE(UIScreenLayout::FindScreen<OfferScreen>());
    EXPECT_EQ(answers, 0);
    Testing::EndAd(*views.ticketRewardedVideoButtonModule, true);
    // No Close call is needed here: the watched ad closes the screen by itself.
    EXPECT_EQ(CloseAndAnswer(), true);
    EXPECT_EQ(answers, 1);

    // The close button answers not taken.
    screen = Offer(UpgradeType::Pickaxe);
    ASSERT_TRUE(screen);
    views.closeButton->OnClick.Raise();
    EXPECT_EQ(CloseAndAnswer(), false);
}

TEST_F(OfferScreenTest, TheBackButtonWaitsForTheWindowAndTheModelTurnsOnRealTime) {
    // After only 0.01 s the window is still popping in, so the first back press is suppressed
    // instead of closing it.
    Engine::Ref<OfferScreen> screen = Offer(UpgradeType::XmasPickaxe, false);
    ASSERT_TRUE(screen);
    Loomwork::BackButtonPressedEventArgs early;
    screen->OnBackButtonPressed(early);
    EXPECT_EQ(early.Result(), Loomwork::BackButtonPressedEventResult::Suppress);

    // Scaled time stands still from here on. The model must turn all the same, and the pop-in and
    // the closing must also finish, or the second back press would get no answer.
    Engine::Time::SetTimeScale(0);
    const Engine::Quaternion before = screen->SpinTarget()->Transform().LocalRotation();
    StepFrames(4, 0.25f);
    const float turned =
        Engine::Quaternion::Angle(before, screen->SpinTarget()->Transform().LocalRotation());
    // Four frames of 0.25 s make one second, in which the model turns 45 degrees.
    EXPECT_NEAR(turned, 45, 0.5f);
    ASSERT_TRUE(UIScreenLayout::FindScreen<OfferScreen>());

    Loomwork::BackButtonPressedEventArgs back;
    screen->OnBackButtonPressed(back);
    EXPECT_EQ(CloseAndAnswer(), false);
    EXPECT_FALSE(UIScreenLayout::FindScreen<OfferScreen>());
}

}  // namespace
}  // namespace Game
