/*
 * Drives the mine pass page, its reward screens and the leaderboard popup's level label against a
 * running event built from JSON settings. The fixture starts the event and keeps the container
 * object the save holds, so a test can act on the screen and read the pass, or change the pass and
 * watch the screen. Page tests put the save in the state they need before they show the page, and
 * frames are stepped by hand to place checks on either side of a fade or delay. Derived fixtures
 * change the settings or register screen scenes, and recorders stand in for the ad and loot
 * services.
 */
#include "events_ui/game_event_screen_mine_pass_page.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "buildings/buildings_test_support.h"
#include "events/game_event_reward_screens.h"
#include "events/game_events_controller.h"
#include "events_ui/game_event_mine_pass_reward_screen.h"
#include "events_ui/game_event_page_test_support.h"
#include "events_ui/gems_mine_loot_screen.h"
#include "events_ui/leaderboard_popup_mine_pass_level.h"
#include "events_ui/mine_pass_distant_reward.h"
#include "events_ui/mine_pass_premium_purchased_screen.h"
#include "events_ui/product_view_item.h"
#include "game/clock/time_manager.h"
#include "game/play/game_manager.h"
#include "game/play/session_screen_services.h"
#include "island_screens/base_exchange_resource_item.h"
#include "island_screens/island_screens_test_support.h"
#include "platform/engine/scene_file.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/ui_component_types.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/json_codec.h"
#include "save/current_save.h"
#include "save/current_save_queries.h"
#include "save/live_features_area.h"
#include "save/mine_pass_container.h"
#include "save/resource_storage_area.h"
#include "save/save_test_support.h"
#include "save/timers_and_offers_area.h"
#include "settings/game_event_types.h"
#include "settings/mine_pass_settings.h"
#include "ui/screens/built_in_screen_manager.h"
#include "ui/screens/screen_scene.h"
#include "ui/screens/ui_screen_layout.h"
#include "ui/widgets/loom_button.h"

namespace Game {
namespace {

// "quarry", running since 1 March, whose mine pass "dig" needs 10 stone a level and gives a
// wood and a gold reward.
constexpr const char* kQuarry = R"({"_minePassSettings": {"_minePasses": [{"_minePassId": "dig",
    "_passPointsLoadResource": "Stone", "_loadAmountTargets": [10], "_levelsToInterstitial": 3,
    "_loopedRewards": [{"_rewards": [{"_resourceType": "Wood", "_amount": 40}],
        "_premiumRewards": [{"_resourceType": "Gold", "_amount": 5}]}]}]},
    "_gameEventsSettings": {"_isEventsEnabled": true, "_events": [{"_id": "quarry",
    "_eventDateTime": {"_month": 3, "_day": 1}, "_startEventOffsetDateTime": {},
    "_endEventOffsetDateTime": {"_day": 14}, "_startDownloadEventContentOffsetDateTime": {},
    "_refreshInterval": 86400, "_isContentNotRequired": true, "_isEventStoreNotRequired": true,
    "_isEventRewardNotRequired": true, "_screenType": "Full",
    "_sectionConfigs": [{"sectionType": "MinePass"}],
    "_premiumSettings": {"_tiers": [{"_premiumIapID": "quarry_premium"}]},
    "_hintsResourceSectionSettings": {"_sectionHints": [{"_resourceType": "Stone",
        "_exhangeRates": [{"_isByReward": true, "_receivedResourceCount": 10,
        "_freeAmountBeforeCooldown": 2, "_rewardedCoolDown": 30}]}]},
    "_minePassSettings": {"_minePassId": "dig"}}]}})";

// Shared base of the tests here. After construction the event runs, the save has a container for
// "dig" if the event has a mine pass, and no page is shown yet, so a test can still change the
// save before the page reads it.
class GameEventScreenMinePassPageTest : public Testing::BuildingsTest {
protected:
    // The order matters: settings and server time are in place before the event starts, component
    // types are registered before a scene that names them is loaded, and the container is fetched
    // after the controller has been asked to create it.
    explicit GameEventScreenMinePassPageTest(const std::string& settings = kQuarry) {
        Start(settings);
        GameSaveServices::SetCurrent(std::make_shared<Testing::EventServerTime>());
        RegisterCurrentSaveQueries();
        Engine::Tweens::Install();
        Engine::UI::RegisterComponentTypes();
        RegisterEventsUiComponentTypes();
        controller = Testing::StartRunningEvent("quarry", manager);
        controller->TryCreateMinePassContainer();
        container = CurrentSaveArea<LiveFeaturesArea>()->GetMinePassContainer("dig");
    }

    // The body runs before the members are released, so the container and the manager are still
    // alive while the controller is disposed. The zero-length frame then runs the engine once more
    // without moving its time on.
    ~GameEventScreenMinePassPageTest() override {
        controller->Dispose();
        StepFrame(0);
    }

    // The shipped event screen's mine pass page, shown.
    static Engine::Ref<GameEventScreenMinePassPage> ShowPage() {
        return Testing::ShowShippedEventPage<GameEventScreenMinePassPage>();
    }

    // The save's record of "dig" at `level` with `points` and the level's rewards.
    void Hold(int points, int level = 1) {
        // A new object replaces the old one, so the history starts empty. Points come first in the
        // arguments: Hold(2, 4) means level 4 with 2 points, and Hold(15) means level 1 with 15.
        container = std::make_shared<MinePassContainer>();
        // The 40 wood and 5 gold repeat the looped reward of kQuarry, so a held level pays what
        // the settings would give. Change both together, since tests compare against these
        // amounts.
        Runtime::PopulateFromJsonText(R"({"_minePassId": "dig", "_minePassLevel": )"
                                          + std::to_string(level) + R"(, "_minePassPoints": )"
                                          + std::to_string(points)
                                          + R"(, "_minePassCurrentReward": {"_rewards": [
                {"_resourceType": "Wood", "_amount": 40}], "_premiumRewards": [
                {"_resourceType": "Gold", "_amount": 5}]}})",
                                      Runtime::RecordRef(*container));
        // From here the save and the fixture share one object, which is why a test can read
        // container->Level() after the page has loaded a cart.
        CurrentSaveArea<LiveFeaturesArea>()->SetMinePassContainer("dig", container);
    }

    // Sets the amount outright and adds nothing to what is there: in the target test 25 stone is
    // followed by 9, and the label then reads "9 / 10".
    static void SetStock(int stone) {
        CurrentSaveArea<ResourceStorageArea>()->SetResourceAmountForPlayer(ResourceType::Stone,
                                                                           stone, "test");
    }

    // Reads the button's own active flag and leaves its parents out of account. A button reference
    // that is missing counts as not shown.
    static bool Shown(const Engine::Ref<Loomwork::UI::LoomButton>& button) {
        return button && button->SceneObject()->ActiveSelf();
    }

    // Declared before the controller and the container, and so released after them, because
    // members are destroyed in reverse order.
    Engine::Ref<GameManager> manager;
    std::shared_ptr<GameEventsController> controller;
    std::shared_ptr<MinePassContainer> container;
};

// The label's left number is the stock capped at the target, so 25 stone reads "10 / 10" and 9
// reads "9 / 10". The load button and the get-more button are opposites: each case expects exactly
// one of them.
TEST_F(GameEventScreenMinePassPageTest, TheLoadButtonShowsOnceTheStockCoversTheWholeTarget) {
    struct Case {
        const char* name;
        int stock;
        int points;
        bool load;
        const char* label;
    };

    const std::vector<Case> cases = {
        {"short of the target", 9, 0, false, "9 / 10"},
        {"more than the target", 25, 0, true, "10 / 10"},
        // Only the remainder would be spent, yet the whole target is asked.
        {"short after earlier points", 9, 4, false, "9 / 10"},
    };
    // Each case gets a fresh container and a freshly shown page, so points from an earlier case
    // can't carry over.
    for (const Case& each : cases) {
        Hold(each.points);
        SetStock(each.stock);
        const auto page = ShowPage();
        ASSERT_TRUE(page) << each.name;
        EXPECT_EQ(Shown(page->LoadCartButton()), each.load) << each.name;
        EXPECT_EQ(Shown(page->GetMoreOreButton()), !each.load) << each.name;
        EXPECT_EQ(page->LoadCartAmountIndicator()->Text(), each.label) << each.name;
    }
}

TEST_F(GameEventScreenMinePassPageTest, ALoadSpendsTheTargetGivesTheFreeRewardsAndAdvances) {
    // This test uses the container the controller made in the fixture's constructor and not one
    // from Hold, so it also proves that starting the event creates the record.
    ASSERT_NE(container, nullptr);
    Give(ResourceType::Stone, 25);
    const auto page = ShowPage();
    ASSERT_TRUE(page && page->IsInitialized());
    page->LoadCart();
    // The level costs its whole target when no points are held: 25 - 10 leaves 15.
    EXPECT_EQ(Held(ResourceType::Stone), 15);
    EXPECT_EQ(Held(ResourceType::Wood), 40);
    // Without the event's premium its reward waits.
    EXPECT_EQ(Held(ResourceType::Gold), 0);
    EXPECT_EQ(container->Level(), 2);
    // The finished level leaves one history entry. The reward screens read this history, which is
    // how a premium bought later can still show what it unlocked.
    EXPECT_EQ(container->GetRewardsHistory().size(), 1u);
}

TEST_F(GameEventScreenMinePassPageTest, PointsAboveTheTargetMakeALoadFree) {
    // A save written under an older, higher target.
    Hold(15);
    Give(ResourceType::Stone, 12);
    const auto page = ShowPage();
    ASSERT_TRUE(page);
    EXPECT_TRUE(Shown(page->LoadCartButton()));
    EXPECT_EQ(page->LoadCartAmountIndicator()->Text(), "10 / 10");
    page->LoadCart();
    // The 15 points already cover the target of 10, so nothing is left to pay and all 12 stone
    // stay, while the level still moves on by one.
    EXPECT_EQ(Held(ResourceType::Stone), 12);
    EXPECT_EQ(container->Level(), 2);
}

// The interstitials asked for, by placement.
class RecordedInterstitials final : public SessionScreenServices {
public:
    // Calls `done` before it returns, as if the ad had closed at once, so whatever the page does
    // after an ad runs within the same call.
    void ShowInterstitial(const std::string& placement, Closed done) override {
        shown.push_back(placement);
        done();
    }

    std::vector<std::string> shown;
};

// The rewarded ore row of the hint's rate, two free uses before a thirty-minute cooldown: shown
// while uses are left or the cooldown from the window's first use has run out.
TEST_F(GameEventScreenMinePassPageTest, TheRewardedOreRowKeepsToItsFreeUsesAndCooldown) {
    constexpr std::int32_t kNow = 1'803'000'000;
    // The clock is pinned so that the cases can count minutes back from a known moment.
    TimeManager::SetUnixTimestamp(kNow);
    TimeManager::LoadSavedTime();

    struct Case {
        const char* name;
        int uses;
        int minutesSinceFirstUse;
        bool shown;
    };

    // Has to equal the placement key the row uses itself. Under another key the uses set below
    // would be counted where the row doesn't look.
    const std::string key = "ad_rewarded_notenough_event_resource_Stone";
    // The rate allows two free uses and cools down for 30 minutes, so with both uses spent 10
    // minutes hide the row and 31 show it again.
    for (const Case& c : {Case{"unused", 0, 0, true}, Case{"one use left", 1, 5, true},
                          Case{"cooling down", 2, 10, false}, Case{"cooled down", 2, 31, true}}) {
        Hold(0);
        const auto timers = CurrentSaveArea<TimersAndOffersArea>();
        // The cases share one save, so the count is cleared first. Otherwise the uses would add
        // up, and the third case would start its two from the one left by the second.
        timers->ResetPlacementUsageAmount(key);
        for (int use = 0; use < c.uses; ++use) {
            timers->TrackPlacementUsageAmount(key);
        }
        // Places the start of the window: 10 minutes ago is kNow - 600 seconds. The 60LL makes the
        // sum 64-bit before it is turned into a time.
        timers->UpdateRewardedPlacementUseTime(
            key, Runtime::FromUnixTimeSeconds(kNow - 60LL * c.minutesSinceFirstUse));
        const auto page = ShowPage();
        ASSERT_TRUE(page);
        const auto& row = page->GetMineOreRewardButton();
        ASSERT_TRUE(row);
        EXPECT_EQ(row->SceneObject()->ActiveSelf(), c.shown) << c.name;
        // The expected counts are 2, 1, 0 and 0. The cooled-down row shows with no free use left
        // by this count, because there the elapsed time decides.
        EXPECT_EQ(row->FreeUsesLeft(), c.shown ? 2 - c.uses : 0) << c.name;
    }
}

// Each use counts in the save, puts the ten stone in the player's storage and takes a free use;
// the page hides the row once the second is spent.
TEST_F(GameEventScreenMinePassPageTest, ARewardedOreUseGivesTheStoneAndCountsOnce) {
    TimeManager::SetUnixTimestamp(1'803'000'000);
    TimeManager::LoadSavedTime();
    Hold(0);
    const auto page = ShowPage();
    ASSERT_TRUE(page);
    const auto& row = page->GetMineOreRewardButton();
    ASSERT_TRUE(row && row->SceneObject()->ActiveSelf());
    int successes = 0;
    // The handle is kept in a named variable so that the subscription lasts through both uses.
    const auto counted = row->SuccessPurchase.Subscribe([&successes] { ++successes; });
    // Raises the row's event directly, so no ad has to run. The 10 is the _receivedResourceCount
    // of the hint's rate in kQuarry.
    row->Bought.Raise(10, "MineTournament_PassPage");
    EXPECT_EQ(CurrentSaveArea<ResourceStorageArea>()->GetResourceForPlayer(ResourceType::Stone),
              10);
    EXPECT_EQ(row->FreeUsesLeft(), 1);
    EXPECT_TRUE(row->SceneObject()->ActiveSelf());
    row->Bought.Raise(10, "MineTournament_PassPage");
    EXPECT_EQ(CurrentSaveArea<ResourceStorageArea>()->GetResourceForPlayer(ResourceType::Stone),
              20);
    EXPECT_EQ(successes, 2);
    EXPECT_EQ(CurrentSaveArea<TimersAndOffersArea>()->GetPlacementUsageAmount(row->KeyPlacement()),
              2);
}

// The quarry with a distant reward three steps away: 150 money and 2 gold.
std::string WithDistantReward() {
    // Builds the settings by splicing text into kQuarry. The anchor must occur there character for
    // character, so a new value for _levelsToInterstitial has to be changed here too.
    std::string settings = kQuarry;
    const std::string anchor = R"("_levelsToInterstitial": 3,)";
    // The inserted text goes in after the anchor's comma and ends with a comma of its own, which
    // keeps the JSON valid in front of "_loopedRewards".
    settings.insert(settings.find(anchor) + anchor.size(),
                    R"( "_distantChestViewId": "box", "_distantRewards": [{"_weight": 1,
        "_additionalTargetDistance": 3, "_rewards": [{"_weight": 1,
        "_rewards": [{"_resourceType": "Money", "_amount": 150}],
        "_premiumRewards": [{"_resourceType": "Gold", "_amount": 2}]}]}],)");
    return settings;
}

class RecordedRewardsLoot final : public GameEventRewardScreens {
public:
    // Keeps the loot and reports it as shown, but leaves the closing callback uncalled. For the
    // page the loot screen therefore stays open until the test ends, which lets a test take
    // another step before it closes.
    bool ShowRewardsLoot(const GameEventRewardsLoot& loot, std::function<void()>) override {
        shown.push_back(loot);
        return true;
    }

    std::vector<GameEventRewardsLoot> shown;
};

class MinePassDistantRewardTest : public GameEventScreenMinePassPageTest {
protected:
    // The base constructor starts the event with the extended settings first. `screens` already
    // holds its recorder when the body runs, since member initializers come before the body.
    MinePassDistantRewardTest() : GameEventScreenMinePassPageTest(WithDistantReward()) {
        GameEventRewardScreens::SetCurrent(screens);
    }

    // Takes the recorder out of the shared slot before the base destructor disposes the
    // controller, and leaves nothing behind for the next test.
    ~MinePassDistantRewardTest() override { GameEventRewardScreens::SetCurrent(nullptr); }

    // Steps a tiny frame so that the widget can set itself up, then searches the page's children
    // with inactive objects included. Without that flag a hidden widget would look like a missing
    // one.
    Engine::Ref<MinePassDistantRewardComponent> Widget(const GameEventScreenMinePassPage& page) {
        StepFrame(0.001f);
        const auto widgets =
            page.SceneObject()->GetComponentsInChildren<MinePassDistantRewardComponent>(true);
        return widgets.empty() ? Engine::Ref<MinePassDistantRewardComponent>() : widgets.front();
    }

    std::shared_ptr<RecordedRewardsLoot> screens = std::make_shared<RecordedRewardsLoot>();
};

TEST_F(GameEventScreenMinePassPageTest, APassWithoutDistantRewardsHidesTheirWidget) {
    const auto page = ShowPage();
    ASSERT_TRUE(page);
    StepFrame(0.001f);
    const auto widgets =
        page->SceneObject()->GetComponentsInChildren<MinePassDistantRewardComponent>(true);
    // Exactly one widget must be found before its state is checked, so the test tells a hidden
    // widget from a scene that has none.
    ASSERT_EQ(widgets.size(), 1u);
    EXPECT_FALSE(widgets.front()->SceneObject()->ActiveSelf());
}

// A leaderboard popup's mine-pass level label, made in the active scene (shown).
Engine::Ref<LeaderboardPopupMinePassLevelComponent> MakeLevelLabel() {
    // The ids tie the parts together: "_counter": 3 points at the component with id 3, the text.
    // The object is created active, so the label reads the level straight away.
    const auto roots =
        Engine::SceneFile::Parse("LevelLabel", R"({"objects": [{"id": 1, "name": "MinePassLevel",
            "components": [{"id": 2, "type": "Engine.UI.RectTransform"},
                           {"id": 3, "type": "Engine.UI.UIText"},
                           {"id": 4, "type": "Game.LeaderboardPopupMinePassLevelComponent",
                            "fields": {"_counter": 3}}]}]})")
            ->Instantiate(Engine::SceneManager::GetActiveScene(), nullptr);
    return roots.front()->GetComponent<LeaderboardPopupMinePassLevelComponent>();
}

// The popup's label reads the mine pass's level each time it shows.
TEST_F(GameEventScreenMinePassPageTest, TheLeaderboardPopupShowsTheMinePassLevelAsItOpens) {
    const auto label = MakeLevelLabel();
    ASSERT_TRUE(label && label->Counter());
    EXPECT_TRUE(label->SceneObject()->ActiveSelf());
    EXPECT_EQ(label->Counter()->Text(), "1");
    // Changes the save while the label stays open, and the text keeps its old "1". Only switching
    // the object off and on makes it read level 4.
    Hold(2, 4);
    EXPECT_EQ(label->Counter()->Text(), "1");
    label->SceneObject()->SetActive(false);
    label->SceneObject()->SetActive(true);
    EXPECT_EQ(label->Counter()->Text(), "4");
}

// An event without a mine pass shows no level on its popup.
class NoMinePassTest : public GameEventScreenMinePassPageTest {
protected:
    // WithoutMinePass has to be static, because its result is the base constructor's argument and
    // is needed before this object exists.
    NoMinePassTest() : GameEventScreenMinePassPageTest(WithoutMinePass()) {}

    static std::string WithoutMinePass() {
        std::string settings = kQuarry;
        // Must match kQuarry with its line break and indentation. The leading comma goes too, so
        // that the event's object still ends correctly. The pass itself stays in the settings, and
        // just the event's link to it is removed.
        const std::string pass = R"(,
    "_minePassSettings": {"_minePassId": "dig"})";
        settings.erase(settings.find(pass), pass.size());
        return settings;
    }
};

TEST_F(NoMinePassTest, TheLeaderboardPopupHidesTheLevelWithoutAMinePass) {
    const auto label = MakeLevelLabel();
    ASSERT_TRUE(label);
    // MakeLevelLabel creates the object active, so an inactive one here means that the label
    // switched itself off.
    EXPECT_FALSE(label->SceneObject()->ActiveSelf());
}

// The label follows each step; the target reached gives the reward once, draws the next target
// at once and shows the loot.
TEST_F(MinePassDistantRewardTest, TheDistanceReachingItsTargetGivesTheRewardOnce) {
    const auto page = ShowPage();
    ASSERT_TRUE(page);
    const auto widget = Widget(*page);
    ASSERT_TRUE(widget && widget->SceneObject()->ActiveSelf());
    // The first target is the entry's additional distance of 3. Once it is reached the next is
    // drawn at once and the label reads "0/6": the count starts over and the target has grown by
    // another 3.
    EXPECT_EQ(widget->Progress()->Text(), "0/3");
    container->IncreaseDistance();
    EXPECT_EQ(widget->Progress()->Text(), "1/3");
    container->IncreaseDistance();
    container->IncreaseDistance();
    EXPECT_EQ(widget->Progress()->Text(), "0/6");
    // A step before the loot screen closes gives nothing again.
    container->IncreaseDistance();
    ASSERT_EQ(screens->shown.size(), 1u);
    // The entry's one free and one premium reward, the 150 money and the 2 gold, make the two in
    // the loot.
    EXPECT_EQ(screens->shown.front().rewards.size(), 2u);
    EXPECT_EQ(screens->shown.front().chestId, "box");
    EXPECT_EQ(screens->shown.front().placement, "mine_pass_screen");
    EXPECT_EQ(screens->shown.front().titleKey, "your_reward_key");
    EXPECT_EQ(CurrentSaveArea<ResourceStorageArea>()->GetResourceForPlayer(ResourceType::Money),
              150);
}

// The chest's tap gives at any distance; a saved entry the settings no longer have is drawn anew.
TEST_F(MinePassDistantRewardTest, TheChestGivesAtAnyDistanceEvenFromAStaleEntry) {
    // The settings list a single entry, so 0 is the one index they know and 7 matches nothing.
    container->UpdateDistantRewardIndex(7);
    const auto page = ShowPage();
    ASSERT_TRUE(page);
    const auto widget = Widget(*page);
    ASSERT_TRUE(widget);
    widget->GiveDistantReward();
    ASSERT_EQ(screens->shown.size(), 1u);
    EXPECT_EQ(container->DistantRewardIndex(), 0);
    // No step was taken, yet the target has moved from 3 to 6, just as after a reward reached by
    // walking.
    EXPECT_EQ(widget->Progress()->Text(), "0/6");
}

class GameEventMinePassRewardScreenTest : public GameEventScreenMinePassPageTest {
protected:
    // The screen manager is installed before the scenes are added, and each scene is added under
    // the name that Show is later given.
    GameEventMinePassRewardScreenTest() {
        using Loomwork::UI::UIScreenLayout;
        UIScreenLayout::SetScreenManager(std::make_shared<Loomwork::UI::BuiltInScreenManager>());
        Testing::AddShippedScreenScene<GameEventMinePassRewardScreen>(
            "GameEventMinePassRewardScreen");
        Testing::AddShippedScreenScene<MinePassPremiumPurchasedScreen>(
            "MinePassPremiumPurchasedScreen");
    }

    // Shows the screen for the current container and steps one short frame so that it can come up.
    // A test must call Hold before this, as the container is passed on here. Closings are counted
    // in `closed`.
    Engine::Ref<GameEventMinePassRewardScreen> Open() {
        GameEventMinePassRewardScreen::Show("GameEventMinePassRewardScreen", {container},
                                            [this](const auto&) { ++closed; });
        StepFrame(0.001f);
        return Loomwork::UI::UIScreenLayout::FindScreen<GameEventMinePassRewardScreen>();
    }

    // Tests tell locked from unlocked slots by their objects' names, so these names in the shipped
    // scene are part of what is checked.
    static std::vector<std::string> SlotNames(const GameEventMinePassRewardScreen& screen) {
        std::vector<std::string> names;
        for (const auto& slot : screen.ShownSlots()) {
            names.push_back(slot->SceneObject()->Name());
        }
        return names;
    }

    int closed = 0;
};

TEST_F(GameEventMinePassRewardScreenTest, ThePremiumPairUnlocksWhenThePremiumIsBoughtMeanwhile) {
    Hold(0);
    // One history entry is needed, since with an empty history the screen closes at once.
    container->AddRewardsToHistory(*container->Rewards());
    const auto screen = Open();
    ASSERT_TRUE(screen);
    EXPECT_EQ(SlotNames(*screen),
              (std::vector<std::string>{"CommonRewardLocked", "PremiumRewardLocked"}));
    EXPECT_TRUE(screen->IsShowPremiumButtonShown());
    // The locked premium slot wobbles once it has waited 0.8 s.
    Engine::Transform& slot = screen->LockedPremiumSlot()->Transform();
    // Four steps of 0.2 s reach the 0.8 s with the angle still zero, and the 0.05 s after them
    // falls into the wobble.
    StepFrames(4, 0.2f);
    EXPECT_FLOAT_EQ(slot.LocalEulerAngles().z, 0);
    StepFrames(1, 0.05f);
    EXPECT_NE(slot.LocalEulerAngles().z, 0);
    // The purchase goes through the controller while the screen is open, and both slots switch
    // without its being opened again.
    controller->SetEventPremiumPurchased("quarry", IAPPremiumPassType::SinglePass);
    EXPECT_EQ(SlotNames(*screen),
              (std::vector<std::string>{"CommonRewardUnlocked", "PremiumRewardUnlocked"}));
    EXPECT_FALSE(screen->IsShowPremiumButtonShown());
    // The close fades out over 0.75 s first.
    screen->RequestClose();
    // Three steps make 0.6 s, short of the fade, so the callback must not have run. Two more make
    // 1.0 s and are past it.
    StepFrames(3, 0.2f);
    EXPECT_EQ(closed, 0);
    StepFrames(2, 0.2f);
    EXPECT_EQ(closed, 1);
}

// Each load fills its cart, opens the reward screen and, once that closes, counts down to the
// level's ad: every third load shows one.
TEST_F(GameEventMinePassRewardScreenTest, AnAdFollowsEveryThirdLoad) {
    const auto ads = std::make_shared<RecordedInterstitials>();
    SessionScreenServices::SetCurrent(ads);
    Hold(0);
    // Six loads at 10 stone each use up exactly this stock.
    SetStock(60);
    const auto page = ShowPage();
    ASSERT_TRUE(page);
    std::vector<int> adsAfterLoad;
    for (int load = 1; load <= 6; ++load) {
        // Taps wait until the row has stepped on to the current cart.
        StepFrames(10, 0.2f);
        page->LoadCart();
        StepFrames(10, 0.2f);
        const auto screen =
            Loomwork::UI::UIScreenLayout::FindScreen<GameEventMinePassRewardScreen>();
        ASSERT_TRUE(screen) << "load " << load;
        screen->RequestClose();
        StepFrames(5, 0.2f);
        // Records the running total and not the ads of this load, so {0, 0, 1, 1, 1, 2} means ads
        // after the third and the sixth.
        adsAfterLoad.push_back(static_cast<int>(ads->shown.size()));
    }
    SessionScreenServices::SetCurrent(nullptr);
    EXPECT_EQ(adsAfterLoad, (std::vector<int>{0, 0, 1, 1, 1, 2}));
    EXPECT_EQ(ads->shown.front(), GameEventScreenMinePassPage::kInterstitialPlacement);
    // Hold starts at level 1, and six loads bring it to 7.
    EXPECT_EQ(container->Level(), 7);
    EXPECT_EQ(container->GetRewardsHistory().size(), 6u);
}

TEST_F(GameEventMinePassRewardScreenTest, ADisabledPageFliesNoMorePrizes) {
    Hold(0);
    SetStock(10);
    const auto page = ShowPage();
    ASSERT_TRUE(page);
    StepFrames(10, 0.2f);
    page->LoadCart();
    StepFrames(10, 0.2f);
    Loomwork::UI::UIScreenLayout::FindScreen<GameEventMinePassRewardScreen>()->RequestClose();
    // Closed after its fade, the row steps on and the prizes' copies wait to fly.
    StepFrames(5, 0.2f);
    // The level's two rewards, wood and gold, each have one copy waiting.
    ASSERT_EQ(page->FlyingPrizes(), 2);
    page->SceneObject()->SetActive(false);
    EXPECT_EQ(page->FlyingPrizes(), 0);
    // Two more seconds show that the dropped flights don't start late on the disabled page.
    StepFrames(10, 0.2f);
    EXPECT_EQ(page->FlyingPrizes(), 0);
}

TEST_F(GameEventMinePassRewardScreenTest, AnEmptyHistoryClosesTheScreenAtOnce) {
    Hold(0);
    // The returned screen is dropped because it may be gone already. The count of closings is what
    // the test relies on.
    static_cast<void>(Open());
    StepFrame(0.001f);
    EXPECT_EQ(closed, 1);
}

// The history's premium rewards in a short row up to three, in the grid from four; forced short,
// the first three.
TEST_F(GameEventMinePassRewardScreenTest, ThePremiumScreenRowsAFewRewardsAndGridsMore) {
    struct Case {
        int levels;
        bool forceShort;
        bool isShort;
        std::size_t shown;
    };

    for (const Case& c :
         {Case{3, false, true, 3}, Case{4, false, false, 4}, Case{10, true, true, 3}}) {
        // Resets the history for each case. Without it the second case would hold 3 + 4 entries
        // instead of 4.
        Hold(0);
        for (int level = 0; level < c.levels; ++level) {
            container->AddRewardsToHistory(*container->Rewards());
        }
        MinePassPremiumPurchasedScreen::Show("MinePassPremiumPurchasedScreen",
                                             {container, c.forceShort});
        StepFrame(0.001f);
        const auto screen =
            Loomwork::UI::UIScreenLayout::FindScreen<MinePassPremiumPurchasedScreen>();
        ASSERT_TRUE(screen) << c.levels;
        EXPECT_EQ(screen->IsShortViewShown(), c.isShort) << c.levels;
        // Counts in whichever view is expected to show. With ten levels and the short view forced,
        // three of the ten rewards appear.
        const std::size_t shown = c.isShort ? screen->ShortView()->RewardViews().size()
                                            : screen->Grid()->VisibleCells().size();
        EXPECT_EQ(shown, c.shown) << c.levels;
        // The screen has to be gone before the next case, or FindScreen could return this one
        // again.
        screen->RequestClose();
        StepFrames(5, 0.2f);
        EXPECT_FALSE(Loomwork::UI::UIScreenLayout::FindScreen<MinePassPremiumPurchasedScreen>());
    }
}

// After the panel's 0.2 s pop, the grid's first row reveals from 0.25 s on, 0.05 s apart (past its
// two animated elements), its second row from 0.5 s.
TEST_F(GameEventMinePassRewardScreenTest, ThePremiumGridRevealsRowAfterRow) {
    Hold(0);
    for (int level = 0; level < 8; ++level) {
        container->AddRewardsToHistory(*container->Rewards());
    }
    MinePassPremiumPurchasedScreen::Show("MinePassPremiumPurchasedScreen", {container, false});
    StepFrame(0.001f);
    const auto screen = Loomwork::UI::UIScreenLayout::FindScreen<MinePassPremiumPurchasedScreen>();
    ASSERT_TRUE(screen);
    const auto cells = screen->Grid()->VisibleCells();
    ASSERT_EQ(cells.size(), 8u);
    // Lists the indices of the cells whose reveal has begun. Cells wait at scale zero, so any
    // scale above it counts as started.
    const auto grown = [&cells] {
        std::vector<int> started;
        for (const auto& [cell, index] : cells) {
            if (cell->AnimationRoot()->Transform().LocalScale().x > 0) {
                started.push_back(index);
            }
        }
        return started;
    };
    EXPECT_TRUE(grown().empty());
    StepFrames(1, 0.21f);  // the pop ends
    // Times run from the end of the pop. At 0.27 s the first cell has started (0.25), at 0.32 s
    // the second (0.30), and at 0.53 s the third and fourth (0.35, 0.40) and the second row's
    // first (0.50), but not the next at 0.55.
    StepFrames(1, 0.27f);
    EXPECT_EQ(grown(), (std::vector<int>{0}));
    StepFrames(1, 0.05f);
    EXPECT_EQ(grown(), (std::vector<int>{0, 1}));
    StepFrames(1, 0.21f);
    EXPECT_EQ(grown(), (std::vector<int>{0, 1, 2, 3, 4}));
}

// The premium bought while the page shows opens the screen of what it unlocked; once that closes
// the strip's premium cells bounce.
TEST_F(GameEventMinePassRewardScreenTest, ABoughtPremiumShowsItsRewardsThenUnlocksTheStrip) {
    Hold(0);
    container->AddRewardsToHistory(*container->Rewards());
    const auto page = ShowPage();
    ASSERT_TRUE(page);
    StepFrames(2, 0.2f);
    controller->SetEventPremiumPurchased("quarry", IAPPremiumPassType::SinglePass);
    StepFrame(0.001f);
    const auto screen = Loomwork::UI::UIScreenLayout::FindScreen<MinePassPremiumPurchasedScreen>();
    ASSERT_TRUE(screen);
    // One finished level gives one premium reward, the 5 gold. The level's free wood is left out
    // of this screen.
    ASSERT_EQ(screen->ShortView()->RewardViews().size(), 1u);
    EXPECT_EQ(screen->ShortView()->RewardViews().front()->Model()->Amount(), 5);
    EXPECT_TRUE(screen->ShortView()->RewardViews().front()->PremiumScheme());
    // A cell at rest has a scale of at most 1, so a larger one means that it is in its bounce.
    const auto bounced = [&page] {
        bool any = false;
        page->RewardsView()->Adapter().ForEachVisibleCell(
            [&any](MinePassRewardView& cell, int) { any = any || cell.RootScale() > 1; });
        return any;
    };
    StepFrames(3, 0.1f);
    EXPECT_FALSE(bounced());
    screen->RequestClose();
    StepFrames(8, 0.1f);
    EXPECT_FALSE(Loomwork::UI::UIScreenLayout::FindScreen<MinePassPremiumPurchasedScreen>());
    bool seen = false;
    // Samples in steps of 0.03 s and stops at the first hit, because the scale exceeds 1 just
    // briefly and one long step could pass over it.
    for (int frame = 0; frame < 10 && !seen; ++frame) {
        StepFrame(0.03f);
        seen = bounced();
    }
    EXPECT_TRUE(seen);
}

}  // namespace
}  // namespace Game
