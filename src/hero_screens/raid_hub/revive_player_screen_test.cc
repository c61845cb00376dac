/*
 * Drives the revive screen through its static Show call against a scene built in code, and checks
 * which answer comes back and when. Open shows the screen for an area and steps 0.8 s, so each
 * test starts with the countdown already running. The tests then press buttons, raise ad events or
 * close the held store, step more frames and read `answer` and `answers`, which the result
 * callback fills. Build refills `views` whenever the scene is loaded, so the handles belong to the
 * screen opened last. The store is shared with the code under test through SessionScreenServices.
 */
#include "hero_screens/raid_hub/revive_player_screen.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "buildings/building_screens_test_support.h"
#include "game/play/session_screen_services.h"
#include "hero_screens/raid_hub/raid_hub_screens_component_types.h"
#include "hud/resource_button_module.h"
#include "hud/ticket_rewarded_video_test_support.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"
#include "save/current_save.h"
#include "save/resource_storage_area.h"
#include "ui/screens/screen_scene_test_support.h"
#include "ui/screens/ui_screen_layout.h"

namespace Game {
namespace {

using Loomwork::UI::UIScreenLayout;

// The dungeon has its own price and time, the raid has both offers off, the hero raid is past
// the lists' ends.
constexpr const char* kReviveSettings = R"({"_playerCharacterSettings": {
    "_reviveAdsButtonEnabled": [true, false],
    "_reviveResourceButtonEnabled": [true, false],
    "_reviveResourceButtonPrice": [{"_type": "Wood", "_count": 30}],
    "_reviveTimer": [4]}})";

// The store the shortage opens: it stays open until the test closes it.
class HeldStore final : public SessionScreenServices {
public:
    // Records the request and returns at once, so the test can look at the paused screen before it
    // decides how the visit ends.
    void ShowStoreScreenToBuy(StoreSectionType section, const std::string& containerId,
                              const std::string& source, ActionInitiator /*initiator*/,
                              std::function<void(bool)> closed) override {
        // Joined into one string so that a single comparison covers the section number, the
        // container and the source.
        opened = std::to_string(static_cast<int>(section)) + " " + containerId + " " + source;
        close = std::move(closed);
    }

    std::string opened;
    // Call it with true for a purchase and false for leaving without one. Tests take it out with
    // std::exchange before calling, so a callback that opens the store again can put a new one
    // here.
    std::function<void(bool)> close;
};

// Holds the fake store, the built views and the last answer. The tests open the screen several
// times in one body, so Open resets the answer state while the save and the store carry over.
class RevivePlayerScreenTest : public Testing::BuildingScreensTest {
protected:
    // `store` is already constructed when this body runs, because members are initialised before
    // it. The scene is registered by name with a builder that captures the fixture, so the screen
    // must not be loaded after the fixture is gone.
    RevivePlayerScreenTest() {
        StartScreens(kReviveSettings);
        RegisterRaidHubScreensComponentTypes();
        SessionScreenServices::SetCurrent(store);
        Engine::SceneManager::AddSceneToApplication("RevivePlayerScreen",
                                                    [this](Engine::Scene scene) { Build(scene); });
    }

    // The current services are global to the process; clearing them keeps the next test from
    // reaching this fixture's store.
    ~RevivePlayerScreenTest() override { SessionScreenServices::SetCurrent(nullptr); }

    Engine::Ref<Engine::UI::CanvasGroup> Group(const std::string& name, Engine::Transform& under) {
        return Element(name, under)->AddComponent<Engine::UI::CanvasGroup>();
    }

    // Builds the least the screen needs: the shade, the close button, the canvas groups and the
    // two offers. The offers' buttons sit below their groups, so switching a group's object off
    // hides the whole offer.
    void Build(Engine::Scene scene) {
        auto root = Loomwork::UI::NewScreenRoot("RevivePlayerScreen", scene);
        Engine::Transform& under = root->Transform();
        // Drops the handles of the screen opened before, so a test cannot press a button of a
        // closed one.
        views = {};
        views.shade = Element("Shade", under)->AddComponent<Engine::UI::Image>();
        views.closeButton = Element("CloseButton", under)->AddComponent<Engine::UI::Button>();
        views.titleCanvasGroup = Group("Title", under);
        views.timerRingCanvasGroup = Group("TimerRing", under);
        views.infoCanvasGroup = Group("Info", under);
        views.buttonCanvasGroup = Group("VideoOffer", under);
        views.resourceButtonCanvasGroup = Group("PriceOffer", under);
        views.ticketRewardedVideoButtonModule =
            Element("Module", views.buttonCanvasGroup->Transform())
                ->AddComponent<TicketRewardedVideoButtonModule>();
        Testing::AddTicketAndAdButtons(*views.ticketRewardedVideoButtonModule);
        const auto price = Element("PriceButton", views.resourceButtonCanvasGroup->Transform());
        views.resourceButton = price->AddComponent<Sunmeadow::UI::ResourceButtonModuleLegacy>();
        views.resourceButton->SetParts(price->AddComponent<Loomwork::UI::LoomButton>(), {});
        auto screen = root->AddComponent<RevivePlayerScreen>();
        screen->SetParts(Loomwork::UI::QuietScreenParts());
        screen->SetViews(views);
        // Activated last, so that whatever runs on activation finds the parts and views in place.
        root->SetActive(true);
    }

    // Returns the open screen, or an empty reference if it has closed within the first 0.8 s.
    // Without an area it passes no parameters at all. `answer` stays empty until the screen
    // reports, which lets a test tell "declined" from "not yet answered".
    Engine::Ref<RevivePlayerScreen> Open(std::optional<BattleAreaType> area) {
        answer.reset();
        answers = 0;
        RevivePlayerScreen::Show(
            area ? std::optional(RevivePlayerScreen::Parameters{.BattleAreaType = *area})
                 : std::nullopt,
            [this](const RevivePlayerScreen::Result& result) {
                answer = result.OfferTaken;
                // Counted as well as stored, because a second report with the same value would not
                // show in `answer`.
                ++answers;
            });
        // Eight steps of 0.1 s, enough for the groups to come in and the close button to become
        // enabled. They also use up countdown time: a 4 s countdown has 3.2 s left afterwards.
        StepFrames(8, 0.1f);
        return UIScreenLayout::FindScreen<RevivePlayerScreen>();
    }

    void PressPrice() { views.resourceButton->Button()->OnClick.Raise(); }

    std::shared_ptr<HeldStore> store = std::make_shared<HeldStore>();
    RevivePlayerScreen::Views views;
    std::optional<bool> answer;
    int answers = 0;
};

// The placements follow the area; a list entry that is missing gives both offers, 2500 money and
// 5 s; with both offers off only the countdown and the close button remain.
TEST_F(RevivePlayerScreenTest, EachAreaOpensWithItsOffersPlacementsPriceAndTime) {
    // One row per area: the expected placements, whether both offers are on, and the price and
    // time.
    struct Case {
        BattleAreaType area;
        const char* ads;
        const char* ticket;
        bool offers;
        ResourceType price;
        int amount;
        float seconds;
    };

    const Case cases[] = {
        {BattleAreaType::Dungeon, "ad_rewarded_revive", "Revive", true, ResourceType::Wood, 30, 4},
        {BattleAreaType::Raid, "ad_rewarded_revive_raid", "ReviveRaid", false, ResourceType::None,
         0, 5},
        {BattleAreaType::HeroRaid, "ad_rewarded_revive_raid_hero", "ReviveRaidHero", true,
         ResourceType::Money, 2500, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.area));
        EXPECT_EQ(RevivePlacementsFor(c.area).ads, c.ads);
        EXPECT_EQ(RevivePlacementsFor(c.area).ticket, c.ticket);
        const Engine::Ref<RevivePlayerScreen> screen = Open(c.area);
        ASSERT_TRUE(screen);
        EXPECT_EQ(screen->AdsButtonAvailable(), c.offers);
        EXPECT_EQ(screen->ResourceButtonAvailable(), c.offers);
        EXPECT_EQ(views.buttonCanvasGroup->SceneObject()->ActiveSelf(), c.offers);
        EXPECT_EQ(views.resourceButtonCanvasGroup->SceneObject()->ActiveSelf(), c.offers);
        EXPECT_FLOAT_EQ(screen->CountdownSeconds(), c.seconds);
        // With the offers off the module and the price button are not checked, so the None and 0
        // in the raid's row are fillers.
        if (c.offers) {
            EXPECT_EQ(views.ticketRewardedVideoButtonModule->AdsPlacement(), c.ads);
            EXPECT_EQ(views.ticketRewardedVideoButtonModule->TicketPlacement(), c.ticket);
            EXPECT_EQ(views.resourceButton->ResourceType(), c.price);
            EXPECT_EQ(views.resourceButton->Amount(), c.amount);
            EXPECT_EQ(views.resourceButton->Placement(), c.ticket);
        }
        // Interactive once the last group has come in; the close button declines.
        EXPECT_TRUE(views.closeButton->Enabled());
        views.closeButton->OnClick.Raise();
        // One second for the screen to close, so the next area opens a new one instead of finding
        // this one.
        StepFrames(10, 0.1f);
        EXPECT_EQ(answer, std::optional(false));
        EXPECT_FALSE(UIScreenLayout::FindScreen<RevivePlayerScreen>());
    }
}

TEST_F(RevivePlayerScreenTest, WithoutParametersItClosesAtOnceUntaken) {
    // The screen must be gone before Open returns, yet the caller still gets its one answer.
    EXPECT_FALSE(Open(std::nullopt));
    EXPECT_EQ(answer, std::optional(false));
    EXPECT_EQ(answers, 1);
}

// The countdown's end declines; paying the price revives, and a countdown that ends while the
// paid screen goes does not undo it.
TEST_F(RevivePlayerScreenTest, TheCountdownDeclinesButNeverUndoesAPaidRevival) {
    ASSERT_TRUE(Open(BattleAreaType::Raid));
    // The raid has no entry in the timer list, so it runs the default 5 s; with the 0.8 s from
    // Open, 5.8 s have passed.
    StepFrames(50, 0.1f);
    EXPECT_EQ(answer, std::optional(false));
    EXPECT_EQ(answers, 1);

    Give(ResourceType::Wood, 40);
    ASSERT_TRUE(Open(BattleAreaType::Dungeon));
    // 0.8 s in: 3.2 s of the 4 are left; pay 0.1 s before the end.
    StepFrames(31, 0.1f);
    PressPrice();
    // Two seconds are far more than the 0.1 s that was left, so a countdown still running would
    // end in here and show up as a second answer or as false.
    StepFrames(20, 0.1f);
    EXPECT_EQ(answer, std::optional(true));
    EXPECT_EQ(answers, 1);
    // The price is 30 of the 40 wood, taken once.
    EXPECT_EQ(Held(ResourceType::Wood), 10);
}

// A ticket and a watched ad revive; an ad not watched to the end pauses the countdown while it
// plays, and it resumes with the time it had.
TEST_F(RevivePlayerScreenTest, TicketsAndWatchedAdsReviveAndAnUnwatchedAdLosesNoTime) {
    AreaOf<ResourceStorageArea>(*save).ChangeTickets(1, "test");
    Engine::Ref<RevivePlayerScreen> screen = Open(BattleAreaType::Dungeon);
    ASSERT_TRUE(screen);
    EXPECT_EQ(views.ticketRewardedVideoButtonModule->State(), TicketAdState::Ticket);
    Testing::ClickTicket(*views.ticketRewardedVideoButtonModule);
    StepFrames(10, 0.1f);
    EXPECT_EQ(answer, std::optional(true));
    // The ticket is spent, which is why the next opening offers the ad instead.
    EXPECT_EQ(AreaOf<ResourceStorageArea>(*save).GetTickets(), 0);

    screen = Open(BattleAreaType::Dungeon);
    ASSERT_TRUE(screen);
    EXPECT_EQ(views.ticketRewardedVideoButtonModule->State(), TicketAdState::Ads);
    // Taken as the reference for the pause: the ad may play for longer than this without using any
    // of it.
    const double left = screen->TimeLeft().TotalSeconds();
    auto& ad = *views.ticketRewardedVideoButtonModule->RewardedButton();
    ad.AdsImpressionStarting.Raise(ad);
    EXPECT_TRUE(screen->IsCountdownPaused());
    // A long video: the countdown holds.
    StepFrames(60, 0.1f);
    EXPECT_FALSE(answer.has_value());
    EXPECT_NEAR(screen->TimeLeft().TotalSeconds(), left, 1e-6);
    ad.AdImpressionCompleted.Raise(
        ad, Loomwork::AdsImpressionResult(Loomwork::AdsImpressionResultCode::Aborted));
    EXPECT_FALSE(screen->IsCountdownPaused());
    // Stops short of the end: with about 3.2 s left this steps 2.9 or 3.0 s, depending on
    // rounding. The ten frames after it then carry the countdown past its end.
    StepFrames(static_cast<int>(left * 10) - 2, 0.1f);
    EXPECT_FALSE(answer.has_value());
    StepFrames(10, 0.1f);
    EXPECT_EQ(answer, std::optional(false));

    screen = Open(BattleAreaType::Dungeon);
    ASSERT_TRUE(screen);
    // Watched to the end this time, so the screen revives without a ticket or a payment.
    Testing::EndAd(*views.ticketRewardedVideoButtonModule, true);
    StepFrames(10, 0.1f);
    EXPECT_EQ(answer, std::optional(true));
}

// Short of the price the store opens on the bank's coins and the countdown waits: a store left
// without buying resumes it with its time; a purchase stops it for good and the screen waits
// for the player.
TEST_F(RevivePlayerScreenTest, AStoreVisitPausesTheCountdownAndAPurchaseEndsIt) {
    Engine::Ref<RevivePlayerScreen> screen = Open(BattleAreaType::Dungeon);
    ASSERT_TRUE(screen);
    // No wood has been given, so the 30 wood price cannot be met and the press leads to the store.
    PressPrice();
    EXPECT_EQ(store->opened,
              std::to_string(static_cast<int>(StoreSectionType::Bank)) + " coins Revive");
    EXPECT_TRUE(screen->IsCountdownPaused());
    const double left = screen->TimeLeft().TotalSeconds();
    // Six seconds, longer than the whole 4 s countdown, so a pause that failed would have ended
    // the screen.
    StepFrames(60, 0.1f);
    EXPECT_NEAR(screen->TimeLeft().TotalSeconds(), left, 1e-6);
    std::exchange(store->close, {})(false);
    EXPECT_FALSE(screen->IsCountdownPaused());

    PressPrice();
    std::exchange(store->close, {})(true);
    // Stopped, not paused: after a purchase the time never declines for the player, who may take
    // ten seconds and still pay.
    EXPECT_TRUE(screen->IsCountdownStopped());
    StepFrames(100, 0.1f);
    EXPECT_FALSE(answer.has_value());
    // The held store grants nothing itself, so the test adds exactly the price before pressing
    // again.
    Give(ResourceType::Wood, 30);
    PressPrice();
    StepFrames(10, 0.1f);
    EXPECT_EQ(answer, std::optional(true));
    EXPECT_EQ(answers, 1);
}

}  // namespace
}  // namespace Game
