/*
 * Drives the shipped offer scene as a player would: the fixture opens an offer, steps frames,
 * clicks a button or ends an ad, and then reads the answer. The screen's callback writes that
 * answer into the shared `taken`, so an empty value means that no close has been reported, while
 * false means the offer was declined. Parts are looked up by name under the window, so these tests
 * depend on the names in the scene as well as on the code. Timing matters throughout, because the
 * window needs time to pop in and to close.
 */
#include "hero_screens/animal_form_offer_screen.h"

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "buildings/buildings_test_support.h"
#include "hero_screens/shipped_screen_test_support.h"
#include "hud/ticket_rewarded_video_test_support.h"
#include "platform/engine/component_types.h"
#include "platform/engine/layers.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/engine/ui/ui_text.h"
#include "ui/screens/back_button_handler.h"
#include "ui/screens/ui_screen_layout.h"
#include "ui/widgets/rewarded_video_button_module.h"

namespace Game {
namespace {

using Loomwork::UI::UIScreenLayout;

// The shipped animal-form offer scene.
class AnimalFormOfferScreenTest : public Testing::BuildingsTest {
protected:
    AnimalFormOfferScreenTest() {
        Start("{}");
        // The preview's layer, as the project's layer table names it.
        Engine::Layers::SetName(18, "3D to 2D");
        // The pattern behind the time text: an offer of 60 minutes reads "60 min".
        StartEnglishTexts({{"timer_min_key", "{0} min"}});
        Testing::StartShippedScreens();
        // The scene holds animators and a ticket-or-ad button, so the types are registered before
        // the scene is added.
        Engine::ComponentTypes::Register<Loomwork::UI::RewardedVideoButtonModule>();
        Engine::ComponentTypes::Register<TicketRewardedVideoButtonModule>();
        Engine::ComponentTypes::Register<Engine::Animator>();
        Testing::AddShippedScreenScene<AnimalFormOfferScreen>("AnimalFormOfferScreen");
    }

    // The time scale is static engine state, and one test sets it to 0. Restoring it here works
    // even when an ASSERT ends that test early.
    ~AnimalFormOfferScreenTest() override { Engine::Time::SetTimeScale(1); }

    // Opens the offer and, unless told otherwise, lets it pop in.
    Engine::Ref<AnimalFormOfferScreen> Offer(AnimalFormOfferScreen::Parameters offer,
                                             bool popIn = true) {
        // Several tests open more than one offer, so the answer to the previous one must not be
        // read as the answer to this one.
        taken.reset();
        AnimalFormOfferScreen::Show(offer, [this](const AnimalFormOfferScreen::Result& result) {
            taken = result.OfferTaken;
        });
        // Four steps of 0.2 s give the window 0.8 s to pop in. The single step of 0.01 s opens the
        // screen but leaves it still popping in.
        StepFrames(popIn ? 4 : 1, popIn ? 0.2f : 0.01f);
        return UIScreenLayout::FindScreen<AnimalFormOfferScreen>();
    }

    // Gives a closing screen 0.8 s to finish before the answer is read. The result stays empty if
    // nothing closed the screen.
    std::optional<bool> Answer() {
        StepFrames(4, 0.2f);
        return taken;
    }

    // The screen's part of that name, under its window.
    static Engine::Ref<Engine::SceneObject> Part(const AnimalFormOfferScreen& screen,
                                                 const std::string& name) {
        // The lookup is a path from the screen's root. A part that is not there gives an empty
        // reference, which Shown and Text accept.
        const Engine::Transform* part = screen.Transform().Find("Window/" + name);
        return part != nullptr ? part->SceneObject() : Engine::Ref<Engine::SceneObject>{};
    }

    // A part under an inactive parent counts as hidden, and so does a missing part, so a wrong
    // name also gives false.
    static bool Shown(const AnimalFormOfferScreen& screen, const std::string& name) {
        const auto part = Part(screen, name);
        return part && part->ActiveInHierarchy();
    }

    static std::string Text(const AnimalFormOfferScreen& screen, const std::string& name) {
        const auto part = Part(screen, name);
        const auto text = part ? part->GetComponent<Engine::UI::UIText>() : nullptr;
        return text ? text->Text() : "";
    }

    std::optional<bool> taken;
};

// Each case opens its own offer, checks which parts show, and declines it so that the next case
// starts without a screen open.
TEST_F(AnimalFormOfferScreenTest, AFreeOfferShowsTheTakeButtonAPaidOneTheTicketOrAd) {
    struct Case {
        PlayerAnimalFormType type;
        bool free;
        const char* title;
        bool preview;
    };

    // None matches no preview, so the view and the turning part are both empty, yet the take
    // button still follows Free.
    for (const Case& each :
         {Case{PlayerAnimalFormType::Bear, true, "animal_form_bear_name_key", true},
          Case{PlayerAnimalFormType::Bear, false, "animal_form_bear_name_key", true},
          Case{PlayerAnimalFormType::None, true, "key_not_specified", false}}) {
        SCOPED_TRACE(std::to_string(static_cast<int>(each.type)) + (each.free ? " free" : " paid"));
        const auto screen = Offer({.Type = each.type, .Time = 2, .Free = each.free});
        ASSERT_TRUE(screen);
        EXPECT_EQ(Shown(*screen, "TakeFormButton"), each.free);
        EXPECT_EQ(Shown(*screen, "PayForForm"), !each.free);
        EXPECT_EQ(Shown(*screen, "BearPreview"), each.preview);
        EXPECT_EQ(static_cast<bool>(screen->View()), each.preview);
        EXPECT_EQ(static_cast<bool>(screen->SpinTarget()), each.preview);
        EXPECT_EQ(screen->PayButton()->AdsPlacement(), "ad_rewarded_get_offer");
        EXPECT_EQ(screen->PayButton()->TicketPlacement(), "GetGoldOffer");
        Testing::ClickShownButton("CloseButton");
        EXPECT_EQ(Answer(), false);
    }
}

TEST_F(AnimalFormOfferScreenTest, TheTakeButtonOrAWatchedAdTakesTheFormAnAbortedAdLeavesItOpen) {
    ASSERT_TRUE(Offer({.Type = PlayerAnimalFormType::Bear, .Time = 2, .Free = true}));
    Testing::ClickShownButton("TakeFormButton");
    EXPECT_EQ(Answer(), true);

    const auto paid = Offer({.Type = PlayerAnimalFormType::Bear, .Time = 2, .Free = false});
    ASSERT_TRUE(paid);
    // An ad that ends without success must not close the screen: the answer is empty rather than
    // false, and the same button can then end a second ad with success.
    Testing::EndAd(*paid->PayButton(), false);
    EXPECT_EQ(Answer(), std::nullopt);
    EXPECT_TRUE(UIScreenLayout::FindScreen<AnimalFormOfferScreen>());
    Testing::EndAd(*paid->PayButton(), true);
    EXPECT_EQ(Answer(), true);

    // The second close button declines too.
    ASSERT_TRUE(Offer({.Type = PlayerAnimalFormType::Bear, .Time = 2, .Free = true}));
    Testing::ClickShownButton("NoThanksButton");
    EXPECT_EQ(Answer(), false);
}

TEST_F(AnimalFormOfferScreenTest,
       TheBackButtonDeclinesOnceTheWindowTakesInputAndTheFirstCloseWins) {
    // Only 0.01 s has passed, so the window does not take input yet and the first back press is
    // suppressed.
    auto screen = Offer({.Type = PlayerAnimalFormType::Bear, .Time = 2, .Free = true}, false);
    ASSERT_TRUE(screen);
    Loomwork::BackButtonPressedEventArgs early;
    screen->OnBackButtonPressed(early);
    EXPECT_EQ(early.Result(), Loomwork::BackButtonPressedEventResult::Suppress);
    StepFrames(4, 0.2f);
    Loomwork::BackButtonPressedEventArgs back;
    // This press is accepted and starts the close with the offer declined, the result that the
    // later calls must not replace.
    screen->OnBackButtonPressed(back);
    EXPECT_NE(back.Result(), Loomwork::BackButtonPressedEventResult::Suppress);
    // While it closes, neither the back button nor a take changes the answer.
    Loomwork::BackButtonPressedEventArgs closing;
    screen->OnBackButtonPressed(closing);
    EXPECT_EQ(closing.Result(), Loomwork::BackButtonPressedEventResult::Suppress);
    screen->Close({.OfferTaken = true});
    EXPECT_EQ(Answer(), false);
    EXPECT_FALSE(UIScreenLayout::FindScreen<AnimalFormOfferScreen>());
}

TEST_F(AnimalFormOfferScreenTest, TheMinutesFillTheTimeTextAndThePreviewChangesOnRealTime) {
    // A scale of 0 stops scaled time, so only a delay counted on real time can run out in this
    // test.
    Engine::Time::SetTimeScale(0);
    const auto screen =
        Offer({.Type = PlayerAnimalFormType::Bear, .Time = 60, .Free = true}, false);
    ASSERT_TRUE(screen);
    const Engine::Ref<AnimalFormView>& view = screen->View();
    ASSERT_TRUE(view && view->Player() && view->Animal());
    // Triggers are recorded by hash. Comparing the whole list with one entry also proves that the
    // trigger fires just once.
    const std::vector<int> transform = {Engine::Animator::StringToHash("Transform")};
    // 0.8 s after the opening, with the game paused.
    StepFrames(7, 0.1f);
    EXPECT_EQ(Text(*screen, "Time"), "60 min");
    EXPECT_TRUE(view->Player()->FiredTriggers().empty());
    // The opening step and the seven above add up to 0.71 s, short of the 0.8 s delay. These two
    // bring it to 0.91 s, past it.
    StepFrames(2, 0.1f);
    EXPECT_EQ(view->Player()->FiredTriggers(), transform);
    EXPECT_EQ(view->Animal()->FiredTriggers(), transform);
}

}  // namespace
}  // namespace Game
