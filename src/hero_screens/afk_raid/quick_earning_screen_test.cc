/*
 * Runs the quick earning popup in its shipped scene against a test save and checks offers,
 * payments and closing. Each test calls Begin with its settings, opens a screen, pays through
 * PayWithTicket or a simulated ad end, and steps frames so that loading and animations can run.
 * The results are read from the save's use counter, allowances and stored resources as well as
 * from the screen. The use counter decides which offer comes next, so the order of payments within
 * a test matters.
 */
#include "hero_screens/afk_raid/quick_earning_screen.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "buildings/buildings_test_support.h"
#include "hero_screens/afk_raid/afk_raid_screen.h"
#include "hero_screens/hero_screens_component_types.h"
#include "hero_screens/loot/loot_screen.h"
#include "hero_screens/shipped_screen_test_support.h"
#include "hud/ticket_rewarded_video_button_module.h"
#include "hud/ticket_rewarded_video_test_support.h"
#include "meta_screens/mail_gift_item.h"
#include "platform/engine/component_types.h"
#include "platform/engine/find_objects.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/ui_component_types.h"
#include "save/afk_patrol_data.h"
#include "save/current_save.h"
#include "save/current_save_queries.h"
#include "save/missions_area.h"
#include "save/resource_storage_area.h"
#include "ui/screens/built_in_screen_manager.h"
#include "ui/screens/screen_scene_test_support.h"
#include "ui/screens/ui_screen_layout.h"
#include "ui/widgets/localization/localized_text_module.h"
#include "ui/widgets/loom_button.h"
#include "ui/widgets/rewarded_video_button_module.h"

namespace Game {
namespace {

using Loomwork::UI::UIScreenLayout;

// Wood at 0.5 and Stone at 0.3 a step, and the designers' first two quick earnings.
std::string Settings(int stepMinutes = 10, int limits = 3) {
    // One limit serves both the ticket and the ad allowance. The first entry names Wood twice on
    // purpose, to show that 7 replaces 30 instead of making 37. The instant time is not set here;
    // the expected amounts reckon with 30 minutes.
    return R"({"_afkPatrolSettings": {"_patrolMinTimeInMinutes": )" + std::to_string(stepMinutes)
           + R"(, "_patrolSkippetLimit": )" + std::to_string(limits) + R"(, "_patrolAdLimit": )"
           + std::to_string(limits) + R"(,
        "_patrolResourceRewardDescriptors": [
            {"_resourceType": "Wood", "_progression": {"_patrolRate": 0.5}},
            {"_resourceType": "Stone", "_progression": {"_patrolRate": 0.3}}],
        "_patrolFirstQuickEarningRewards": [
            {"_resources": [{"_type": "Wood", "_count": 30}, {"_type": "Wood", "_count": 7}]},
            {"_resources": [{"_type": "Stone", "_count": 20}]}]}})";
}

// Shares the set-up, the frame stepping and short ways into the save. Tests hold the screen by
// reference and check it before use, since it may have closed.
class QuickEarningScreenTest : public Testing::BuildingsTest {
protected:
    // Has to come first in each test: it starts the game with the given settings, registers the
    // component types that the scenes use, and adds the scenes before anything is shown. The
    // allowances are filled last, from the patrol record of the started save.
    void Begin(const std::string& settings) {
        Start(settings);
        StartEnglishTexts({{"arena_loot_title", "Raid loot"},
                           {QuickEarningScreen::TicketsCountKey, "Tickets left: {0}"}});
        RegisterCurrentSaveQueries();
        Engine::Tweens::Install();
        Engine::UI::RegisterComponentTypes();
        Engine::ComponentTypes::Register<Loomwork::UI::LoomButton>();
        Engine::ComponentTypes::Register<Loomwork::UI::RewardedVideoButtonModule>();
        Engine::ComponentTypes::Register<TicketRewardedVideoButtonModule>();
        Engine::ComponentTypes::Register<Loomwork::Localization::LocalizedTextModule>();
        RegisterHeroScreensComponentTypes();
        RegisterMetaScreensComponentTypes();
        RegisterAfkRaidScreenComponentTypes();
        UIScreenLayout::SetScreenManager(std::make_shared<Loomwork::UI::BuiltInScreenManager>());
        Testing::AddShippedScreenScene<QuickEarningScreen>("QuickEarningScreen");
        Testing::AddShippedScreenScene<AfkRaidScreen>("AfkRaidScreen");
        Loomwork::UI::Testing::AddQuietScreenScene<LootScreen>("LootScreen");
        // Quick earning is offered once the raid screen has asked, which fills the allowances.
        (void)Patrol().IsPatrolQuickEarningAvailable();
    }

    // Forty frames of 0.01 s give the popup 0.4 s to load and pop in. The result is empty if no
    // screen opened, so callers assert it first.
    Engine::Ref<QuickEarningScreen> Open() {
        QuickEarningScreen::Show();
        StepFrames(40, 0.01f);
        return UIScreenLayout::FindScreen<QuickEarningScreen>();
    }

    // Lets the loot screen's close run, so the next payment shows on a fresh one.
    void Settle() { StepFrames(40, 0.01f); }

    static TicketRewardedVideoButtonModule& Module(const QuickEarningScreen& screen) {
        // The search includes inactive objects, because the screen hides the module whenever no ad
        // use is left.
        return *screen.SceneObject()
                    ->GetComponentsInChildren<TicketRewardedVideoButtonModule>(true)
                    .at(0);
    }

    // Dereferenced without a check, as is Storage below, so both are usable only after Begin.
    static AfkPatrolData& Patrol() { return CurrentSaveArea<MissionsArea>()->AfkPatrol(); }

    static ResourceStorageArea& Storage() { return *CurrentSaveArea<ResourceStorageArea>(); }

    // Gives text such as "Wood 7, Stone 20" in the order of the map, and an empty string for an
    // empty offer, so one comparison covers types and amounts together.
    static std::string OfferText(const QuickEarningOffer& offer) {
        std::string text;
        for (const auto& [type, amount] : offer.resources) {
            text += (text.empty() ? "" : ", ") + std::string(Runtime::EnumName(type)) + " "
                    + std::to_string(amount);
        }
        return text;
    }
};

TEST_F(QuickEarningScreenTest, TheDesignersOffersComeFirstWhateverThePaymentThenTheStretch) {
    Begin(Settings());
    // Five tickets against an allowance of three uses, so neither runs out in this test.
    Storage().SetTickets(5, "test");
    const Engine::Ref<QuickEarningScreen> screen = Open();
    ASSERT_TRUE(screen);
    // A later set of one type replaces the earlier one.
    EXPECT_EQ(OfferText(screen->Offer()), "Wood 7");
    ASSERT_EQ(screen->ResourceViews().size(), 1u);
    EXPECT_EQ(screen->ResourceViews()[0]->AmountText()->Text(), "x7");

    // The ticket claims the first entry: tickets go from 5 to 4, the allowance from 3 to 2 and the
    // counter from 0 to 1, which brings up the second entry, Stone 20.
    screen->PayWithTicket();
    Settle();
    EXPECT_EQ(Held(ResourceType::Wood), 7);
    EXPECT_EQ(Storage().GetTickets(), 4);
    EXPECT_EQ(Patrol().AfkPatrolSkippetsCount(), 2);
    EXPECT_EQ(OfferText(screen->Offer()), "Stone 20");

    // A watched ad moves the same counter as the ticket did. It reaches 2, past the two listed
    // entries, so the next offer is computed from the rates.
    Testing::EndAd(Module(*screen), true);
    Settle();
    EXPECT_EQ(Held(ResourceType::Stone), 20);
    EXPECT_EQ(Patrol().AfkPatrolAdCount(), 2);
    EXPECT_EQ(Patrol().PatrolQuickEarningCounter(), 2);
    // 30 minutes of 10-minute steps: ⌊3 × 0.5⌋ wood, ⌊3 × 0.3⌋ = 0 stone.
    EXPECT_EQ(OfferText(screen->Offer()), "Wood 1");
    EXPECT_TRUE(UIScreenLayout::FindScreen<LootScreen>());
}

TEST_F(QuickEarningScreenTest, PaymentsNeedATicketOrAWatchedAdAndTheLastOfBothCloses) {
    // One use of each kind, so the second successful payment must close the screen.
    Begin(Settings(10, 1));
    const Engine::Ref<QuickEarningScreen> screen = Open();
    ASSERT_TRUE(screen);
    TicketRewardedVideoButtonModule& module = Module(*screen);
    // The ticket button shows although no ticket is held, because it depends on the allowance
    // alone.
    EXPECT_TRUE(screen->IsTicketPaymentShown());
    EXPECT_TRUE(screen->IsAdPaymentShown());

    // No ticket held: the tickets store, and nothing paid.
    screen->PayWithTicket();
    // An ad not watched to the end returns before anything is spent, so the counter stays at 0 and
    // the ad use is still there for later.
    Testing::EndAd(module, false);
    Settle();
    EXPECT_EQ(Patrol().PatrolQuickEarningCounter(), 0);
    EXPECT_EQ(Held(ResourceType::Wood), 0);

    // A ticket bought elsewhere pays; the spent allowance hides the ticket button.
    Storage().SetTickets(1, "test");
    screen->PayWithTicket();
    Settle();
    EXPECT_EQ(Patrol().PatrolQuickEarningCounter(), 1);
    EXPECT_FALSE(screen->IsTicketPaymentShown());
    EXPECT_TRUE(screen->IsAdPaymentShown());
    // Tickets are in hand again so that the press gets past the store branch and stops at the
    // spent allowance. The balance staying at 3 proves that the allowance is checked before a
    // ticket is taken.
    Storage().SetTickets(3, "test");
    screen->PayWithTicket();
    EXPECT_EQ(Storage().GetTickets(), 3);

    // The ad takes the last use of both allowances, so the screen closes instead of drawing a
    // third offer.
    Testing::EndAd(module, true);
    Settle();
    EXPECT_EQ(Patrol().PatrolQuickEarningCounter(), 2);
    EXPECT_FALSE(UIScreenLayout::FindScreen<QuickEarningScreen>());
}

TEST_F(QuickEarningScreenTest, TheRaidScreenOpensOneQuickEarningAndRefreshesAsItCloses) {
    Begin(Settings(10, 1));
    // Pays for the ticket half of the test; the ad half needs none.
    Storage().SetTickets(1, "test");
    AfkRaidScreen::Show();
    StepFrames(40, 0.01f);
    const Engine::Ref<AfkRaidScreen> raid = UIScreenLayout::FindScreen<AfkRaidScreen>();
    ASSERT_TRUE(raid);
    ASSERT_TRUE(raid->IsQuickEarningEnabled());
    // Finds a button by the name of its scene object, inactive ones included. An unknown name
    // gives an empty reference, which the presses below would dereference.
    const auto button = [&raid](const std::string& name) {
        for (const auto& each :
             raid->SceneObject()->GetComponentsInChildren<Loomwork::UI::LoomButton>(true)) {
            if (each->SceneObject()->Name() == name) {
                return each;
            }
        }
        return Engine::Ref<Loomwork::UI::LoomButton>();
    };
    // Two presses with no frame between them, then a third once the popup is up, cover both ways a
    // second copy could open.
    button("QuickEarning")->OnClick.Raise();
    button("QuickEarning")->OnClick.Raise();
    StepFrames(40, 0.01f);
    button("QuickEarning")->OnClick.Raise();
    StepFrames(40, 0.01f);
    int open = 0;
    for (const auto& each : Engine::FindObjectsByType<QuickEarningScreen>()) {
        // Only references that still point to a live object are counted.
        open += each ? 1 : 0;
    }
    EXPECT_EQ(open, 1);

    const Engine::Ref<QuickEarningScreen> screen = UIScreenLayout::FindScreen<QuickEarningScreen>();
    // With limits of 1 the ticket leaves only the ad use, and the ad then ends both, so this pair
    // of calls starts the close.
    screen->PayWithTicket();
    Testing::EndAd(Module(*screen), true);
    // Both allowances spent: quick earning closes, and the raid screen shows its waiting twin at
    // once, before the close's animation ends.
    StepFrames(1, 0.01f);
    EXPECT_FALSE(raid->IsQuickEarningEnabled());
    StepFrames(40, 0.01f);
    EXPECT_FALSE(UIScreenLayout::FindScreen<QuickEarningScreen>());
}

TEST_F(QuickEarningScreenTest, ATimelessStepOffersNothingAndShowsTheWait) {
    Begin(Settings(0));
    // Two uses move the counter past both listed entries. Without them the offer would still be
    // Wood 7, and the step time of 0 would never be looked at.
    Patrol().UsePatrolQuickEarning();
    Patrol().UsePatrolQuickEarning();
    const Engine::Ref<QuickEarningScreen> screen = Open();
    ASSERT_TRUE(screen);
    EXPECT_TRUE(screen->Offer().resources.empty());
    // The waiting state is switched on by the empty resources, not by the step time itself.
    EXPECT_TRUE(screen->IsWaiting());
    EXPECT_TRUE(screen->ResourceViews().empty());
}

}  // namespace
}  // namespace Game
