/*
 * Opens the chest offer in a scene built by hand and checks its texts, its answer and its back
 * button. The fixture registers a builder for the scene, and Offer shows the popup, steps the
 * clock and records each answer. Ad results are fed in through the button module, so a test
 * decides when a video counts as watched. The built views stay in the fixture, where the tests
 * read the shown texts.
 */
#include "hero_screens/chest_offer_screen.h"

#include <climits>
#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "buildings/buildings_test_support.h"
#include "hero_screens/hero_screens_component_types.h"
#include "hud/ticket_rewarded_video_test_support.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/ui_component_types.h"
#include "settings/game_settings_fwd.h"
#include "ui/screens/back_button_handler.h"
#include "ui/screens/built_in_screen_manager.h"
#include "ui/screens/screen_scene_test_support.h"
#include "ui/screens/ui_screen_layout.h"

namespace Game {
namespace {

using Loomwork::UI::UIScreenLayout;

class ChestOfferScreenTest : public Testing::BuildingsTest {
protected:
    ChestOfferScreenTest() {
        // Empty settings are enough, because each test hands its chest to the popup directly.
        Start("{}");
        Engine::Tweens::Install();
        Engine::UI::RegisterComponentTypes();
        RegisterHeroScreensComponentTypes();
        UIScreenLayout::SetScreenManager(std::make_shared<Loomwork::UI::BuiltInScreenManager>());
        Engine::SceneManager::AddSceneToApplication("ChestOfferScreen",
                                                    [this](Engine::Scene scene) { Build(scene); });
    }

    // Runs for each opened popup and builds a new set of views, so the fixture's references point
    // at the latest one.
    void Build(Engine::Scene scene) {
        auto root = Loomwork::UI::NewScreenRoot("ChestOfferScreen", scene);
        Engine::Transform& under = root->Transform();
        views = {};
        views.shade = Element("Shade", under)->AddComponent<Engine::UI::Image>();
        views.canvasGroup = Element("Panel", under)->AddComponent<Engine::UI::CanvasGroup>();
        auto text = [&under](const char* name) {
            return Element(name, under)->AddComponent<Engine::UI::UIText>();
        };
        views.valueText = text("Value");
        views.valueFactoredText = text("Factored");
        views.factorText = text("Factor");
        views.valueFactoredTextTicket = text("FactoredTicket");
        views.factorTextTicket = text("FactorTicket");
        views.resourceIcons = {Element("Icon", under)->AddComponent<Engine::UI::Image>()};
        views.closeButton = Element("CloseButton", under)->AddComponent<Engine::UI::Button>();
        auto buttons = Element("Buttons", under);
        views.ticketRewardedVideoButtonModule =
            buttons->AddComponent<TicketRewardedVideoButtonModule>();
        Testing::AddTicketAndAdButtons(*views.ticketRewardedVideoButtonModule);
        auto screen = root->AddComponent<ChestOfferScreen>();
        screen->SetParts(Loomwork::UI::QuietScreenParts());
        screen->SetViews(views);
        // Activated last, once the views are in place, because Awake reads the button module and
        // the close button.
        root->SetActive(true);
    }

    // Opens the offer of `chest` and, unless told otherwise, lets it pop in.
    Engine::Ref<ChestOfferScreen> Offer(const SettingsRecords::ChestResourceSet& chest,
                                        bool popIn = true) {
        // The callback only records, so after closing a test can check both what was answered and
        // how often.
        ChestOfferScreen::Show(ChestOfferScreen::Parameters{.ChestResourceSet = chest},
                               [this](const ChestOfferScreen::Result& result) {
                                   earned = result.Earned;
                                   ++answers;
                               });
        // Four frames of 0.2 s make 0.8 s, enough for the popup to stand; a single frame of 0.01 s
        // leaves it in the middle of its entrance.
        StepFrames(popIn ? 4 : 1, popIn ? 0.2f : 0.01f);
        return UIScreenLayout::FindScreen<ChestOfferScreen>();
    }

    static SettingsRecords::ChestResourceSet Chest(int count, int factor) {
        return SettingsRecords::ChestResourceSet::Create(ResourceType::Money, count, factor);
    }

    ChestOfferScreen::Views views;
    // Empty until the first answer, so an offer still open differs from one that was refused.
    std::optional<bool> earned;
    int answers = 0;
};

// The amounts as integers; a factor below 2 reads as 1; a huge product saturates.
TEST_F(ChestOfferScreenTest, TheTextsShowTheChestTheProductAndTheFactor) {
    struct Case {
        int count;
        int factor;
        const char* factored;
        const char* shownFactor;
    };

    // The shown factor is the one the chest reports, not the one passed in: for 50 and 0 the chest
    // reports 1, so the texts read "50" and "x1".
    const Case cases[] = {
        {50, 3, "150", "x3"},
        {50, 0, "50", "x1"},
        {50, 1, "50", "x1"},
        {INT_MAX, 4, "2147483647", "x4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.count) + " x " + std::to_string(c.factor));
        Engine::Ref<ChestOfferScreen> screen = Offer(Chest(c.count, c.factor));
        ASSERT_TRUE(screen);
        EXPECT_EQ(views.valueText->Text(), std::to_string(c.count));
        EXPECT_EQ(views.valueFactoredText->Text(), c.factored);
        EXPECT_EQ(views.valueFactoredTextTicket->Text(), c.factored);
        EXPECT_EQ(views.factorText->Text(), c.shownFactor);
        EXPECT_EQ(views.factorTextTicket->Text(), c.shownFactor);
        EXPECT_EQ(views.ticketRewardedVideoButtonModule->AdsPlacement(), "ad_rewarded_chest_offer");
        EXPECT_EQ(views.ticketRewardedVideoButtonModule->TicketPlacement(), "ChestOffer");
        // Closing without a result gives the default answer, which is not earned; it also clears
        // the way for the next case's popup.
        screen->Close();
        StepFrames(4, 0.2f);
        EXPECT_EQ(earned, false);
    }
}

// A watched video earns the offer; one not watched leaves the popup open. A forced close while
// the earned close runs keeps the earned answer.
TEST_F(ChestOfferScreenTest, OnlyAGainedRewardEarnsAndTheFirstCloseWins) {
    Engine::Ref<ChestOfferScreen> screen = Offer(Chest(50, 3));
    ASSERT_TRUE(screen);
    // The ad ends without a reward. The frames after it give a wrong close time to finish, so
    // finding the popup afterwards means that none was started.
    Testing::EndAd(*views.ticketRewardedVideoButtonModule, false);
    StepFrames(4, 0.2f);
    EXPECT_TRUE(UIScreenLayout::FindScreen<ChestOfferScreen>());
    EXPECT_EQ(answers, 0);

    Testing::EndAd(*views.ticketRewardedVideoButtonModule, true);
    // No frame passes after the reward, so the earned close is still running when this second
    // close arrives without a result.
    screen->Close();
    StepFrames(4, 0.2f);
    EXPECT_FALSE(UIScreenLayout::FindScreen<ChestOfferScreen>());
    // Two closes were requested, yet the opener hears only one answer, and it is that of the
    // first.
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(earned, true);
}

// The back button while the popup pops in is swallowed; once it stands, back closes unearned.
TEST_F(ChestOfferScreenTest, TheBackButtonWaitsForThePopupToStand) {
    // Skips the wait for the entrance, so the first press comes while the popup is still moving.
    Engine::Ref<ChestOfferScreen> screen = Offer(Chest(50, 3), false);
    ASSERT_TRUE(screen);
    Loomwork::BackButtonPressedEventArgs early;
    screen->OnBackButtonPressed(early);
    EXPECT_EQ(early.Result(), Loomwork::BackButtonPressedEventResult::Suppress);
    StepFrames(4, 0.2f);
    // After 0.8 s a close started by the early press would be over, so the popup still being there
    // shows that the press was dropped and not merely delayed.
    ASSERT_TRUE(UIScreenLayout::FindScreen<ChestOfferScreen>());

    // A new argument object, because the first one already carries the suppressed result.
    Loomwork::BackButtonPressedEventArgs back;
    screen->OnBackButtonPressed(back);
    StepFrames(4, 0.2f);
    EXPECT_FALSE(UIScreenLayout::FindScreen<ChestOfferScreen>());
    EXPECT_EQ(earned, false);
}

}  // namespace
}  // namespace Game
