/*
 * Checks the sort keys and sorting of missions through the page's static functions, then drives
 * one mission view and the page's scroll locks on an instantiated event screen. The first two
 * tests need no scene: they build missions from small value tables and compare keys or order. The
 * fixture's tests take the screen's view, bind it to a mission with Initialize, then press buttons
 * or step frames and read back the shown button, the mission and the recorded calls. Time moves
 * only when a test steps frames, so each delay is checked on both sides of its limit. The table
 * tests reuse one view across their rows, so they compare against values read in the same pass.
 */
#include "events_ui/game_event_screen_missions_page.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "buildings/buildings_test_support.h"
#include "events_ui/game_event_page_test_support.h"
#include "events_ui/gems_mine_loot_screen.h"
#include "extensions/sound/sound_services_test_support.h"
#include "host/app_host/app_host.h"
#include "host/app_host/app_host_action_extensions.h"
#include "platform/engine/find_objects.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/scroll_rect.h"
#include "platform/engine/ui/ui_component_types.h"
#include "platform/engine/ui/ui_text.h"
#include "save/game_event_active_mission.h"
#include "save/save_test_support.h"
#include "settings/daily_missions_settings.h"
#include "ui/widgets/loom_button.h"

namespace Game {
namespace GameEventMissionsPageTest {

using Order = GameEventMissionView::Order;

// A mission of `target` 10 with its tier flags, progress and reward taken.
struct MissionCase {
    // The order of the fields matters: the cases name them with designated initializers, which
    // must follow the declaration order. A field left out keeps its default, so {} is a basic
    // mission at 0 of 10 with its reward untaken.
    bool premium = false;
    bool mega = false;
    bool super = false;
    int progress = 0;
    bool taken = false;
};

std::shared_ptr<GameEventActiveMission> MakeMission(const MissionCase& one) {
    auto mission = std::make_shared<GameEventActiveMission>(DailyMission(), 10, one.premium,
                                                            one.mega, one.super);
    // Progress is set before the take, so a case with progress 10 and taken is a mission already
    // completed when its reward goes.
    mission->SetProgress(one.progress);
    if (one.taken) {
        mission->TakeReward(false);
    }
    return mission;
}

// The keys of both passes: an untaken tier mission locks until its tier is bought; with the
// triple pass the plain premium flag counts for nothing.
TEST(GameEventScreenMissionsPageTest, TheOrderKeysFollowTheMissionsStateAndTier) {
    // One mission is keyed twice: `single` is the expected key from GetMissionOrder, which sees
    // only premiumBought, and `triple` the one from GetMegaPassMissionOrder, which sees megaBought
    // and superBought.
    struct Case {
        MissionCase mission;
        bool premiumBought;
        bool megaBought;
        bool superBought;
        Order single;
        Order triple;
    };

    // Each pass ignores the other's tiers. A completed premium mission with nothing bought is
    // LockedCompleted in the single pass but Completed in the triple one, and a completed mega
    // mission the reverse. Owning mega does not open a super mission: the last row stays
    // LockedCompleted. A taken reward has the same key in both.
    const Case cases[] = {
        {{}, false, false, false, Order::InProgress, Order::InProgress},
        {{.progress = 10}, false, false, false, Order::Completed, Order::Completed},
        {{.progress = 10, .taken = true},
         false,
         false,
         false,
         Order::RewardTaken,
         Order::RewardTaken},
        {{.premium = true}, false, false, false, Order::Locked, Order::InProgress},
        {{.premium = true, .progress = 10},
         false,
         false,
         false,
         Order::LockedCompleted,
         Order::Completed},
        {{.premium = true}, true, false, false, Order::NotStartedPremium, Order::InProgress},
        {{.mega = true}, false, false, false, Order::InProgress, Order::Locked},
        {{.mega = true, .progress = 10},
         false,
         false,
         false,
         Order::Completed,
         Order::LockedCompleted},
        {{.mega = true}, false, true, false, Order::InProgress, Order::NotStartedMegaPremium},
        {{.super = true}, false, true, true, Order::InProgress, Order::NotStartedSuperPremium},
        {{.super = true, .progress = 10},
         false,
         true,
         false,
         Order::Completed,
         Order::LockedCompleted},
    };
    for (std::size_t index = 0; index < std::size(cases); ++index) {
        // The row's index is printed with a failure, as the rows carry no name.
        SCOPED_TRACE(index);
        const Case& one = cases[index];
        const auto mission = MakeMission(one.mission);
        EXPECT_EQ(GameEventScreenMissionsPage::GetMissionOrder(*mission, one.premiumBought),
                  one.single);
        EXPECT_EQ(GameEventScreenMissionsPage::GetMegaPassMissionOrder(*mission, one.megaBought,
                                                                       one.superBought),
                  one.triple);
    }
}

// Claimable first, then by higher progress; equal keys and progress keep the data order.
TEST(GameEventScreenMissionsPageTest, MissionsSortByKeyThenProgressKeepingTheDataOrder) {
    // With the single pass and nothing bought the keys are RewardTaken, InProgress,
    // LockedCompleted, InProgress, InProgress, Completed. The three running missions then order by
    // progress, 0.7 before the two at 0.3, and those two stay in data order.
    const std::vector<MissionCase> data = {
        {.progress = 10, .taken = true},
        {.progress = 3},
        {.premium = true, .progress = 10},
        {.progress = 7},
        {.progress = 3},
        {.progress = 10},
    };
    std::vector<std::shared_ptr<GameEventActiveMission>> missions;
    for (const MissionCase& one : data) {
        missions.push_back(MakeMission(one));
    }
    // The copy shares the mission objects, and shared pointers compare by address. So the check
    // tells missions 1 and 4 apart although their contents are alike, which is what shows that the
    // sort is stable.
    auto sorted = missions;
    GameEventScreenMissionsPage::SortMissions(sorted, false, false, false, false);
    const std::vector<std::shared_ptr<GameEventActiveMission>> expected = {
        missions[5], missions[3], missions[1], missions[4], missions[2], missions[0]};
    EXPECT_EQ(sorted, expected);
}

// A view made from the shipped screen's mission template.
class GameEventMissionViewTest : public Testing::BuildingsTest {
protected:
    // Members are initialized before this body runs, so the host action can already read
    // `haptics`. Tweens and component types are set up before the screen is instantiated, because
    // the view is then looked up by its component type.
    GameEventMissionViewTest() {
        Start("{}");
        StartEnglishTexts({}, [this](Halden::IAppHostBuilder& builder) {
            Halden::AppHostActionExtensions::AddConfigureAction(
                builder, Halden::AppHostLayer::CommonServiceModules,
                Halden::AppHostAction::Callback("Tests.Sound", [this](Halden::IAppHost& host) {
                    Loomwork::Testing::RegisterSoundServices(
                        host, std::make_shared<Loomwork::Testing::RecordingAudioService>(),
                        haptics);
                }));
        });
        Engine::Tweens::Install();
        Engine::UI::RegisterComponentTypes();
        RegisterEventsUiComponentTypes();
        Testing::ReadShippedEventScreen()->Instantiate(Engine::SceneManager::GetActiveScene(),
                                                       nullptr);
        // Inactive objects are included, as the lookup must not depend on the template being
        // active. If several views are found, the last one is kept.
        for (const auto& each : Engine::FindObjectsByType<GameEventMissionView>(
                 Engine::FindObjectsInactive::Include)) {
            view = each;
        }
        // Taken out of the screen's hierarchy, the view no longer depends on the active state of
        // the objects above it.
        view->SceneObject()->Transform().SetParent(nullptr);
        view->SceneObject()->SetActive(true);
        // Drops whatever the setup recorded, so that a test can compare the whole list of calls
        // with its own.
        services->calls.clear();
    }

    // Raises the button's click event directly, without pointer input. `part` must name a child
    // that holds a LoomButton, since neither lookup is checked.
    void Tap(const std::string& part) const {
        view->SceneObject()
            ->Transform()
            .Find(part)
            ->SceneObject()
            ->GetComponent<Loomwork::UI::LoomButton>()
            ->OnClick.Raise();
    }

    Engine::Ref<GameEventMissionView> view;
    std::shared_ptr<Loomwork::Testing::RecordingHapticService> haptics =
        std::make_shared<Loomwork::Testing::RecordingHapticService>();
};

// A running mission shows the locked placeholder; completed while shown, the take button comes
// within two seconds; the take gives the reward once, felt as a success, and shows the next-time
// layout.
TEST_F(GameEventMissionViewTest, ACompletedMissionIsTakenOnceAndWaitsForTheNextDay) {
    const auto mission = MakeMission({.progress = 3});
    int taken = 0;
    auto subscription = view->RewardTaken.Subscribe([&] { ++taken; });
    view->Initialize(mission, {}, 20);
    EXPECT_EQ(view->ShownButton(), GameEventMissionView::Button::Locked);
    EXPECT_EQ(view->Progress()->Text(), "3/10");
    // At 3 of 10 the take is refused, and silently: the alerts compared at the end come from the
    // two lock buttons alone.
    view->OnTakeRewardClick();
    EXPECT_FALSE(mission->RewardWasTaken());
    Tap("LockedTake");
    mission->SetProgress(10);
    // The view looks at its mission every 2 s. After 1 s it still shows the old state, and after 1
    // + 1.1 = 2.1 s the look has happened.
    StepFrame(1);
    EXPECT_EQ(view->ShownButton(), GameEventMissionView::Button::Locked);
    StepFrame(1.1f);
    EXPECT_EQ(view->ShownButton(), GameEventMissionView::Button::Take);
    view->OnTakeRewardClick();
    // The second take finds the reward already taken, so the event count and the haptic list both
    // stay at one.
    view->OnTakeRewardClick();
    EXPECT_TRUE(mission->RewardWasTaken());
    EXPECT_EQ(taken, 1);
    EXPECT_EQ(haptics->feedbacks,
              (std::vector<Loomwork::HapticFeedbackType>{Loomwork::HapticFeedbackType::Success}));
    EXPECT_EQ(view->ShownButton(), GameEventMissionView::Button::NextTime);
    Tap("NextTime");
    // Both alerts in tap order: the running mission's lock says it is not completed, the next-time
    // button that it is not ready. Each carries the view's 0.8 s.
    EXPECT_EQ(services->calls,
              (std::vector<std::string>{"ShowAlert ev_quest_not_completed_key 0.800000",
                                        "ShowAlert ev_quest_not_ready_key 0.800000"}));
}

// A completed premium mission offers the pass until it is bought and takes no tap before.
TEST_F(GameEventMissionViewTest, APremiumMissionOffersThePassUntilItIsBought) {
    const auto mission = MakeMission({.premium = true, .progress = 10});
    view->Initialize(mission, {}, 50);
    EXPECT_EQ(view->ShownButton(), GameEventMissionView::Button::PurchasePremium);
    view->OnTakeRewardClick();
    EXPECT_FALSE(mission->RewardWasTaken());
    // Binding the same mission again with the tier owned is enough to change the button; no frame
    // has to pass.
    view->Initialize(mission, {.premium = true}, 50);
    EXPECT_EQ(view->ShownButton(), GameEventMissionView::Button::Take);
}

// A completed mission needing a tier the player lacks shows that tier's purchase button (the
// last of premium, mega and super premium that applies), whose tap hands the mission's tiers to
// the page; buying that tier brings the take button.
TEST_F(GameEventMissionViewTest, AMissingTierShowsItsOwnPurchaseButton) {
    using Button = GameEventMissionView::Button;
    using Tiers = GameEventMissionView::Tiers;

    // `tap` is the first part of the purchase button's object name, or null for a row where no
    // purchase button is expected.
    struct Case {
        MissionCase mission;
        Tiers bought;
        Button shown;
        const char* tap;
    };

    for (const Case& test : {
             // Owning a lower tier does not help: a mega mission still asks for mega when premium
             // is owned. A mission flagged both mega and super asks for super, the later check. A
             // running mission shows the lock even when its tier is missing, so completion is
             // decided first.
             Case{
                 {.premium = true, .progress = 10}, {}, Button::PurchasePremium, "PurchasePremium"},
             Case{{.mega = true, .progress = 10},
                  {},
                  Button::PurchaseMegaPremium,
                  "PurchaseMegaPremium"},
             Case{{.mega = true, .progress = 10},
                  {.premium = true},
                  Button::PurchaseMegaPremium,
                  "PurchaseMegaPremium"},
             Case{{.super = true, .progress = 10},
                  {.megaPremium = true},
                  Button::PurchaseSuperPremium,
                  "PurchaseSuperPremium"},
             Case{{.mega = true, .super = true, .progress = 10},
                  {},
                  Button::PurchaseSuperPremium,
                  "PurchaseSuperPremium"},
             Case{{.mega = true, .progress = 10}, {.megaPremium = true}, Button::Take, nullptr},
             Case{{.mega = true, .progress = 3}, {}, Button::Locked, nullptr},
         }) {
        SCOPED_TRACE(static_cast<int>(test.shown));
        const auto mission = MakeMission(test.mission);
        std::vector<Tiers> asked;
        // The callback refers to this pass's `asked`, so it may be called only within the pass;
        // the next Initialize replaces it.
        view->Initialize(mission, test.bought, 50, ResourceType::None,
                         [&asked](const Tiers& tiers) { asked.push_back(tiers); });
        EXPECT_EQ(view->ShownButton(), test.shown);
        view->OnTakeRewardClick();
        // One check covers both outcomes: the click gives the reward exactly in the row that shows
        // Take.
        EXPECT_EQ(mission->RewardWasTaken(), test.shown == Button::Take);
        if (test.tap == nullptr) {
            continue;
        }
        // A purchase button's object name ends in the mission's id, so the lookup needs the id of
        // the mission just bound.
        Tap(std::string(test.tap) + "_" + mission->Id());
        // Asserted rather than expected, because front() on an empty vector is undefined.
        ASSERT_EQ(asked.size(), 1u);
        // The flags are the mission's own, not the missing or owned tiers: the mega and super
        // mission hands over both, and the mega mission of a premium owner hands over premium as
        // false.
        EXPECT_EQ(asked.front().premium, test.mission.premium);
        EXPECT_EQ(asked.front().megaPremium, test.mission.mega);
        EXPECT_EQ(asked.front().superPremium, test.mission.super);
        // With every tier owned, the same call suits each purchase row.
        view->SyncState({.premium = true, .megaPremium = true, .superPremium = true}, 0);
        EXPECT_EQ(view->ShownButton(), Button::Take);
    }
}

// A tier bought while the view offers it: the take button comes at once and the view's unlock
// plays 0.2 s × its place in the list later (the fourth view's at 0.6 s); a view that did not
// offer the tier (a basic or a running mission) plays none.
TEST_F(GameEventMissionViewTest, ABoughtTierUnlocksTheViewsOneAfterAnother) {
    struct Case {
        bool premium;
        int progress;
        int index;
        GameEventMissionView::Button shown;
        int unlocks;
    };

    using Button = GameEventMissionView::Button;
    for (const Case& test :
         {Case{true, 10, 0, Button::Take, 1}, Case{true, 10, 1, Button::Take, 1},
          Case{true, 10, 3, Button::Take, 1}, Case{false, 10, 3, Button::Take, 0},
          Case{true, 3, 3, Button::Locked, 0}}) {
        SCOPED_TRACE(std::to_string(test.index) + (test.premium ? " premium" : " basic"));
        const auto mission = MakeMission({.premium = test.premium, .progress = test.progress});
        view->Initialize(mission, {}, 50);
        // The play count carries over from row to row on the shared view, so each row measures
        // from its own start.
        const int before = view->UnlockPlays();
        view->SyncState({.premium = true}, test.index);
        EXPECT_EQ(view->ShownButton(), test.shown);
        const float at = GameEventMissionView::kUnlockStepSeconds * static_cast<float>(test.index);
        // For index 3 the unlock is due at 0.6 s: nothing at 0.55 s, played by 0.65 s. Index 0 has
        // no time before its unlock, and its step would be negative.
        if (test.index > 0) {
            StepFrame(at - 0.05f);
            EXPECT_EQ(view->UnlockPlays(), before);
        }
        StepFrame(0.1f);
        EXPECT_EQ(view->UnlockPlays(), before + test.unlocks);
        // A further second shows that the unlock does not repeat, and that a view which offered no
        // purchase does not play one late.
        StepFrame(1);
        EXPECT_EQ(view->UnlockPlays(), before + test.unlocks);
    }
}

// The shipped page's list holds still while any object locks it, one lock per object.
TEST_F(GameEventMissionViewTest, TheListScrollsOnceEveryLockerHasLetGo) {
    Engine::Ref<GameEventScreenMissionsPage> page;
    for (const auto& each : Engine::FindObjectsByType<GameEventScreenMissionsPage>(
             Engine::FindObjectsInactive::Include)) {
        page = each;
    }
    ASSERT_TRUE(page);
    // The scroll is read from the page's own object, and its vertical flag stands for whether the
    // list is locked.
    const auto scroll = page->SceneObject()->GetComponent<Engine::UI::ScrollRect>();
    ASSERT_TRUE(scroll);
    const auto walk = Engine::SceneObject::Create("Walk");
    const auto other = Engine::SceneObject::Create("OtherWalk");

    struct Step {
        bool add;
        Engine::Ref<Engine::SceneObject> locker;
        bool scrolls;
    };

    // Steps 0 to 2: `walk` locks twice, yet one release frees the list, so locks are not counted
    // per call. Steps 3 to 6: with two lockers the list stays still until the second lets go. Step
    // 7 releases a locker that holds nothing, which changes nothing.
    const std::vector<Step> steps{{true, walk, false},  {true, walk, false},  {false, walk, true},
                                  {true, walk, false},  {true, other, false}, {false, walk, false},
                                  {false, other, true}, {false, other, true}};
    EXPECT_TRUE(scroll->Vertical());
    for (std::size_t index = 0; index < steps.size(); ++index) {
        const Step& step = steps[index];
        if (step.add) {
            page->AddScrollLocker(step.locker);
        } else {
            page->RemoveScrollLocker(step.locker);
        }
        EXPECT_EQ(scroll->Vertical(), step.scrolls) << "step " << index;
    }
}

}  // namespace GameEventMissionsPageTest
}  // namespace Game
