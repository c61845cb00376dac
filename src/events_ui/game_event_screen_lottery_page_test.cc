#include "events_ui/game_event_screen_lottery_page.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "buildings/buildings_test_support.h"
#include "events/game_event_reward_screens.h"
#include "events/game_events_controller.h"
#include "events_ui/game_event_lottery_info_screen.h"
#include "events_ui/game_event_page_test_support.h"
#include "events_ui/gems_mine_loot_screen.h"
#include "events_ui/lottery_chances_view.h"
#include "events_ui/lottery_gift_progress.h"
#include "events_ui/lottery_view.h"
#include "events_ui/play_button_message.h"
#include "events_ui/recorded_alerts_test_support.h"
#include "game/clock/time_manager.h"
#include "game/play/game_manager.h"
#include "host/app_host/app_host.h"
#include "host/app_host/app_host_action_extensions.h"
#include "host/ioc/service_fluent_descriptor.h"
#include "hud/game/preview_bubbles.h"
#include "island_screens/island_screens_test_support.h"
#include "minigames/lottery/lottery_feedbacks.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/ui_component_types.h"
#include "platform/runtime/console.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/enum_traits.h"
#include "platform/runtime/format.h"
#include "platform/runtime/json_codec.h"
#include "publisher/quill_kit_test_support.h"
#include "save/current_save.h"
#include "save/current_save_queries.h"
#include "save/lottery_and_medals_area.h"
#include "save/save_test_support.h"
#include "ui/screens/alerts_service.h"
#include "ui/screens/back_button_handler.h"
#include "ui/screens/built_in_screen_manager.h"
#include "ui/screens/ui_screen_layout.h"
#include "ui/widgets/loom_button.h"
#include "ui/widgets/loom_toggle.h"

namespace Game::Lottery {
namespace {

using Loomwork::UI::UIScreenLayout;

// "quarry", running since 1 March, whose lottery "lucky" hides 20 wood in every cell, costs 2
// stone a spin and allows two paid spins a day.
constexpr const char* kQuarry = R"({"_lotterySettings": {"_lotteryRewardPresets": [{
    "_id": "lucky", "_mainRewardsPerRound": 3, "_gamePrice": 2, "_timeIntervalHours": 24,
    "_timeIntervalSteps": 2,
    "_commonRewards": [{"_rarity": "Common", "_settings": {"_rewardType": "Resource",
        "_resourceType": "Wood", "_amount": 20}}],
    "_commonRewardRaritySets": [{"_rarity": "Common", "_count": 25, "_chance": 1}],
    "_mainRewards": [{"_rarity": "Rare", "_settings": {"_rewardType": "Resource",
        "_resourceType": "Gold", "_amount": 10}}],
    "_mainRewardRaritySets": [{"_rarity": "Rare", "_count": 12, "_chance": 1}]}]},
    "_gameEventsSettings": {"_isEventsEnabled": true, "_events": [{"_id": "quarry",
    "_eventDateTime": {"_month": 3, "_day": 1}, "_startEventOffsetDateTime": {},
    "_endEventOffsetDateTime": {"_day": 14}, "_startDownloadEventContentOffsetDateTime": {},
    "_refreshInterval": 86400, "_isContentNotRequired": true, "_isEventStoreNotRequired": true,
    "_isEventRewardNotRequired": true, "_screenType": "Full",
    "_sectionConfigs": [{"sectionType": "Lottery"}],
    "_lotteryId": "lucky", "_lotterSettings": {"_lotteryResource": "Stone"}}]}})";

class GameEventScreenLotteryPageTest : public Testing::BuildingsTest {
protected:
    explicit GameEventScreenLotteryPageTest(
        const std::string& settings = kQuarry,
        const std::function<void(Halden::IAppHostBuilder&)>& configure = {}) {
        Start(settings);
        StartEnglishTexts({{"lottery_info_spend_key", "Each spin costs {0}"},
                           {"lottery_no_tickets_available_key", "No spins left: {0} tomorrow"}},
                          configure);
        GameSaveServices::SetCurrent(std::make_shared<Testing::EventServerTime>());
        // 2 March 2027, 00:00 UTC: the day's allowance is due.
        TimeManager::SetUnixTimestamp(1'803'945'600);
        TimeManager::LoadSavedTime();
        RegisterCurrentSaveQueries();
        Engine::Tweens::Install();
        Engine::UI::RegisterComponentTypes();
        RegisterEventsUiComponentTypes();
        UIScreenLayout::SetScreenManager(std::make_shared<Loomwork::UI::BuiltInScreenManager>());
        Testing::AddShippedScreenScene<GameEventLotteryInfoScreen>("GameEventLotteryInfoScreen");
        controller = Testing::StartRunningEvent("quarry", manager);
        controller->SetActiveEventId("quarry");
    }

    ~GameEventScreenLotteryPageTest() override {
        controller->Dispose();
        StepFrame(0);
    }

    // The shipped event screen's lottery page, shown.
    Engine::Ref<GameEventScreenLotteryPage> ShowPage() {
        auto page = Testing::ShowShippedEventPage<GameEventScreenLotteryPage>();
        StepFrame(0.001f);
        return page;
    }

    static Container& Board() {
        return CurrentSaveArea<LotteryAndMedalsArea>()->GetLotteryContainerData("lucky");
    }

    static int OpenCells() {
        int open = 0;
        for (const auto& column : Board().GridRewardStates()) {
            for (const CellState state : column) {
                open += state != CellState::Locked ? 1 : 0;
            }
        }
        return open;
    }

    static bool Shown(const Engine::Ref<Loomwork::UI::LoomButton>& button) {
        return button && button->SceneObject()->ActiveSelf();
    }

    // The opened cell has turned over and its reward is given.
    void Settle() { StepFrames(10, 0.1f); }

    Engine::Ref<GameManager> manager;
    std::shared_ptr<GameEventsController> controller;
};

// The rules open on the lottery's first showing only, and each binding reports the opening.
TEST_F(GameEventScreenLotteryPageTest, TheFirstRunOpensTheRulesOnce) {
    QuillKitInternal::Testing::StartQuillKit();
    const auto page = ShowPage();
    ASSERT_TRUE(page && page->IsInitialized());
    EXPECT_EQ(page->View()->Cells().size(), 25u);
    const auto info = UIScreenLayout::FindScreen<GameEventLotteryInfoScreen>();
    ASSERT_TRUE(info);
    EXPECT_EQ(info->SpendLine(), "Each spin costs Stone");
    EXPECT_FALSE(Board().IsFirstRun());
    info->Close({});
    StepFrames(10, 0.1f);
    EXPECT_FALSE(UIScreenLayout::FindScreen<GameEventLotteryInfoScreen>());

    page->SceneObject()->SetActive(false);
    page->SceneObject()->SetActive(true);
    ASSERT_TRUE(ShowPage());
    StepFrame(0.001f);
    EXPECT_FALSE(UIScreenLayout::FindScreen<GameEventLotteryInfoScreen>());
    const auto opened = QuillKitInternal::Testing::TrackedEvents("event_lottery_open");
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_NE(opened.front().extra1.find("quarry"), std::string::npos);
}

TEST_F(GameEventScreenLotteryPageTest, TheAnimationsToggleIsTheInverseOfTheBoardsFlag) {
    for (const bool animated : {true, false}) {
        Board().SetAnimationEnabled(animated);
        const auto page = ShowPage();
        ASSERT_TRUE(page && page->AnimationsToggle());
        EXPECT_EQ(page->AnimationsToggle()->IsOn(), !animated) << animated;
        page->AnimationsToggle()->SetIsOn(animated);
        EXPECT_EQ(Board().IsAnimationEnabled(), !animated) << animated;
    }
}

// Every step counts for a lottery mission that is running, else starts the count again.
TEST_F(GameEventScreenLotteryPageTest, EachStepCountsForARunningLotteryMission) {
    struct Case {
        bool missionRunning;
        int counted;
    };

    for (const Case& each : {Case{false, 0}, Case{true, 7}}) {
        const auto lottery = CurrentSaveArea<LotteryAndMedalsArea>();
        lottery->SetHasLotteryMissionProgress(each.missionRunning);
        lottery->SetCurrentLotteyCounter(5);
        const auto page = ShowPage();
        ASSERT_TRUE(page);
        page->OnOpenCellClicked(true);
        page->OnOpenCellClicked(true);
        EXPECT_EQ(lottery->CurrentLotteyCounter(), each.counted) << each.missionRunning;
    }
}

// Two paid steps a day: the third is refused while a free spin still opens a cell; the board's
// buttons follow.
TEST_F(GameEventScreenLotteryPageTest, AFreeSpinWorksWithoutStepsAPaidOneDoesNot) {
    const auto page = ShowPage();
    ASSERT_TRUE(page);
    const LotteryView& view = *page->View();
    EXPECT_TRUE(Shown(view.FreeOpenCellButton()));
    page->OnOpenCellClicked(false);
    Settle();
    page->OnOpenCellClicked(false);
    Settle();
    EXPECT_EQ(OpenCells(), 2);
    page->OnOpenCellClicked(false);
    EXPECT_EQ(OpenCells(), 2);
    EXPECT_EQ(Held(ResourceType::Wood), 40);
    EXPECT_TRUE(Shown(view.FreeOpenCellButton()));
    EXPECT_FALSE(Shown(view.OutOfChancesButton()));
    page->View()->OnPlayFreeClicked();
    Settle();
    EXPECT_EQ(OpenCells(), 3);
    EXPECT_EQ(Held(ResourceType::Wood), 60);
    EXPECT_FALSE(Shown(view.FreeOpenCellButton()));
    EXPECT_FALSE(Shown(view.OpenCellButton()));
    EXPECT_TRUE(Shown(view.OutOfChancesButton()));
}

// A paid spin takes its price first; short of it nothing is taken and nothing opens.
TEST_F(GameEventScreenLotteryPageTest, APaidSpinTakesItsPriceOrNothing) {
    Give(ResourceType::Stone, 3);
    const auto page = ShowPage();
    ASSERT_TRUE(page);
    page->View()->OnPlayClicked();
    EXPECT_EQ(Held(ResourceType::Stone), 1);
    EXPECT_EQ(OpenCells(), 1);
    EXPECT_EQ(page->View()->ResourceCounter()->Text(), "x1");
    page->View()->OnPlayClicked();
    EXPECT_EQ(Held(ResourceType::Stone), 1);
    EXPECT_EQ(OpenCells(), 1);
}

// A field whose cells are all in `cellState` (closed by default) and whose rows and columns
// are in the states given, Id 0 first.
void SaveBoardWithLines(const std::string& rowStates, const std::string& columnStates,
                        const std::string& cellState = "0") {
    const std::string line = "[0, 0, 0, 0, 0]";
    const std::string zeros =
        "[" + line + ", " + line + ", " + line + ", " + line + ", " + line + "]";
    const std::string cells = "[" + cellState + ", " + cellState + ", " + cellState + ", "
                              + cellState + ", " + cellState + "]";
    const std::string states =
        "[" + cells + ", " + cells + ", " + cells + ", " + cells + ", " + cells + "]";
    const std::string ones = "[1, 1, 1, 1, 1]";
    Container saved;
    Runtime::PopulateFromJsonText(
        R"({"_id": "lucky", "_gridRewards": )" + zeros + R"(, "_gridRewardStates": )" + states
            + R"(, "_gridRewardChances": [)" + ones + ", " + ones + ", " + ones + ", " + ones + ", "
            + ones + R"(], "_rowRewards": [0, 0, 0, 0, 0, 0], "_rowRewardStates": )" + rowStates
            + R"(, "_columnRewards": [0, 0, 0, 0, 0, 0], "_columnRewardStates": )" + columnStates
            + R"(, "_isFirstRun": false})",
        Runtime::RecordRef(saved));
    CurrentSaveArea<LotteryAndMedalsArea>()->GetLotteryContainerData("lucky") = saved;
}

// The counter shows the stone held with the multiplier sign, or the bare number without it.
TEST_F(GameEventScreenLotteryPageTest, TheCounterShowsTheStoneWithOrWithoutItsSign) {
    Give(ResourceType::Stone, 12);
    for (const bool sign : {true, false}) {
        const auto page = ShowPage();
        ASSERT_TRUE(page);
        Runtime::PopulateFromJsonText(sign ? R"({"_useMultiplierSign": true})"
                                           : R"({"_useMultiplierSign": false})",
                                      Runtime::RecordRef(*page->View()));
        page->View()->SetLotteryResource(ResourceType::Stone);
        EXPECT_EQ(page->View()->ResourceCounter()->Text(), sign ? "x12" : "12");
    }
}

// A tap that cannot step takes nothing: no paid step left today, or no cell left closed (where
// the free spin is kept and its button hidden).
TEST_F(GameEventScreenLotteryPageTest, ATapThatCannotStepTakesNothing) {
    Give(ResourceType::Stone, 10);
    const auto page = ShowPage();
    ASSERT_TRUE(page);
    LotteryView& view = *page->View();
    view.OnPlayClicked();
    Settle();
    view.OnPlayClicked();
    Settle();
    EXPECT_EQ(Held(ResourceType::Stone), 6);
    view.OnPlayClicked();
    EXPECT_EQ(Held(ResourceType::Stone), 6);
    EXPECT_EQ(OpenCells(), 2);

    SaveBoardWithLines("[0, 0, 0, 0, 0, 0]", "[0, 0, 0, 0, 0, 0]", "2");
    page->Model()->SetFreeSpinsAmount(1);
    Board().SetAnimationEnabled(false);
    view.SetupGameField();
    EXPECT_FALSE(Shown(view.FreeOpenCellButton()));
    view.OnPlayFreeClicked();
    EXPECT_EQ(page->Model()->FreeSpinsLeft(), 1);
    TimeManager::SetUnixTimestamp(1'803'945'600 + 25 * 3600);
    TimeManager::LoadSavedTime();
    view.OnPlayClicked();
    EXPECT_EQ(Held(ResourceType::Stone), 6);
    EXPECT_EQ(Held(ResourceType::Wood), 40);
}

// A round whose lines reached the preset's three ends: the new round first gives the two lines
// nobody claimed, then draws a closed field and the round runs again.
TEST_F(GameEventScreenLotteryPageTest, ANewRoundGivesTheUnclaimedLinesFirst) {
    SaveBoardWithLines("[1, 2, 0, 0, 0, 0]", "[0, 0, 1, 0, 0, 0]");
    const auto page = ShowPage();
    ASSERT_TRUE(page);
    const LotteryView& view = *page->View();
    EXPECT_TRUE(Shown(view.NewRoundButton()));
    EXPECT_FALSE(Shown(view.OpenCellButton()));
    page->View()->OnNewRoundClicked();
    EXPECT_EQ(Held(ResourceType::Gold), 20);
    EXPECT_EQ(OpenCells(), 0);
    EXPECT_EQ(page->Model()->CountRewardsInState(CellState::Unlocked), 0);
    EXPECT_EQ(page->Model()->CountRewardsInState(CellState::Collected), 0);
    EXPECT_FALSE(Shown(view.NewRoundButton()));
    EXPECT_TRUE(Shown(view.FreeOpenCellButton()));
}

// Only an unlocked line's reward is claimed, once: a locked or collected one gives nothing.
TEST_F(GameEventScreenLotteryPageTest, AnUnlockedLinesRewardIsClaimedOnce) {
    SaveBoardWithLines("[0, 1, 0, 0, 0, 0]", "[0, 0, 0, 0, 0, 0]");
    const auto page = ShowPage();
    ASSERT_TRUE(page);
    LotteryView& view = *page->View();
    ASSERT_EQ(view.RowRewards().size(), 6u);
    ASSERT_EQ(view.ColumnRewards().size(), 6u);
    // The right column lists the rows from the top: Id 5 first.
    LotteryBorderCellView& row1 = *view.RowRewards()[4];
    ASSERT_EQ(row1.Id(), 1);
    EXPECT_EQ(row1.State(), CellState::Unlocked);
    view.OnBorderCellClicked(*view.ColumnRewards()[1], true);
    EXPECT_EQ(Held(ResourceType::Gold), 0);
    view.OnBorderCellClicked(row1, false);
    EXPECT_EQ(Held(ResourceType::Gold), 10);
    EXPECT_EQ(row1.State(), CellState::Collected);
    EXPECT_EQ(Board().RowRewardStates()[1], CellState::Collected);
    view.OnBorderCellClicked(row1, false);
    EXPECT_EQ(Held(ResourceType::Gold), 10);
}

TEST_F(GameEventScreenLotteryPageTest, AnEventWithoutSettingsIsLoggedAndTriedAgain) {
    controller->SetActiveEventId("ghost");
    Runtime::ConsoleCapture console;
    const auto page = ShowPage();
    ASSERT_TRUE(page);
    EXPECT_FALSE(page->IsInitialized());
    ASSERT_FALSE(console.Messages().empty());
    EXPECT_EQ(console.Messages().front(), "Can't find settings for event with id: ghost");
    controller->SetActiveEventId("quarry");
    page->SceneObject()->SetActive(false);
    page->SceneObject()->SetActive(true);
    EXPECT_TRUE(page->IsInitialized());
}

// Back is swallowed while the panel scales in; then it tells the opener and closes in 0.4 s.
TEST_F(GameEventScreenLotteryPageTest, TheRulesIgnoreBackWhileOpeningThenCloseIn0_4s) {
    int told = 0;
    int closed = 0;
    GameEventLotteryInfoScreen::Show({.onClose =
                                          [&told] {
                                              ++told;
                                          }},
                                     [&closed](const auto&) { ++closed; });
    StepFrame(0.001f);
    const auto screen = UIScreenLayout::FindScreen<GameEventLotteryInfoScreen>();
    ASSERT_TRUE(screen);
    Loomwork::BackButtonPressedEventArgs early;
    screen->OnBackButtonPressed(early);
    EXPECT_EQ(early.Result(), Loomwork::BackButtonPressedEventResult::Suppress);
    EXPECT_EQ(told, 0);
    StepFrames(5, 0.05f);
    ASSERT_TRUE(screen->IsInteractable());
    Loomwork::BackButtonPressedEventArgs late;
    screen->OnBackButtonPressed(late);
    EXPECT_EQ(told, 1);
    StepFrames(7, 0.05f);
    EXPECT_EQ(closed, 0);
    StepFrames(3, 0.05f);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(told, 1);
}

// "lucky" with a gift chain: a chest at `first` steps holding Money twice (100 and 50), then one
// at 3 steps of 10 wood.
std::string WithGiftChain(const std::string& first = "2") {
    std::string settings = kQuarry;
    const std::string anchor = R"("_timeIntervalSteps": 2,)";
    settings.insert(settings.find(anchor) + anchor.size(),
                    R"( "_distanceRewards": [{"_distance": )" + first + R"(, "_reward": [
        {"_type": "Money", "_count": 100}, {"_type": "Money", "_count": 50}]},
        {"_distance": 3, "_reward": [{"_type": "Wood", "_count": 10}]}],)");
    return settings;
}

// The chest loot screen as the gift opens it; the player goes on with Continue().
class RecordedGiftLoot final : public GameEventRewardScreens {
public:
    bool ShowRewardsLoot(const GameEventRewardsLoot& loot,
                         std::function<void()> continued) override {
        shown.push_back(loot);
        _continued = std::move(continued);
        return true;
    }

    void Continue() {
        if (auto continued = std::exchange(_continued, nullptr)) {
            continued();
        }
    }

    std::vector<GameEventRewardsLoot> shown;

private:
    std::function<void()> _continued;
};

class LotteryGiftProgressTest : public GameEventScreenLotteryPageTest {
protected:
    explicit LotteryGiftProgressTest(const std::string& first = "2")
        : GameEventScreenLotteryPageTest(WithGiftChain(first)) {
        GameEventRewardScreens::SetCurrent(screens);
        Board().FirstRunInitiated();
    }

    ~LotteryGiftProgressTest() override { GameEventRewardScreens::SetCurrent(nullptr); }

    static std::pair<std::int32_t, std::int32_t> Saved() {
        return CurrentSaveArea<LotteryAndMedalsArea>()->GetLotteryGiftProgress("lucky");
    }

    static void SaveProgress(int progress, int index) {
        CurrentSaveArea<LotteryAndMedalsArea>()->UpdateLotteryGiftProgress("lucky", progress,
                                                                           index);
    }

    static std::string BarText(const GameEventScreenLotteryPage& page) {
        const auto& view = page.GiftProgress()->ProgressView();
        return view->ProgressText()->SceneObject()->ActiveSelf() ? view->ProgressText()->Text()
                                                                 : "hidden";
    }

    static bool ChestShown(const GameEventScreenLotteryPage& page) {
        return page.GiftProgress()->ProgressView()->Chest()->SceneObject()->ActiveSelf();
    }

    std::shared_ptr<RecordedGiftLoot> screens = std::make_shared<RecordedGiftLoot>();
};

// The second step reaches the first chest, but the board is still busy: the chest waits for it,
// then holds the board while its loot shows. Its money, listed twice, comes in full under the
// chest's placement; going on starts the bar on the next chest and reports the chest.
TEST_F(LotteryGiftProgressTest, AReachedChestWaitsForTheBoardThenGivesItsResourcesOnce) {
    QuillKitInternal::Testing::StartQuillKit();
    const auto page = ShowPage();
    ASSERT_TRUE(page && page->GiftProgress());
    EXPECT_EQ(BarText(*page), "0/2");
    int busy = 0;
    page->View()->AddInputBlocker(&busy);
    page->OnOpenCellClicked(false);
    EXPECT_EQ(BarText(*page), "1/2");
    EXPECT_EQ(Saved(), std::make_pair(1, 0));
    page->OnOpenCellClicked(false);
    StepFrames(5, 0.1f);
    EXPECT_TRUE(screens->shown.empty());
    EXPECT_EQ(Held(ResourceType::Money), 0);
    page->View()->RemoveInputBlocker(&busy);
    StepFrames(2, 0.1f);
    ASSERT_EQ(screens->shown.size(), 1u);
    const GameEventRewardsLoot& loot = screens->shown.front();
    EXPECT_EQ(loot.placement, "event_lottery_key_chest");
    EXPECT_EQ(loot.titleKey, "your_reward_key");
    ASSERT_EQ(loot.rewards.size(), 1u);
    EXPECT_EQ(loot.rewards.front().Amount(), 150);
    EXPECT_EQ(Held(ResourceType::Money), 150);
    EXPECT_TRUE(page->View()->IsInputBlocked());
    EXPECT_FALSE(ChestShown(*page));
    // Given, so the save already waits for the next chest.
    EXPECT_EQ(Saved(), std::make_pair(0, 1));
    // A page shown again while the chest shows opens no second one.
    page->SceneObject()->SetActive(false);
    page->SceneObject()->SetActive(true);
    StepFrames(2, 0.1f);
    EXPECT_EQ(screens->shown.size(), 1u);

    screens->Continue();
    EXPECT_FALSE(page->View()->IsInputBlocked());
    EXPECT_EQ(BarText(*page), "0/3");
    EXPECT_TRUE(ChestShown(*page));
    EXPECT_EQ(Saved(), std::make_pair(0, 1));
    EXPECT_EQ(Held(ResourceType::Money), 150);
    const auto chests = QuillKitInternal::Testing::TrackedEvents("event_lottery_chest");
    ASSERT_EQ(chests.size(), 1u);
    EXPECT_NE(chests.front().extra1.find("\"key_num\":\"2\""), std::string::npos);
}

// A tap on the bar's chest previews the current chest's resources in the bubble.
TEST_F(LotteryGiftProgressTest, TheChestsTapPreviewsWhatItHolds) {
    const auto page = ShowPage();
    ASSERT_TRUE(page);
    const auto& bubble = page->GiftProgress()->ChestPreview();
    ASSERT_TRUE(bubble);
    EXPECT_FALSE(bubble->SceneObject()->ActiveSelf());
    const auto preview = page->GiftProgress()
                             ->ProgressView()
                             ->SceneObject()
                             ->GetComponentsInChildren<Loomwork::UI::LoomButton>(true);
    ASSERT_EQ(preview.size(), 1u);
    preview.front()->OnClick.Raise();
    EXPECT_TRUE(bubble->SceneObject()->ActiveSelf());
    EXPECT_EQ(bubble->SceneObject()->GetComponentsInChildren<ChestItemPreview>().size(), 2u);
}

// A saved progress past the chest's distance is the chest reached: offered as the page shows.
// After the chain's last chest the bar shows nothing more and steps count no more.
TEST_F(LotteryGiftProgressTest, ASavedProgressIsClampedAndTheLastChestEndsTheChain) {
    SaveProgress(9, 1);
    const auto page = ShowPage();
    ASSERT_TRUE(page);
    EXPECT_EQ(BarText(*page), "3/3");
    StepFrames(2, 0.1f);
    ASSERT_EQ(screens->shown.size(), 1u);
    EXPECT_EQ(Held(ResourceType::Wood), 10);
    screens->Continue();
    EXPECT_EQ(BarText(*page), "hidden");
    EXPECT_FALSE(ChestShown(*page));
    const auto preview = page->GiftProgress()
                             ->ProgressView()
                             ->SceneObject()
                             ->GetComponentsInChildren<Loomwork::UI::LoomButton>(true);
    ASSERT_EQ(preview.size(), 1u);
    EXPECT_FALSE(preview.front()->SceneObject()->ActiveSelf());
    EXPECT_TRUE(page->GiftProgress()->IsLastRewardReached());
    EXPECT_EQ(Saved(), std::make_pair(0, 2));
    page->OnOpenCellClicked(true);
    StepFrames(2, 0.1f);
    EXPECT_EQ(Saved(), std::make_pair(0, 2));
    EXPECT_EQ(screens->shown.size(), 1u);
}

// Damaged data never faults: a negative saved index reads as the first chest, a negative
// progress as 0, a distance below 1 as 1.
class LotteryGiftEdgeDataTest : public LotteryGiftProgressTest {
protected:
    LotteryGiftEdgeDataTest() : LotteryGiftProgressTest("-4") {}
};

TEST_F(LotteryGiftEdgeDataTest, NegativeIndexesProgressAndDistancesReadAsTheirFloor) {
    SaveProgress(-7, -3);
    const auto page = ShowPage();
    ASSERT_TRUE(page);
    EXPECT_EQ(page->GiftProgress()->CurrentDistanceRewardIndex(), 0);
    EXPECT_EQ(page->GiftProgress()->CurrentProgress(), 0);
    EXPECT_EQ(BarText(*page), "0/1");
    page->OnOpenCellClicked(true);
    Settle();
    ASSERT_EQ(screens->shown.size(), 1u);
    EXPECT_EQ(Held(ResourceType::Money), 150);
}

// Without a chain the bar is done from the start and steps count nothing.
TEST_F(GameEventScreenLotteryPageTest, AnEmptyGiftChainShowsTheBarDone) {
    const auto page = ShowPage();
    ASSERT_TRUE(page && page->GiftProgress());
    EXPECT_TRUE(page->GiftProgress()->IsLastRewardReached());
    EXPECT_FALSE(page->GiftProgress()->ProgressView()->ProgressText()->SceneObject()->ActiveSelf());
    page->OnOpenCellClicked(true);
    EXPECT_EQ(CurrentSaveArea<LotteryAndMedalsArea>()->GetLotteryGiftProgress("lucky"),
              std::make_pair(0, 0));
}

// The day's allowance since the event's start: two paid steps left, renewed at the next
// midnight; a step lowers the count within a second.
TEST_F(GameEventScreenLotteryPageTest, TheAllowanceCountsTheDaysStepsToTheScheduledRenewal) {
    // 2 March, 09:00: the event began on 1 March at midnight.
    TimeManager::SetUnixTimestamp(1'803'945'600 + 9 * 3600);
    TimeManager::LoadSavedTime();
    const auto page = ShowPage();
    ASSERT_TRUE(page && page->ChancesView());
    StepFrames(2, 0.1f);
    const LotteryChancesView& chances = *page->ChancesView();
    EXPECT_EQ(chances.ChancesToday()->Text(), "2");
    EXPECT_EQ(Board().LastTimeUpdate(), 1'803'945'600);
    EXPECT_EQ(page->Model()->GetTimeToNextInterval(), Runtime::TimeSpan::FromHours(15));
    EXPECT_FALSE(chances.ChancesReset()->Text().empty());
    page->OnOpenCellClicked(false);
    StepFrames(11, 0.1f);
    EXPECT_EQ(chances.ChancesToday()->Text(), "1");
}

// "lucky" whose cells hide 25 gold, a rune or 20 wood (indexes 0, 1, 2).
std::string WithCoinCells() {
    std::string settings = kQuarry;
    const std::string wood = R"({"_rarity": "Common", "_settings": {"_rewardType": "Resource",
        "_resourceType": "Wood", "_amount": 20}})";
    settings.replace(settings.find(wood), wood.size(),
                     R"({"_rarity": "Common", "_settings": {"_rewardType": "Resource",
        "_resourceType": "Gold", "_amount": 25}}, {"_rarity": "Common", "_settings": {
        "_rewardType": "Resource", "_resourceType": "RuneUnspecified", "_amount": 1}}, )"
                         + wood);
    return settings;
}

// The previews and icon flights the board asks for; ClosePreview() closes the open preview.
class RecordedDisplays final : public GameEventRewardScreens {
public:
    bool ShowStorePreview(const GameEventStorePreviewParameters&,
                          std::function<void()> closed) override {
        ++previews;
        _closed = std::move(closed);
        return true;
    }

    void FlyGivenResources(const Engine::Vector3&, std::function<Engine::Vector3(ResourceType)>,
                           const std::vector<ResourceSet>& sets, const std::string& placement,
                           int unitsPerSet) override {
        for (const ResourceSet& set : sets) {
            flights.push_back(Runtime::EnumName(set.Type()) + " " + std::to_string(set.Count())
                              + " (" + placement + ", " + std::to_string(unitsPerSet) + " icons)");
        }
    }

    void ClosePreview() {
        if (auto closed = std::exchange(_closed, nullptr)) {
            closed();
        }
    }

    int previews = 0;
    std::vector<std::string> flights;

private:
    std::function<void()> _closed;
};

class LotteryRewardDisplayTest : public GameEventScreenLotteryPageTest {
protected:
    LotteryRewardDisplayTest() : GameEventScreenLotteryPageTest(WithCoinCells()) {
        GameEventRewardScreens::SetCurrent(displays);
    }

    ~LotteryRewardDisplayTest() override { GameEventRewardScreens::SetCurrent(nullptr); }

    // Every cell open but (x, y), which hides the reward of `index`.
    static void SaveOneClosedCell(int index, bool animated, int x = 0, int y = 0) {
        SaveBoardWithLines("[0, 0, 0, 0, 0, 0]", "[0, 0, 0, 0, 0, 0]", "2");
        Container& board = Board();
        Container saved;
        nlohmann::ordered_json json =
            nlohmann::ordered_json::parse(Runtime::ToJsonText(Runtime::ConstRecordRef(board)));
        for (auto& column : json["_gridRewards"]) {
            for (auto& cell : column) {
                cell = index;
            }
        }
        json["_gridRewardStates"][x][y] = 0;
        json["_isAnimationEnabled"] = animated;
        Runtime::PopulateFromJsonText(json.dump(), Runtime::RecordRef(saved));
        board = saved;
    }

    std::shared_ptr<RecordedDisplays> displays = std::make_shared<RecordedDisplays>();
};

// A currency's icons fly once its display is over: at once with the animations skipped, after
// the preview closes with them on. A rune is always previewed; wood flies nothing.
TEST_F(LotteryRewardDisplayTest, TheCurrenciesIconsFlyOnceTheirDisplayIsOver) {
    struct Case {
        int index;
        bool animated;
        int previews;
        std::vector<std::string> flownBeforeClose;
        std::vector<std::string> flown;
    };

    const std::string gold = "Gold 25 (event_lottery, 5 icons)";
    for (const Case& each : {Case{0, false, 0, {gold}, {gold}}, Case{0, true, 1, {}, {gold}},
                             Case{1, false, 1, {}, {}}, Case{2, true, 1, {}, {}}}) {
        SCOPED_TRACE(std::to_string(each.index) + (each.animated ? " animated" : " skipped"));
        displays->previews = 0;
        displays->flights.clear();
        SaveOneClosedCell(each.index, each.animated);
        const auto page = ShowPage();
        ASSERT_TRUE(page);
        page->OnOpenCellClicked(true);
        Settle();
        EXPECT_EQ(displays->previews, each.previews);
        EXPECT_EQ(displays->flights, each.flownBeforeClose);
        displays->ClosePreview();
        EXPECT_EQ(displays->flights, each.flown);
        // The last cell completed its row, its column and the main diagonal: they unlock.
        StepFrames(3, 0.1f);
        EXPECT_TRUE(page->View()->IsInputBlocked());
        StepFrames(60, 0.1f);
        EXPECT_FALSE(page->View()->IsInputBlocked());
    }
    EXPECT_EQ(Held(ResourceType::Gold), 50);
}

// A new round shows the unclaimed lines one after another, the columns' first, then the rows'
// from the bottom; each is recorded as collected only as it is given, and a second request
// while they show does nothing. The field is drawn once the last display is over.
TEST_F(LotteryRewardDisplayTest, ANewRoundShowsTheUnclaimedLinesOneAfterAnother) {
    SaveBoardWithLines("[1, 0, 0, 0, 0, 1]", "[0, 0, 1, 0, 0, 0]");
    const auto page = ShowPage();
    ASSERT_TRUE(page);
    LotteryView& view = *page->View();
    view.OnNewRoundClicked();
    EXPECT_EQ(displays->previews, 1);
    EXPECT_EQ(Board().ColumnRewardStates()[2], CellState::Collected);
    EXPECT_EQ(Board().RowRewardStates()[0], CellState::Unlocked);
    view.OnNewRoundClicked();
    EXPECT_EQ(displays->previews, 1);
    EXPECT_EQ(Held(ResourceType::Gold), 10);
    displays->ClosePreview();
    EXPECT_EQ(displays->previews, 2);
    EXPECT_EQ(Board().RowRewardStates()[0], CellState::Collected);
    EXPECT_EQ(Board().RowRewardStates()[5], CellState::Unlocked);
    displays->ClosePreview();
    EXPECT_EQ(displays->previews, 3);
    EXPECT_EQ(page->Model()->CountRewardsInState(CellState::Collected), 3);
    displays->ClosePreview();
    EXPECT_EQ(Held(ResourceType::Gold), 30);
    EXPECT_EQ(page->Model()->CountRewardsInState(CellState::Collected), 0);
    EXPECT_EQ(page->Model()->CountRewardsInState(CellState::Unlocked), 0);
    // The new field's wave holds the board until it reaches the bottom right corner.
    StepFrames(19, 0.1f);
    EXPECT_TRUE(view.IsInputBlocked());
    StepFrames(3, 0.1f);
    EXPECT_FALSE(view.IsInputBlocked());
}

// The centre cell completes its row, its column and both diagonals: once its display is over
// the row's five cells shine in turn (0.175 s each), then its reward unlocks under its own shine
// (0.35 s); 0.6 s after the reward's shine began the column's cells follow, then the
// anti-diagonal's before the main diagonal's; the new round shows at once.
TEST_F(LotteryRewardDisplayTest, TheLinesOfAStepUnlockInTurnAfterTheCellsDisplay) {
    SaveOneClosedCell(2, true, 2, 2);
    const auto page = ShowPage();
    ASSERT_TRUE(page);
    const LotteryView& view = *page->View();
    page->OnOpenCellClicked(true);
    EXPECT_TRUE(Shown(view.NewRoundButton()));
    const auto row = [&view](int id) {
        return view.RowRewards()[5 - id]->State();
    };
    const auto column = [&view](int id) {
        return view.ColumnRewards()[id]->State();
    };
    StepFrames(20, 0.1f);
    EXPECT_EQ(row(2), CellState::Locked);
    displays->ClosePreview();

    struct Moment {
        float seconds;
        CellState row2, column2, antiDiagonal, mainDiagonal;
    };

    constexpr CellState L = CellState::Locked;
    constexpr CellState U = CellState::Unlocked;
    float elapsed = 0;
    for (const Moment& moment :
         {Moment{1.1f, L, L, L, L}, Moment{1.3f, U, L, L, L}, Moment{2.6f, U, L, L, L},
          Moment{2.8f, U, U, L, L}, Moment{4.1f, U, U, L, L}, Moment{4.4f, U, U, U, L},
          Moment{4.95f, U, U, U, L}, Moment{5.3f, U, U, U, U}}) {
        SCOPED_TRACE(moment.seconds);
        StepFrames(static_cast<int>(std::lround((moment.seconds - elapsed) / 0.01f)), 0.01f);
        elapsed = moment.seconds;
        EXPECT_EQ(row(2), moment.row2);
        EXPECT_EQ(column(2), moment.column2);
        EXPECT_EQ(column(5), moment.antiDiagonal);
        EXPECT_EQ(row(5), moment.mainDiagonal);
    }
    EXPECT_FALSE(view.IsInputBlocked());
}

// The lottery page with the alerts recorded.
class LotteryHintTest : public GameEventScreenLotteryPageTest {
protected:
    LotteryHintTest() : LotteryHintTest(std::make_shared<Testing::RecordedAlerts>()) {}

    std::shared_ptr<Testing::RecordedAlerts> alerts;

private:
    explicit LotteryHintTest(std::shared_ptr<Testing::RecordedAlerts> recorded)
        : GameEventScreenLotteryPageTest(kQuarry,
                                         [recorded](Halden::IAppHostBuilder& builder) {
                                             Testing::AddRecordedAlerts(builder, recorded);
                                         })
        , alerts(std::move(recorded)) {
        Board().FirstRunInitiated();
    }
};

// The day's spins spent, the out-of-chances button shows for a second the hint naming the stone.
TEST_F(LotteryHintTest, TheOutOfChancesButtonHintsThatTheDaysSpinsAreSpent) {
    const auto page = ShowPage();
    ASSERT_TRUE(page);
    page->View()->OnPlayFreeClicked();
    Settle();
    for (int paid = 0; paid < 2; ++paid) {
        page->OnOpenCellClicked(false);
        Settle();
    }
    const LotteryView& view = *page->View();
    ASSERT_TRUE(Shown(view.OutOfChancesButton()));
    view.OutOfChancesButton()->OnClick.Raise();
    EXPECT_EQ(alerts->shown, std::vector<std::string>{"No spins left: Stone tomorrow for 1 s"});
}

// The sounds and pulses the cells and the board ask for.
class RecordedLotteryFeedbacks final : public LotteryFeedbacks {
public:
    void PlaySoftImpact() override { played.push_back("soft"); }

    void PlayFieldCellUnlocked() override { played.push_back("cell"); }

    void PlayLineUnlocked() override { played.push_back("line"); }

    std::vector<std::string> played;
};

// "lucky" with the icons of its gold and wood.
std::string WithIcons() {
    return R"({"_resourceViewSettings": {"_resourceIcons": [
        {"_type": "Gold", "_sprite": "Icons/Resources/Gold"},
        {"_type": "Wood", "_sprite": "Icons/Resources/Wood"}]}, )"
           + std::string(kQuarry).substr(1);
}

// The shipped board's cells, with the pulses and the feedbacks recorded.
class LotteryCellViewsTest : public GameEventScreenLotteryPageTest {
protected:
    LotteryCellViewsTest() : GameEventScreenLotteryPageTest(WithIcons()) {
        LotteryFeedbacks::SetCurrent(feedbacks);
        Board().FirstRunInitiated();
    }

    ~LotteryCellViewsTest() override { LotteryFeedbacks::SetCurrent(nullptr); }

    static std::string Colors(const LotteryCellViewBase& cell) {
        const Tarn::ColorScheme* painted = cell.PaintedColors();
        const LotteryColorSchemeSelector* selector = cell.ColorSchemeSelector();
        if (painted == nullptr || selector == nullptr) {
            return "none";
        }
        for (const LotteryRewardRarity rarity :
             {LotteryRewardRarity::Common, LotteryRewardRarity::Rare, LotteryRewardRarity::Epic,
              LotteryRewardRarity::Legend}) {
            if (selector->GetRarityColors(rarity).Colors() == painted->Colors()) {
                return Runtime::EnumName(rarity);
            }
        }
        return "locked";
    }

    // "covered, lock, rays, bouncing, ticked": what the line reward shows.
    static std::string Look(const LotteryBorderCellView& cell) {
        std::string look;
        const auto add = [&look](bool shown, const char* part) {
            if (shown) {
                look += (look.empty() ? "" : ", ") + std::string(part);
            }
        };
        add(cell.IsCoverShown(), "covered");
        add(cell.IsLockShown(), "lock");
        add(cell.IsClaimShown(), "rays");
        add(cell.IsBouncing(), "bouncing");
        add(cell.IsCollectedIconShown(), "ticked");
        return look;
    }

    static RewardSettings Reward(const std::string& json) {
        RewardSettings reward;
        Runtime::PopulateFromJsonText(json, Runtime::RecordRef(reward));
        return reward;
    }

    // The soft pulses played so far.
    int Pulses() const { return static_cast<int>(std::ranges::count(feedbacks->played, "soft")); }

    std::shared_ptr<RecordedLotteryFeedbacks> feedbacks =
        std::make_shared<RecordedLotteryFeedbacks>();
};

// A line reward shows its rarity's colours in every state; locked it is covered with its lock,
// unlocked it bounces with its rays and badge, claimed it is ticked. A closed grid cell is
// covered in the locked colours.
TEST_F(LotteryCellViewsTest, TheCellsShowTheirStateAndTheLineRewardsTheirRarity) {
    SaveBoardWithLines("[0, 1, 2, 0, 0, 0]", "[0, 0, 0, 0, 0, 0]");
    const auto page = ShowPage();
    ASSERT_TRUE(page);
    const LotteryView& view = *page->View();

    struct Case {
        int row;
        const char* look;
    };

    for (const Case& each :
         {Case{0, "covered, lock"}, Case{1, "rays, bouncing"}, Case{2, "ticked"}}) {
        SCOPED_TRACE(each.row);
        const LotteryBorderCellView& cell = *view.RowRewards()[5 - each.row];
        EXPECT_EQ(Look(cell), each.look);
        EXPECT_EQ(Colors(cell), "Rare");
        EXPECT_EQ(cell.IconName(), "Icons/Resources/Gold");
    }
    const LotteryFieldCellView& closed = *view.Cells().front();
    EXPECT_TRUE(closed.IsCoverShown());
    EXPECT_EQ(Colors(closed), "locked");
}

// A tap on a cell with nothing to give bounces it and is told to every board; a second tap
// during the bounce is only told. A tap on an unlocked line reward claims it with a soft pulse.
TEST_F(LotteryCellViewsTest, ATapOnACellWithNothingToGiveBouncesItAndIsToldToEveryBoard) {
    SaveBoardWithLines("[0, 1, 2, 0, 0, 0]", "[0, 0, 0, 0, 0, 0]");
    const auto page = ShowPage();
    ASSERT_TRUE(page);
    const LotteryView& view = *page->View();
    LotteryBorderCellView& collected = *view.RowRewards()[5 - 2];
    LotteryBorderCellView& unlocked = *view.RowRewards()[5 - 1];
    int told = 0;
    int claims = 0;
    const auto tell =
        LotteryBorderCellView::CellClicked().Subscribe([&told](LotteryBorderCellView&) { ++told; });
    const auto claim = collected.CollectClicked.Subscribe([&claims] { ++claims; });
    const auto press = [](const LotteryCellViewBase& cell) {
        cell.SceneObject()->GetComponent<Loomwork::UI::LoomButton>()->OnClick.Raise();
    };
    const auto scale = [](const LotteryCellViewBase& cell) {
        return cell.SceneObject()->Transform().LocalScale().x;
    };

    press(collected);
    StepFrames(10, 0.01f);
    EXPECT_GT(scale(collected), 1.05f);
    press(collected);
    StepFrames(3, 0.01f);
    EXPECT_GT(scale(collected), 1.07f);
    StepFrames(30, 0.01f);
    EXPECT_FLOAT_EQ(scale(collected), 1);
    EXPECT_EQ(told, 2);
    EXPECT_EQ(claims, 0);
    EXPECT_EQ(Board().RowRewardStates()[2], CellState::Collected);

    feedbacks->played.clear();
    press(unlocked);
    EXPECT_EQ(Held(ResourceType::Gold), 10);
    EXPECT_EQ(told, 2);
    EXPECT_EQ(Pulses(), 1);

    int gridTold = 0;
    const auto gridTell = LotteryFieldCellView::CellClicked().Subscribe(
        [&gridTold](LotteryFieldCellView&) { ++gridTold; });
    press(*view.Cells().front());
    EXPECT_EQ(gridTold, 1);
    EXPECT_EQ(OpenCells(), 0);
}

// A tap on a cell with nothing to give pops the play hint in after 0.15 s; it goes 3 s later, or
// at once with a spin.
TEST_F(LotteryCellViewsTest, ATapWithNothingToGivePointsAtThePlayButton) {
    SaveBoardWithLines("[0, 0, 2, 0, 0, 0]", "[0, 0, 0, 0, 0, 0]");
    const auto page = ShowPage();
    ASSERT_TRUE(page);
    LotteryView& view = *page->View();
    ASSERT_TRUE(view.PlayHint() && view.PlayHint()->Bubble());
    const Engine::UI::CanvasGroup& bubble = *view.PlayHint()->Bubble();
    const auto press = [](const LotteryCellViewBase& cell) {
        cell.SceneObject()->GetComponent<Loomwork::UI::LoomButton>()->OnClick.Raise();
    };
    EXPECT_EQ(bubble.Alpha(), 0);
    press(*view.RowRewards()[5 - 2]);
    StepFrames(10, 0.01f);
    EXPECT_EQ(bubble.Alpha(), 0);
    StepFrames(30, 0.01f);
    EXPECT_EQ(bubble.Alpha(), 1);
    EXPECT_NEAR(bubble.SceneObject()->Transform().LocalScale().x, 1, 0.01f);
    StepFrames(300, 0.01f);
    EXPECT_EQ(bubble.Alpha(), 0);

    press(*view.Cells().front());
    StepFrames(40, 0.01f);
    EXPECT_EQ(bubble.Alpha(), 1);
    view.OnPlayFreeClicked();
    EXPECT_EQ(bubble.Alpha(), 0);
}

// An opened cell turns a quarter about its upright axis under its cover, shows its rarity's
// colours without the cover at the half turn, turns back and plays its feedback once; only then
// is its reward given and every board told.
TEST_F(LotteryCellViewsTest, AnOpenedCellTurnsOverItsCoverComingOffAtTheHalf) {
    const auto page = ShowPage();
    ASSERT_TRUE(page);
    int finished = 0;
    const auto finish = LotteryFieldCellView::CollectAnimationFinished().Subscribe(
        [&finished](LotteryFieldCellView&) { ++finished; });
    page->OnOpenCellClicked(true);
    const auto opened = std::ranges::find_if(
        page->View()->Cells(), [](const Engine::Ref<LotteryFieldCellView>& cell) {
            return Board().GridRewardStates()[cell->X()][cell->Y()] != CellState::Locked;
        });
    ASSERT_NE(opened, page->View()->Cells().end());
    const LotteryFieldCellView& cell = **opened;
    const auto angle = [&cell] {
        return std::remainder(cell.SceneObject()->Transform().LocalEulerAngles().y, 360.0f);
    };
    StepFrames(10, 0.01f);
    EXPECT_GT(std::abs(angle()), 20);
    EXPECT_LT(std::abs(angle()), 85);
    EXPECT_TRUE(cell.IsCoverShown());
    EXPECT_EQ(Colors(cell), "locked");
    StepFrames(20, 0.01f);
    EXPECT_FALSE(cell.IsCoverShown());
    EXPECT_EQ(Colors(cell), "Common");
    EXPECT_LT(std::abs(angle()), 80);
    EXPECT_EQ(Held(ResourceType::Wood), 0);
    EXPECT_EQ(std::ranges::count(feedbacks->played, "cell"), 0);
    StepFrames(30, 0.01f);
    EXPECT_EQ(std::ranges::count(feedbacks->played, "cell"), 1);
    EXPECT_NEAR(angle(), 0, 0.01f);
    EXPECT_EQ(cell.State(), CellState::Collected);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(Held(ResourceType::Wood), 20);
}

// The step is the player's as soon as it is made: a cell still turning when the board goes is
// given without its display, once.
TEST_F(LotteryCellViewsTest, ACellStillTurningWhenTheBoardGoesIsGivenOnce) {
    const auto page = ShowPage();
    ASSERT_TRUE(page);
    page->OnOpenCellClicked(true);
    StepFrames(10, 0.01f);
    EXPECT_EQ(Held(ResourceType::Wood), 0);
    page->SceneObject()->SetActive(false);
    EXPECT_EQ(Held(ResourceType::Wood), 20);
    StepFrames(60, 0.01f);
    EXPECT_EQ(Held(ResourceType::Wood), 20);
    EXPECT_FALSE(page->View()->IsInputBlocked());
}

// A line reward set without its view keeps its old icon until its refresh passes the half; its
// icon's size is its scene size times its kind's multiplier, however often it is shown; a kind
// the cells cannot show is logged and keeps the icon, the state still applied.
TEST_F(LotteryCellViewsTest, ALineRewardsIconChangesUnderItsRefreshAndKeepsItsSize) {
    const auto page = ShowPage();
    ASSERT_TRUE(page);
    LotteryBorderCellView& cell = *page->View()->ColumnRewards()[0];
    const auto size = [&cell] {
        return cell.RewardIcon()
            ->SceneObject()
            ->GetComponent<Engine::UI::RectTransform>()
            ->SizeDelta();
    };
    const Engine::Vector2 plain = size();
    const RewardSettings chest = Reward(R"({"_rewardType": "Chest", "_id": "island_chest"})");
    cell.SetData(&chest, LotteryRewardRarity::Epic, CellState::Locked, false);
    EXPECT_EQ(cell.IconName(), "Icons/Resources/Gold");
    (void)cell.PlayRefreshAnimation(0.2f);
    StepFrames(30, 0.01f);
    EXPECT_EQ(cell.IconName(), "Icons/Resources/Gold");
    StepFrames(5, 0.01f);
    EXPECT_EQ(cell.IconName(), "");
    StepFrames(30, 0.01f);
    EXPECT_EQ(Colors(cell), "Epic");
    EXPECT_EQ(size(), plain * 1.2f);
    cell.UpdateRewardView();
    cell.UpdateRewardView();
    EXPECT_EQ(size(), plain * 1.2f);

    // A backpack shows its product's icon: none for one the settings do not know, unlogged.
    const RewardSettings bag = Reward(R"({"_rewardType": "Bag", "_id": "satchel"})");
    Runtime::ConsoleCapture quiet;
    cell.SetData(&bag, LotteryRewardRarity::Rare, CellState::Locked, true);
    EXPECT_TRUE(quiet.Messages().empty());
    EXPECT_EQ(cell.IconName(), "");
    const RewardSettings gold = Reward(R"({"_resourceType": "Gold", "_amount": 5})");
    cell.SetData(&gold, LotteryRewardRarity::Rare, CellState::Locked, true);
    const std::string shown = cell.IconName();
    ASSERT_EQ(shown, "Icons/Resources/Gold");
    const RewardSettings medal = Reward(R"({"_rewardType": "Medal", "_id": "fisher"})");
    Runtime::ConsoleCapture console;
    cell.SetData(&medal, LotteryRewardRarity::Rare, CellState::Unlocked, true);
    EXPECT_EQ(console.Messages(), std::vector<std::string>{"Unsupported reward type Medal"});
    EXPECT_EQ(cell.IconName(), shown);
    EXPECT_EQ(cell.State(), CellState::Unlocked);
    EXPECT_TRUE(cell.IsBouncing());
}

// A new round with nothing unclaimed starts its wave at once: soft pulses at 0, d, 3d, 6d, ...
// (d = 0.18 s), ten of them, while the cells shine from the top left to the bottom right corner.
TEST_F(LotteryCellViewsTest, TheNewRoundsWavePulsesSlowerAndSlower) {
    SaveBoardWithLines("[2, 2, 2, 0, 0, 0]", "[0, 0, 0, 0, 0, 0]");
    const auto page = ShowPage();
    ASSERT_TRUE(page);
    page->View()->OnNewRoundClicked();
    std::vector<float> pulses;
    for (int frame = 0; frame < 900; ++frame) {
        const int before = Pulses();
        StepFrame(0.01f);
        for (int pulse = before; pulse < Pulses(); ++pulse) {
            pulses.push_back(static_cast<float>(frame) * 0.01f);
        }
    }
    ASSERT_EQ(pulses.size(), 10u);
    for (int pulse = 0; pulse < 10; ++pulse) {
        EXPECT_NEAR(pulses[pulse], 0.18f * static_cast<float>(pulse * (pulse + 1) / 2), 0.03f)
            << pulse;
    }
    EXPECT_EQ(Board().RowRewardStates()[0], CellState::Locked);
    EXPECT_TRUE(page->View()->RowRewards().front()->IsCoverShown());
    EXPECT_FALSE(page->View()->IsInputBlocked());
}

}  // namespace
}  // namespace Game::Lottery
