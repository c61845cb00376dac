/*
 * Plays the challenge screen end to end over one event of three slots: the tests tap its buttons
 * and cards, step frames so that tweens and timers advance, and check both the widgets and the
 * challenge's saved slots. The fixture sets up the settings, component types and scenes, starts
 * the event and then the second slot's mission. A test calls Open before it uses a helper that
 * reads the screen. The expected numbers follow from the JSON below: targets, medal points, the
 * premium's 1.5 multiplier, missions of 15 minutes and cool-downs of 30. A test that opens the
 * screen again in a loop first forces it closed and steps frames.
 */
#include "events_ui/game_event_leaderboard_screen.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "buildings/buildings_component_types.h"
#include "buildings/buildings_test_support.h"
#include "buildings/skip_time_screen.h"
#include "buildings/skip_time_screen_scenes.h"
#include "events/game_event_challenge.h"
#include "events/game_events_controller.h"
#include "events_ui/challenge_event_golden_ticket_screen.h"
#include "events_ui/game_event_leaderboard_club_tab_page.h"
#include "events_ui/game_event_leaderboard_mission_tab.h"
#include "events_ui/game_event_leaderboard_mission_view.h"
#include "events_ui/game_event_leaderboard_screen_footer.h"
#include "events_ui/game_event_leaderboard_selected_mission_view.h"
#include "events_ui/game_event_page_test_support.h"
#include "events_ui/game_event_store_product.h"
#include "events_ui/game_event_store_products_controller.h"
#include "events_ui/gems_mine_loot_screen.h"
#include "events_ui/leaderboard_button_effect.h"
#include "events_ui/play_button_message.h"
#include "extensions/core/engine_classes_extensions.h"
#include "game/clock/time_manager.h"
#include "game/play/game_manager.h"
#include "host/framework/loom_game_settings.h"
#include "hud/game/preview_bubbles.h"
#include "hud/rich_text_values.h"
#include "hud/screen_error_notification.h"
#include "hud/ui_flare_fx.h"
#include "island_screens/island_screens_test_support.h"
#include "platform/engine/application_messages.h"
#include "platform/engine/component_types.h"
#include "platform/engine/internet_reachability.h"
#include "platform/engine/layers.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/ui_component_types.h"
#include "platform/runtime/json_codec.h"
#include "save/current_save.h"
#include "save/game_event_active_mission.h"
#include "save/game_event_leaderboard_challenge_data.h"
#include "save/game_events_data.h"
#include "save/game_save_services.h"
#include "settings/game_event_settings.h"
#include "testing/source_tree.h"
#include "ui/screens/built_in_screen_manager.h"
#include "ui/screens/ui_screen_layout.h"
#include "ui/widgets/localization/localized_text_module.h"
#include "ui/widgets/loom_button.h"

namespace Game {
namespace {

using Loomwork::UI::UIScreenLayout;
using Slot = GameEventLeaderboardChallengeMissionSlotData;

// "cup", running since 1 March, a challenge of three slots of one mission each; the third
// mission asks for two resources at once and has an icon of its own. Its club sells one pack.
constexpr const char* kCup = R"({"_gameEventsSettings": {"_isEventsEnabled": true, "_events": [
    {"_id": "cup", "_eventDateTime": {"_month": 3, "_day": 1}, "_startEventOffsetDateTime": {},
    "_endEventOffsetDateTime": {"_day": 14}, "_startDownloadEventContentOffsetDateTime": {},
    "_refreshInterval": 86400, "_isContentNotRequired": true, "_isEventStoreNotRequired": true,
    "_isEventRewardNotRequired": true, "_screenType": "LeaderChallenge",
    "_premiumXpMultiplier": 1.5,
    "_premiumSettings": {"_tiers": [{"_premiumIapID": "cup_premium"}]},
    "_eventProducts": [{"_id": "cup_pack", "_count": 2, "_storeItemSize": {"x": 1, "y": 1},
      "_rewards": [{"_resourceType": "Gold", "_amount": 1}],
      "_prices": [{"_type": "LaurelWreath", "_amount": 1}]}],
    "_leaderboardChallengeSettings": {"_clubPageTitleKey": "cup_club_key",
      "_challengeMissionsSettings": {"_missionsVersion": 1,
      "_missionSlots": [
        {"_coolDownMinutes": 30, "_progressiveMissions": [{"_mission": {"_id": "wood",
          "_target": 20}, "_durationMinutes": 15, "_medalPointsReward": 5,
          "_lavrPointsReward": 1}]},
        {"_coolDownMinutes": 30, "_progressiveMissions": [{"_mission": {"_id": "stone",
          "_target": 15}, "_durationMinutes": 15, "_medalPointsReward": 3,
          "_lavrPointsReward": 1}]},
        {"_coolDownMinutes": 30, "_progressiveMissions": [{"_mission": {"_id": "gold",
          "_target": 5}, "_durationMinutes": 15, "_medalPointsReward": 2,
          "_lavrPointsReward": 2}]}]}}}]},
  "_dailyMissionsLibrary": {"_missionGroups": [{"_group": "CollectResources", "_missions": [
    {"_id": "wood", "_type": "CollectResources", "_resources": ["Wood"], "_skipFilters": true},
    {"_id": "stone", "_type": "CollectResources", "_resources": ["Stone"], "_skipFilters": true},
    {"_id": "gold", "_type": "CollectResources", "_resources": ["Gold", "Diamond"],
     "_allAtOnce": true, "_skipFilters": true}
  ]}]},
  "_skipTimeSettings": {
    "_skipTimeDesourceDescriptors": [{"_resourceType": "SkipTimeTier2", "_minutesToSkip": 60}],
    "_tutorialSettings": {"_tutorialMinutesToSkip": 100000},
    "_skipTimeGroups": [{"_resourceTypes": ["SkipTimeTier2"]}]},
  "_resourceViewSettings": {"_resourceIcons": [
    {"_type": "Stone", "_sprite": "Icons/Stone"}, {"_type": "Gold", "_sprite": "Icons/Gold"},
    {"_type": "Diamond", "_sprite": "Icons/Diamond"}]},
  "_dailyMissionViewSettings": {
    "_missionDescriptions": [{"_descriptionKey": "collect_key", "_missionIds": ["stone"]}],
    "_missionIcons": [{"_missionId": "gold", "_icon": "Icons/GoldRush"}]}})";

// The shipped challenge screen over the cup's challenge, its second slot running.
class GameEventLeaderboardScreenTest : public Testing::BuildingsTest {
protected:
    GameEventLeaderboardScreenTest() {
        Start(kCup);
        // The same object stays in the fixture, so a test can sign the player out or move the time
        // after the services have taken it.
        GameSaveServices::SetCurrent(serverTime);
        // With the network reachable, the account flag alone decides whether the buttons meet the
        // connection alert.
        Engine::InternetReachability::Set(
            Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        StartEnglishTexts({});
        Engine::Tweens::Install();
        Engine::Layers::Load((SourceTree::Assets() / "engine" / "layers.json").string());
        Engine::UI::RegisterComponentTypes();
        Engine::ComponentTypes::Register<Loomwork::UI::LoomButton>();
        RegisterEventsUiComponentTypes();
        RegisterPreviewBubbleComponentTypes();
        RegisterBuildingsComponentTypes();
        Engine::ComponentTypes::Register<Sunmeadow::UI::RichText::ResourceCounter>();
        Engine::ComponentTypes::Register<UIFlareFx>();
        controller = Testing::StartRunningEvent("cup", manager);
        // The update makes the cup current, which builds its challenge.
        controller->UpdateEvents();
        EXPECT_TRUE(controller->IsEventActive());
        UIScreenLayout::SetScreenManager(std::make_shared<Loomwork::UI::BuiltInScreenManager>());
        // The name must match the one that Open passes to Show.
        Testing::AddShippedScreenScene<GameEventLeaderboardScreen>("GameEventLeaderboardScreen");
        Testing::AddShippedScreenScene<ChallengeEventGoldenTicketScreen>(
            "ChallengeEventGoldenTicketScreen");
        Engine::SceneManager::AddSceneToApplication("SkipTimeScreen", &BuildSkipTimeScreenScene);
        // Comes after the update, since the challenge does not exist before it. Index 1 is the
        // stone mission: target 15, 15 minutes, 3 medal points and 1 laurel point.
        controller->Challenge().StartMission(SlotAt(1));
    }

    ~GameEventLeaderboardScreenTest() override {
        // The controller is disposed while the manager and the server time are still alive, and
        // the extra frame runs without advancing the clock.
        controller->Dispose();
        StepFrame(0);
    }

    // The single frame lasts 1 ms, so it hardly counts towards the delays that the tests measure
    // from the opening. The result is empty when no screen was found, which is why callers assert
    // on it.
    Engine::Ref<GameEventLeaderboardScreen> Open(GameEventScreenParameters parameters = {}) {
        GameEventLeaderboardScreen::Show("GameEventLeaderboardScreen", parameters);
        StepFrames(1, 0.001f);
        screen = UIScreenLayout::FindScreen<GameEventLeaderboardScreen>();
        return screen;
    }

    // Returns the record's own object and not a copy, so its address can be compared with the slot
    // that a card, the panel or the screen holds. The record is read again at each call.
    Slot& SlotAt(std::size_t index) const {
        return *controller->Challenge().Record()->CurrentActiveMissions().at(index);
    }

    GameEventLeaderboardMissionTab& Tab() const { return *screen->MissionsPage(); }

    GameEventLeaderboardMissionView& Card(std::size_t index) const {
        return *Tab().Cards().at(index);
    }

    GameEventLeaderboardSelectedMissionView& Panel() const { return *Tab().SelectedMissionPanel(); }

    // Activity in the hierarchy counts, so a button under a hidden root is not shown even when its
    // own flag is on.
    static bool Shown(const Engine::Ref<Loomwork::UI::LoomButton>& button) {
        return button && button->SceneObject()->ActiveInHierarchy();
    }

    // Raises the click event directly, so the handlers run even for a button the screen is hiding.
    // The short frame afterwards lets the effects of the tap take hold.
    void Tap(const Engine::Ref<Loomwork::UI::LoomButton>& button) {
        button->OnClick.Raise();
        StepFrame(0.01f);
    }

    void TapCard(std::size_t index) {
        Tap(Card(index).SceneObject()->GetComponent<Loomwork::UI::LoomButton>());
    }

    // The screen has no accessor for this button, so it is found by its path in the scene. It
    // reads the object's own flag, whatever its parents' state.
    bool GoldenTicketShown() const {
        return screen->SceneObject()
            ->Transform()
            .Find("Window/GoldenTicket")
            ->SceneObject()
            ->ActiveSelf();
    }

    // Shared with the save services; the tests change its `account` and `now` and read the alerts
    // logged in `calls`.
    std::shared_ptr<Testing::EventServerTime> serverTime =
        std::make_shared<Testing::EventServerTime>();
    Engine::Ref<GameManager> manager;
    std::shared_ptr<GameEventsController> controller;
    Engine::Ref<GameEventLeaderboardScreen> screen;
};

// Opening with a mission running selects that slot without a tap, and everything else follows from
// the selection: the marked card, the cancel button alone, no golden ticket and the panel's
// details.
TEST_F(GameEventLeaderboardScreenTest, ThreeSlotsWithTheSecondRunningSelectItsCard) {
    ASSERT_TRUE(Open());
    ASSERT_EQ(Tab().Cards().size(), 3U);
    EXPECT_EQ(Card(1).SlotData().get(), &SlotAt(1));
    EXPECT_FALSE(Card(0).IsSelected());
    EXPECT_TRUE(Card(1).IsSelected());
    EXPECT_EQ(Tab().SelectedCard().Get(), &Card(1));
    EXPECT_EQ(screen->LastSlotSelected().get(), &SlotAt(1));
    EXPECT_TRUE(Shown(screen->LbMissionCancelButton()));
    EXPECT_FALSE(Shown(screen->LbMissionStartButton()));
    EXPECT_FALSE(Shown(screen->LbMissionCompleteButton()));
    EXPECT_FALSE(GoldenTicketShown());
    // The shown button bounces.
    const auto effect = [](const Engine::Ref<Loomwork::UI::LoomButton>& button) {
        return button->SceneObject()->GetComponent<LeaderboardButtonEffect>();
    };
    EXPECT_TRUE(effect(screen->LbMissionCancelButton())->IsPlaying());
    EXPECT_FALSE(effect(screen->LbMissionStartButton())->IsPlaying());
    // The gold mission asks for 5 and nothing has been collected; its two rewards are 2 medal and
    // 2 laurel points.
    EXPECT_EQ(Card(2).ProgressText(), "0/5");
    EXPECT_EQ(Card(2).MedalText(), "2");
    EXPECT_EQ(Card(2).LaurelText(), "2");
    // The panel details the running mission, its countdown running in the started colour.
    EXPECT_EQ(Panel().SlotData().get(), &SlotAt(1));
    EXPECT_TRUE(Panel().IsActiveShown());
    // The view settings list the stone mission under this key.
    EXPECT_EQ(Panel().DescriptionKey(), "collect_key");
    EXPECT_EQ(Panel().ProgressText(), "0/15");
    EXPECT_EQ(Panel().MedalReward(), 3);
    EXPECT_EQ(Panel().LaurelReward(), 1);
    EXPECT_TRUE(Panel().IsCountdownRunning());
    EXPECT_EQ(Panel().TimerColor(), (Engine::Color{0, 1, 1, 1}));
}

// The icon of a mission: its own in the view settings, else its first resource's; the panel
// lists the resources only for a mission that asks several.
TEST_F(GameEventLeaderboardScreenTest, CardsAndThePanelShowTheMissionsIconsAndResources) {
    ASSERT_TRUE(Open());
    // Wood has neither a mission icon nor a resource icon in the settings, so the name is empty.
    // Stone falls back to its resource's icon, while gold's own icon wins over the one for the
    // Gold resource.
    EXPECT_EQ(Card(0).IconName(), "");
    EXPECT_EQ(Card(1).IconName(), "Icons/Stone");
    EXPECT_EQ(Card(2).IconName(), "Icons/GoldRush");
    EXPECT_EQ(Panel().IconName(), "Icons/Stone");
    EXPECT_TRUE(Panel().RequiredResourceIcons().empty());
    TapCard(2);
    EXPECT_EQ(Panel().SlotData().get(), &SlotAt(2));
    EXPECT_EQ(Panel().IconName(), "Icons/GoldRush");
    // The icons keep the order in which the mission lists its resources.
    EXPECT_EQ(Panel().RequiredResourceIcons(),
              (std::vector<std::string>{"Icons/Gold", "Icons/Diamond"}));
    // Without a description of its own the mission's id is its text.
    EXPECT_EQ(Panel().DescriptionKey(), "gold");
}

TEST_F(GameEventLeaderboardScreenTest, ThePanelEmptiesWithTheSelectionAndColoursItsMissionsState) {
    ASSERT_TRUE(Open());
    // Cancelled without the premium: the slot locks and nothing is selected.
    Tap(screen->LbMissionCancelButton());
    // The panel follows the selection, so clearing it empties the slot, hides the active part and
    // stops the countdown.
    EXPECT_EQ(Panel().SlotData(), nullptr);
    EXPECT_FALSE(Panel().IsActiveShown());
    EXPECT_FALSE(Panel().IsCountdownRunning());
    EXPECT_EQ(Panel().TimerText(), "--:--:--");

    TapCard(2);
    // A fresh mission fills the panel too, but its timer text stays white because it has not been
    // started.
    EXPECT_TRUE(Panel().IsActiveShown());
    EXPECT_EQ(Panel().TimerColor(), Engine::Color::White());
    // Done, the mission reads as such in the scene's green; failed as well, it reads as timed
    // out while the green stays.
    auto& mission = *SlotAt(2).ActiveSlotMission();
    const Engine::Color green{0.45f, 0.9f, 0.3f, 1};
    mission.SetProgressChecked(mission.Target());
    // The mission was changed directly, so the test redraws the panel by hand with the slot it
    // already shows.
    Panel().UpdateView(Panel().SlotData());
    EXPECT_EQ(Panel().DescriptionKey(), "challenge_mission_completed_key");
    EXPECT_EQ(Panel().TimerColor(), green);
    mission.FailMission();
    Panel().UpdateView(Panel().SlotData());
    EXPECT_EQ(Panel().DescriptionKey(), "challenge_mission_timeout_key");
    EXPECT_EQ(Panel().TimerColor(), green);
}

// The purchase comes while the panel is open and nothing redraws it by hand, so the panel has to
// react by itself. Multiplying the raised value again would give 4 × 1.5 = 6 in place of 4.
TEST_F(GameEventLeaderboardScreenTest, ThePremiumRaisesThePanelsMedalPointsOnce) {
    ASSERT_TRUE(Open());
    EXPECT_EQ(Panel().MedalReward(), 3);
    // 3 × 1.5 rounds half to even.
    controller->SetEventPremiumPurchased("cup", IAPPremiumPassType::SinglePass);
    EXPECT_EQ(Panel().MedalReward(), 4);
}

TEST_F(GameEventLeaderboardScreenTest, OneFreshCardPulsesAfterTwoSecondsUntilACardIsTapped) {
    ASSERT_TRUE(Open());
    // Eighteen frames make 1.8 s, just short of the two-second wait; the three after them bring it
    // to 2.1 s.
    StepFrames(18, 0.1f);
    EXPECT_FALSE(Card(0).IsIdlePlaying());
    StepFrames(3, 0.1f);
    // The first card whose mission is not started, and only it.
    EXPECT_TRUE(Card(0).IsIdlePlaying());
    EXPECT_FALSE(Card(1).IsIdlePlaying());
    EXPECT_FALSE(Card(2).IsIdlePlaying());

    TapCard(2);
    EXPECT_FALSE(Card(0).IsIdlePlaying());
    // After a tap even an explicit request is refused: the 2.5 s that follow would be enough for
    // the wait to run out.
    Tab().TryStartIdleAnimation();
    StepFrames(25, 0.1f);
    EXPECT_FALSE(Card(0).IsIdlePlaying());
}

TEST_F(GameEventLeaderboardScreenTest, LosingFocusLetsTheCardsIdleAgainOnceItReturns) {
    ASSERT_TRUE(Open());
    TapCard(2);
    // The tap on the card has ended the idling, and the return of focus allows it again. The wait
    // runs anew from here, so 2.1 s are enough for the pulse.
    Engine::ApplicationMessages::SendFocus(false);
    Engine::ApplicationMessages::SendFocus(true);
    StepFrames(21, 0.1f);
    EXPECT_TRUE(Card(0).IsIdlePlaying());
    // The selection is kept and drawn again.
    EXPECT_TRUE(Card(2).IsSelected());
    EXPECT_TRUE(Shown(screen->LbMissionStartButton()));
}

TEST_F(GameEventLeaderboardScreenTest, ATapSelectsAFreshSlotAndTheStartButtonWaitsForTheRunning) {
    ASSERT_TRUE(Open());
    TapCard(2);
    EXPECT_TRUE(Card(2).IsSelected());
    EXPECT_FALSE(Card(1).IsSelected());
    // The mark belongs to the selected card while its mission is fresh, and it is gone at the end
    // of the test once that mission has started.
    EXPECT_TRUE(Card(2).IsReplaceShown());
    EXPECT_TRUE(Shown(screen->LbMissionStartButton()));
    EXPECT_FALSE(Shown(screen->LbMissionCancelButton()));
    // Another mission runs: the start only points at it with its hint.
    ASSERT_TRUE(screen->PlayHint());
    // The bubble starts fully transparent, so the later alpha above one half can only come from
    // the tap.
    EXPECT_EQ(screen->PlayHint()->Bubble()->Alpha(), 0);
    Tap(screen->LbMissionStartButton());
    EXPECT_FALSE(SlotAt(2).ActiveSlotMission()->IsStarted());
    // Half a second gives the bubble time to fade in past one half.
    StepFrames(5, 0.1f);
    EXPECT_GT(screen->PlayHint()->Bubble()->Alpha(), 0.5f);

    // The running one cancelled (no premium: its slot locks), the fresh one starts.
    TapCard(1);
    // The cancel clears the selection along with locking the slot, which leaves no unlocked slot
    // selected and so brings up the golden ticket.
    Tap(screen->LbMissionCancelButton());
    EXPECT_TRUE(SlotAt(1).IsLocked());
    EXPECT_FALSE(Tab().SelectedCard());
    EXPECT_TRUE(GoldenTicketShown());
    TapCard(2);
    // The same tap that was refused before now starts the mission, because nothing else is
    // running.
    Tap(screen->LbMissionStartButton());
    EXPECT_TRUE(SlotAt(2).ActiveSlotMission()->IsStarted());
    EXPECT_TRUE(Shown(screen->LbMissionCancelButton()));
    EXPECT_FALSE(Card(2).IsReplaceShown());
}

// Both cases run on one fixture, so the second begins where the first ended: slot 1 is locked and
// no mission runs, which lets slot 2 start.
TEST_F(GameEventLeaderboardScreenTest, CollectingLocksTheSlotWithoutThePremiumAndPaysOnce) {
    struct Case {
        bool premium;
        std::size_t slot;
        bool locked;
        // Three in both cases but by different sums: stone's 3 points as they are, and gold's 2
        // raised by the premium.
        std::int32_t medals;
    };

    // Slot 1 runs from the start; with the premium (2 × 1.5 medals) slot 2 is started.
    for (const Case c : {Case{false, 1, true, 3}, Case{true, 2, false, 3}}) {
        if (c.premium) {
            controller->SetEventPremiumPurchased("cup", IAPPremiumPassType::SinglePass);
            // Started before the screen opens, so that the opening selects this slot as the
            // running one.
            controller->Challenge().StartMission(SlotAt(c.slot));
        }
        ASSERT_TRUE(Open());
        auto& mission = *SlotAt(c.slot).ActiveSlotMission();
        // Reaching the target by hand stands in for collecting the resources.
        mission.SetProgressChecked(mission.Target());
        std::vector<std::int32_t> paid;
        // Captures `paid` by reference and is declared after it, so the subscription is dropped
        // first at the end of each pass.
        auto subscription = controller->Challenge().RewardPaid.Subscribe(
            [&](Slot&, std::int32_t medals, std::int32_t) { paid.push_back(medals); });
        // A copy of the shared pointer keeps the slot at hand for the second collect, after the
        // selection has been cleared.
        const auto slot = screen->LastSlotSelected();
        ASSERT_EQ(slot.get(), &SlotAt(c.slot));
        Tap(screen->LbMissionCompleteButton());
        EXPECT_EQ(paid, std::vector<std::int32_t>{c.medals}) << c.premium;
        EXPECT_EQ(SlotAt(c.slot).IsLocked(), c.locked) << c.premium;
        EXPECT_FALSE(Tab().SelectedCard()) << c.premium;
        // With the premium the slot stays open after the collect, so the card shows no lock.
        EXPECT_EQ(Card(c.slot).IsLockedShown(), c.locked) << c.premium;
        // A second collect of the same slot pays nothing.
        Tab().GetReward(*slot);
        EXPECT_EQ(paid.size(), 1U) << c.premium;
        // The half second lets the screen finish closing, so that the next pass finds a newly
        // opened one.
        screen->ForceClose({});
        StepFrames(5, 0.1f);
    }
}

// Signed out (or offline) the player is told so, and the buttons change nothing.
TEST_F(GameEventLeaderboardScreenTest, WithoutAnAccountTheButtonsOnlyShowTheConnectionAlert) {
    // Only the account is missing here, as the fixture has set the network to reachable.
    serverTime->account = false;
    ASSERT_TRUE(Open());
    auto& mission = *SlotAt(1).ActiveSlotMission();
    std::vector<std::int32_t> paid;
    auto subscription = controller->Challenge().RewardPaid.Subscribe(
        [&](Slot&, std::int32_t medals, std::int32_t) { paid.push_back(medals); });
    // Drops whatever the opening logged, so the three entries compared below come from the three
    // taps.
    serverTime->calls.clear();
    Tap(screen->LbMissionCancelButton());
    EXPECT_TRUE(mission.IsStarted());
    EXPECT_FALSE(SlotAt(1).IsLocked());
    // The mission is completed by hand so that the complete button has a reward to refuse.
    mission.SetProgressChecked(mission.Target());
    Tap(screen->LbMissionCompleteButton());
    EXPECT_TRUE(paid.empty());
    // The same mission object is still in the slot, so the refused collect has not replaced it.
    EXPECT_EQ(SlotAt(1).ActiveSlotMission().get(), &mission);
    // Raised directly like the two before it, whichever of the buttons is showing at the moment.
    Tap(screen->LbMissionStartButton());
    EXPECT_FALSE(SlotAt(0).ActiveSlotMission()->IsStarted());
    // One alert a tap.
    EXPECT_EQ(serverTime->calls,
              std::vector<std::string>(3, "ShowAlert not_internet_connection_key 0.800000"));

    // Signed in again, the collect pays.
    serverTime->account = true;
    // The earlier refusal used nothing up: the same completed mission now pays its 3 points, once.
    Tap(screen->LbMissionCompleteButton());
    EXPECT_EQ(paid, std::vector<std::int32_t>{3});
}

TEST_F(GameEventLeaderboardScreenTest, TheRunningCardCountsItsTimeDownAndALockedOneItsUnlock) {
    ASSERT_TRUE(Open());
    // Slot 1's mission runs for its 15 minutes; the fresh cards show no countdown.
    EXPECT_TRUE(Card(1).IsMissionTimerShown());
    EXPECT_FALSE(Card(1).IsUnlockTimerShown());
    // The mission started in the fixture, so 5 s of slack around 900 s cover the time spent until
    // this check.
    EXPECT_NEAR(Card(1).CountdownLeft().TotalSeconds(), 15 * 60, 5);
    EXPECT_FALSE(Card(0).IsMissionTimerShown());
    EXPECT_FALSE(Card(0).IsUnlockTimerShown());

    // Collected without the premium, the slot cools down for its 30 minutes.
    auto& mission = *SlotAt(1).ActiveSlotMission();
    mission.SetProgressChecked(mission.Target());
    Tap(screen->LbMissionCompleteButton());
    ASSERT_TRUE(SlotAt(1).IsLocked());
    // A card shows one countdown at a time; the collect swaps the mission's for the unlock's,
    // which starts at 1800 s.
    EXPECT_FALSE(Card(1).IsMissionTimerShown());
    EXPECT_TRUE(Card(1).IsUnlockTimerShown());
    EXPECT_NEAR(Card(1).CountdownLeft().TotalSeconds(), 30 * 60, 5);
}

// Short of the cool-down's end the card is drawn again and the premium is offered while its popup
// is due; skipped in full the slot unlocks.
TEST_F(GameEventLeaderboardScreenTest, TheLockedCardsSkipButtonShortensItsCoolDown) {
    // The game clock and the saved timers' clock agree on 2 March.
    TimeManager::SetUnixTimestamp(1'803'945'600);
    TimeManager::LoadSavedTime();
    // Copied after the game clock has been set and loaded. With different times in the two, the
    // cool-down's end and the time left would be measured on different clocks.
    serverTime->now = TimeManager::UTCNow();
    ASSERT_TRUE(Open());
    // Cancelled without the premium, the running slot cools down for its half hour.
    Tap(screen->LbMissionCancelButton());
    ASSERT_TRUE(SlotAt(1).IsLocked());
    // Looks an object up by its path under the given root; the path has to exist in the scene, as
    // the result is used without a check.
    const auto button = [](const Engine::SceneObject& root, std::string_view path) {
        return root.Transform().Find(path)->SceneObject();
    };
    // Opens the skip screen from the locked card and gives it two short frames to appear; the
    // result is empty if it did not.
    const auto skip = [&] {
        Tap(button(*Card(1).SceneObject(), "LockedState/MissionCardSkipTime")
                ->GetComponent<Loomwork::UI::LoomButton>());
        StepFrames(2, 0.01f);
        return UIScreenLayout::FindScreen<SkipTimeScreen>();
    };
    const auto ticketShown = [] {
        return static_cast<bool>(UIScreenLayout::FindScreen<ChallengeEventGoldenTicketScreen>());
    };

    // Closed at once: the premium's popup is due the first time only.
    for (const bool due : {true, false}) {
        const auto skipScreen = skip();
        ASSERT_TRUE(skipScreen) << due;
        // Closing without applying spends nothing, so the slot has to remain locked in both
        // passes.
        button(*skipScreen->SceneObject(), "SkipTimeClose")
            ->GetComponent<Engine::UI::Button>()
            ->OnClick.Raise();
        // One second covers the closing of the skip screen and, in the first pass, the opening of
        // the premium's popup.
        StepFrames(10, 0.1f);
        EXPECT_FALSE(UIScreenLayout::FindScreen<SkipTimeScreen>()) << due;
        EXPECT_TRUE(SlotAt(1).IsLocked()) << due;
        EXPECT_TRUE(Card(1).IsUnlockTimerShown()) << due;
        EXPECT_EQ(ticketShown(), due) << due;
        // The popup must be closed before the next pass, or it would still be found there and
        // count as a second offer.
        if (const auto ticket = UIScreenLayout::FindScreen<ChallengeEventGoldenTicketScreen>()) {
            StepFrames(5, 0.1f);
            Tap(button(*ticket->SceneObject(), "GoldenTicketPanel/GoldenTicketClose")
                    ->GetComponent<Loomwork::UI::LoomButton>());
            StepFrames(10, 0.1f);
        }
    }

    // An hour's item for the half hour: a full skip.
    Give(ResourceType::SkipTimeTier2, 1);
    const auto skipScreen = skip();
    ASSERT_TRUE(skipScreen);
    // The cool-down has at most 30 minutes left and the item skips 60, so a single one covers it.
    skipScreen->SetSelectedResourceCount(1);
    button(*skipScreen->SceneObject(), "SkipTimeApply")
        ->GetComponent<Engine::UI::Button>()
        ->OnClick.Raise();
    // Waits 3 s so that both the closing of the screen and the unlock are over before the checks.
    StepFrames(30, 0.1f);
    EXPECT_FALSE(UIScreenLayout::FindScreen<SkipTimeScreen>());
    EXPECT_FALSE(SlotAt(1).IsLocked());
    EXPECT_FALSE(ticketShown());
}

TEST_F(GameEventLeaderboardScreenTest, WithThePremiumACancelReplacesMidwayAndBlocksInputFor09s) {
    controller->SetEventPremiumPurchased("cup", IAPPremiumPassType::SinglePass);
    ASSERT_TRUE(Open());
    // Lets the opening settle, so that the blocked input seen below is due to the cancel alone.
    StepFrames(5, 0.1f);
    ASSERT_TRUE(screen->Interactable());
    // The tap includes a frame of 0.01 s. Input is blocked at once, while the mission stays active
    // until the card has shrunk; two more frames put the clock at 0.21 s, past the swap.
    Tap(screen->LbMissionCancelButton());
    EXPECT_FALSE(screen->Interactable());
    EXPECT_TRUE(controller->Challenge().Record()->HasActiveMission());
    StepFrames(2, 0.1f);
    // Past the shrink (0.2 s) the mission is replaced and the slot stays open.
    EXPECT_FALSE(controller->Challenge().Record()->HasActiveMission());
    EXPECT_FALSE(SlotAt(1).IsLocked());
    EXPECT_FALSE(Tab().SelectedCard());
    // Six frames bring the time since the tap to about 0.81 s, still inside the 0.9 s block; the
    // next two reach 1.01 s and input is back.
    StepFrames(6, 0.1f);
    EXPECT_FALSE(screen->Interactable());
    StepFrames(2, 0.1f);
    EXPECT_TRUE(screen->Interactable());
}

TEST_F(GameEventLeaderboardScreenTest, CompletedCardsPulseWhileTheSelectedOneIsNotCompleted) {
    // Stone's target is 15, so the running mission is already complete when the screen opens.
    SlotAt(1).ActiveSlotMission()->SetProgressChecked(15);
    ASSERT_TRUE(Open());
    // The completed card is itself the selected one here, so it does not pulse.
    EXPECT_FALSE(Card(1).IsCompletePlaying());
    TapCard(2);
    EXPECT_TRUE(Card(1).IsCompletePlaying());
    EXPECT_FALSE(Card(2).IsCompletePlaying());
    // Clearing the selection stops the pulse although the mission is still complete: it takes a
    // selected card that is not completed.
    screen->InitializeDefaultButtonState(nullptr);
    EXPECT_FALSE(Card(1).IsCompletePlaying());
}

TEST_F(GameEventLeaderboardScreenTest, TheTargetPageChoosesTheStartTab) {
    using Tab = GameEventLeaderboardScreen::Tab;
    using Section = GameEventScreenSectionType;

    struct Case {
        // Empty when the opener names no page, which leads to the missions tab just as Pass and
        // Quests do.
        std::optional<Section> target;
        Tab tab;
    };

    for (const Case c :
         {Case{Section::Products, Tab::Club}, Case{Section::Leaderboards, Tab::Leaderboards},
          Case{Section::Pass, Tab::Missions}, Case{Section::Quests, Tab::Missions},
          Case{std::nullopt, Tab::Missions}}) {
        GameEventScreenParameters parameters;
        parameters.targetPage = c.target;
        ASSERT_TRUE(Open(parameters));
        // The tab is already chosen after the single short frame of Open, without a call to
        // SelectTab.
        EXPECT_EQ(screen->SelectedTab(), c.tab)
            << static_cast<int>(c.target.value_or(Section::None));
        EXPECT_EQ(screen->ClubPage()->SceneObject()->ActiveSelf(), c.tab == Tab::Club);
        // Each case needs a fresh opening, because the target page is handed over with the
        // parameters of Show.
        screen->ForceClose({});
        StepFrames(5, 0.1f);
    }
}

TEST_F(GameEventLeaderboardScreenTest, TheFootersCountdownHintsAndTakesThePremiumLookOnAPurchase) {
    ASSERT_TRUE(Open());
    // Gives the footer time to start and its countdown time to write a first text.
    StepFrames(2, 0.1f);
    const auto footer = screen->SceneObject()
                            ->Transform()
                            .Find("Window/Footer")
                            ->SceneObject()
                            ->GetComponent<GameEventLeaderboardScreenFooter>();
    ASSERT_TRUE(footer);
    Engine::Transform& strip = footer->SceneObject()->Transform();
    // The bubble belongs to the footer and is a different object from the hint beside the start
    // button.
    const auto hint =
        strip.Find("EventTimerHint")->SceneObject()->GetComponent<PlayButtonMessage>();
    const auto flare = strip.Find("EventTimer/PremiumFlare")->SceneObject();
    const Engine::Color gold{1, 0.8f, 0.25f, 1};
    // The cup runs until 15 March; the test's day is 10 March.
    EXPECT_FALSE(footer->CountdownText().empty());
    EXPECT_NE(footer->CountdownText(), "--:--:--");
    EXPECT_FALSE(footer->IsPremiumShown());
    ASSERT_EQ(footer->CounterGraphics().size(), 1U);
    EXPECT_EQ(footer->CounterGraphics()[0]->Color(), Engine::Color::White());

    Tap(strip.Find("EventTimer")->SceneObject()->GetComponent<Loomwork::UI::LoomButton>());
    StepFrames(5, 0.1f);
    EXPECT_GT(hint->Bubble()->Alpha(), 0.5f);

    controller->SetEventPremiumPurchased("cup", IAPPremiumPassType::SinglePass);
    // No frame has passed since the purchase, so the flare was switched on within the call itself.
    EXPECT_TRUE(flare->ActiveSelf());
    // At 0.4 s the 0.3 s colour tween is over, so the counter can be compared with the exact gold.
    StepFrames(4, 0.1f);
    EXPECT_TRUE(footer->IsPremiumShown());
    EXPECT_EQ(footer->CounterGraphics()[0]->Color(), gold);
    // The flare's sweep of 0.5 s and 0.8 s more.
    StepFrames(8, 0.1f);
    // The time since the purchase is 0.4 + 0.8 = 1.2 s, still short of the 1.3 s total; three more
    // frames make it 1.5 s.
    EXPECT_TRUE(flare->ActiveSelf());
    StepFrames(3, 0.1f);
    EXPECT_FALSE(flare->ActiveSelf());

    // A footer that shows no hint hides its bubble for good; one opened with the premium owned
    // wears the premium look from its first frame.
    const auto holder = Engine::SceneObject::Create("Holder");
    // Under an inactive parent the copy does not wake yet, which leaves room to set its flag
    // first; the footer reads that flag on waking.
    holder->SetActive(false);
    const auto quiet =
        Tarn::Extensions::EngineClassesExtensions::Instantiate(*footer, &holder->Transform());
    ASSERT_TRUE(Runtime::PopulateFromJsonText(R"({"_disableTimerMessage": true})",
                                              Runtime::RecordRef(*quiet)));
    // Wakes the copy with the flag in place, while the cup's premium is already owned.
    holder->SetActive(true);
    StepFrames(1, 0.1f);
    Engine::Transform& quietStrip = quiet->SceneObject()->Transform();
    EXPECT_FALSE(quietStrip.Find("EventTimerHint")->SceneObject()->ActiveSelf());
    EXPECT_TRUE(quiet->IsPremiumShown());
    // The tap still reaches the handler, which does nothing because the hint is disabled.
    Tap(quietStrip.Find("EventTimer")->SceneObject()->GetComponent<Loomwork::UI::LoomButton>());
    StepFrames(5, 0.1f);
    EXPECT_FALSE(quietStrip.Find("EventTimerHint")->SceneObject()->ActiveSelf());
}

TEST_F(GameEventLeaderboardScreenTest, TheBoardTabHidesTheMissionButtonsForTheGoldenTicket) {
    ASSERT_TRUE(Open());
    // The mission buttons' shared parent, reached through one of them because the screen gives no
    // access to it.
    const auto root = screen->LbMissionCancelButton()->SceneObject()->Transform().Parent();
    screen->SelectTab(GameEventLeaderboardScreen::Tab::Leaderboards);
    EXPECT_FALSE(root->SceneObject()->ActiveSelf());
    EXPECT_TRUE(GoldenTicketShown());
    // Selections while the board shows leave the buttons alone.
    controller->Challenge().SelectSlot(SlotAt(2));
    // The screen listens to the challenge's selections only while the missions tab is selected, so
    // it still holds the running slot.
    EXPECT_EQ(screen->LastSlotSelected().get(), &SlotAt(1));
    screen->SelectTab(GameEventLeaderboardScreen::Tab::Missions);
    EXPECT_TRUE(root->SceneObject()->ActiveSelf());
    // Back on the missions tab the button matches the slot the screen remembers: slot 1 is
    // running, so cancel shows.
    EXPECT_TRUE(Shown(screen->LbMissionCancelButton()));
    EXPECT_FALSE(GoldenTicketShown());
}

TEST_F(GameEventLeaderboardScreenTest, TheClubPageFillsOnceWithTheEventsProducts) {
    ASSERT_TRUE(Open());
    screen->SelectTab(GameEventLeaderboardScreen::Tab::Club);
    // A frame for the page to fill after its tab is selected.
    StepFrame(0.01f);
    const auto& club = *screen->ClubPage();
    EXPECT_EQ(club.TitleKey(), "cup_club_key");
    ASSERT_EQ(club.ProductsController()->Products().size(), 1U);
    // Holds the first card itself, for the identity check after the page has been left and opened
    // again.
    const Engine::Ref<GameEventStoreProduct> card = club.ProductsController()->Products().front();
    EXPECT_EQ(card->Product().Id(), "cup_pack");
    // The golden ticket takes the mission buttons' place on this tab as it does on the board.
    EXPECT_TRUE(GoldenTicketShown());
    // Back on it later, the page keeps its cards.
    screen->SelectTab(GameEventLeaderboardScreen::Tab::Missions);
    StepFrame(0.01f);
    screen->SelectTab(GameEventLeaderboardScreen::Tab::Club);
    StepFrame(0.01f);
    ASSERT_EQ(club.ProductsController()->Products().size(), 1U);
    // The count alone would also pass if the page had been rebuilt with an equal card; the same
    // object shows that it was not.
    EXPECT_EQ(club.ProductsController()->Products().front().Get(), card.Get());
}

TEST_F(GameEventLeaderboardScreenTest, AnAutomaticOpeningHoldsInputUntilItsInfoAt13s) {
    // The first pass is the control: opened without the info popup, the screen takes input from
    // its first frame.
    for (const bool automatic : {false, true}) {
        GameEventScreenParameters parameters;
        parameters.shouldShowInfoPopup = automatic;
        ASSERT_TRUE(Open(parameters));
        EXPECT_EQ(screen->Interactable(), !automatic) << automatic;
        // Twelve frames make 1.2 s, just before the 1.3 s delay ends, and the two after them reach
        // 1.4 s.
        StepFrames(12, 0.1f);
        EXPECT_EQ(screen->Interactable(), !automatic) << automatic;
        StepFrames(2, 0.1f);
        EXPECT_TRUE(screen->Interactable()) << automatic;
        screen->ForceClose({});
        StepFrames(5, 0.1f);
    }
}

TEST_F(GameEventLeaderboardScreenTest, AnAbortedBoardCallShowsItsKeyAndOthersOnlyInDevelopment) {
    using Sunmeadow::Nakama::NakamaOperationStatus;
    using Sunmeadow::Nakama::NakamaResultCode;
    ASSERT_TRUE(Open());
    const auto& banner = screen->ErrorNotification();
    ASSERT_TRUE(banner);

    struct Case {
        NakamaResultCode code;
        const char* message;
        Loomwork::BuildConfiguration build;
        // The text key expected on the banner, not a translated text.
        const char* shownKey;  // none: nothing shows
    };

    const auto release = Loomwork::BuildConfiguration::Release;
    const auto development = Loomwork::BuildConfiguration::Development;
    for (const Case c : {
             // An aborted call whose message reports a wrong leaderboard id, in either letter
             // case, is shown under the expired key. The shorter message without the id goes
             // through as its own key. A NotFound shows nothing even in a development build.
             Case{NakamaResultCode::ClientAbortedError, "wrong leaderboard id: cup_lb", release,
                  "lb_expired_key"},
             Case{NakamaResultCode::ClientAbortedError, "WRONG LEADERBOARD ID: CUP_LB", release,
                  "lb_expired_key"},
             Case{NakamaResultCode::ClientAbortedError, "wrong leaderboard", release,
                  "wrong leaderboard"},
             Case{NakamaResultCode::ServerError, "server_error_key", release, nullptr},
             Case{NakamaResultCode::ServerError, "server_error_key", development,
                  "server_error_key"},
             Case{NakamaResultCode::NotFound, "missing", development, nullptr},
         }) {
        // The settings instance is shared, so each case sets the build it needs and does not
        // depend on the one before.
        Loomwork::LoomGameSettings<>::Instance()->SetBuildConfiguration(c.build);
        // The banner is hidden and given a full second to go, or an error left from the previous
        // case would count as shown in this one.
        banner->HideError();
        StepFrames(10, 0.1f);
        screen->ShowLeaderboardError(NakamaOperationStatus(c.code, c.message, "ListRecords"));
        EXPECT_EQ(banner->IsShown(), c.shownKey != nullptr) << c.message;
        if (c.shownKey != nullptr) {
            // Reads the key from the text module on the banner's own object, so the check does not
            // depend on the loaded texts.
            EXPECT_EQ(banner->SceneObject()
                          ->GetComponent<Loomwork::Localization::LocalizedTextModule>()
                          ->Key(),
                      c.shownKey)
                << c.message;
        }
    }
}

}  // namespace
}  // namespace Game
