// The live event's leaderboard page on the shipped event screen: bound once under the event's
// countdown, and without a leaderboards manager it fetches nothing and leaves its board as it is.

#include "events_ui/game_event_leaderboard_page.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "buildings/buildings_test_support.h"
#include "events/game_events_controller.h"
#include "events_ui/game_event_page_test_support.h"
#include "events_ui/gems_mine_loot_screen.h"
#include "events_ui/leaderboard_tab_page.h"
#include "game/clock/time_manager.h"
#include "game/play/game_manager.h"
#include "hud/game/preview_bubbles.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/ui_component_types.h"
#include "platform/engine/ui/ui_text.h"
#include "save/current_save_queries.h"
#include "save/save_test_support.h"
#include "ui/screens/built_in_screen_manager.h"
#include "ui/screens/ui_screen_layout.h"
#include "ui/widgets/text_timer_view.h"

namespace Game {
namespace game_event_leaderboard_page_test {

// "race", running from 1 to 15 March, whose screen has a Leaderboards section.
constexpr const char* kRace = R"({"_gameEventsSettings": {"_isEventsEnabled": true, "_events": [{
    "_id": "race", "_eventDateTime": {"_month": 3, "_day": 1}, "_startEventOffsetDateTime": {},
    "_endEventOffsetDateTime": {"_day": 14}, "_startDownloadEventContentOffsetDateTime": {},
    "_refreshInterval": 86400, "_isContentNotRequired": true, "_isEventStoreNotRequired": true,
    "_isEventRewardNotRequired": true, "_screenType": "Full",
    "_sectionConfigs": [{"sectionType": "Leaderboards"}]}]}})";

class GameEventLeaderboardPageTest : public Testing::BuildingsTest {
protected:
    GameEventLeaderboardPageTest() {
        Start(kRace);
        StartEnglishTexts({{"lb_no_data_key", "Nothing yet"}, {"timer_days_many_key", "{0} days"}});
        // 2 March 2027, 00:00 UTC: within the race.
        TimeManager::SetUnixTimestamp(1'803'945'600);
        TimeManager::LoadSavedTime();
        Testing::StartEventPageServices();
        RegisterPreviewBubbleComponentTypes();
        Loomwork::UI::UIScreenLayout::SetScreenManager(
            std::make_shared<Loomwork::UI::BuiltInScreenManager>());
        controller = Testing::StartRunningEvent("race", manager);
        controller->SetActiveEventId("race");
    }

    ~GameEventLeaderboardPageTest() override {
        controller->Dispose();
        StepFrame(0);
    }

    Engine::Ref<GameEventLeaderboardPage> ShowPage() {
        auto page = Testing::ShowShippedEventPage<GameEventLeaderboardPage>();
        StepFrame(0.001f);
        return page;
    }

    Engine::Ref<GameManager> manager;
    std::shared_ptr<GameEventsController> controller;
};

// The page binds once, when first shown, and counts the event's time down; with no leaderboards
// manager its board is neither loading nor empty, and showing it again changes nothing.
TEST_F(GameEventLeaderboardPageTest, WithoutAManagerItCountsDownAndLeavesItsBoardAsItIs) {
    const auto page = ShowPage();
    ASSERT_TRUE(page);
    EXPECT_TRUE(page->IsInitialized());
    ASSERT_TRUE(page->Board());
    EXPECT_EQ(page->Board()->SceneObject(), page->SceneObject());
    EXPECT_FALSE(page->Board()->IsLoading());
    EXPECT_FALSE(page->Board()->IsEmpty());
    ASSERT_TRUE(page->TimerView() && page->TimerView()->TimerText());
    EXPECT_EQ(page->TimerView()->TimerText()->Text(),
              std::to_string(controller->GetEventRemainingTime().Days()) + " days");
    EXPECT_GT(controller->GetEventRemainingTime().Days(), 10);

    page->SceneObject()->SetActive(false);
    page->SceneObject()->SetActive(true);
    StepFrame(0.001f);
    EXPECT_FALSE(page->Board()->IsLoading());
    EXPECT_FALSE(page->Board()->IsEmpty());
}

// Shown before the game has its events controller the page waits for the next showing.
TEST_F(GameEventLeaderboardPageTest, ShownBeforeTheControllerItBindsOnTheNextShowing) {
    manager->SetGameEventsController(nullptr);
    const auto page = ShowPage();
    ASSERT_TRUE(page);
    EXPECT_FALSE(page->IsInitialized());
    manager->SetGameEventsController(controller);
    page->SceneObject()->SetActive(false);
    page->SceneObject()->SetActive(true);
    EXPECT_TRUE(page->IsInitialized());
}

}  // namespace game_event_leaderboard_page_test
}  // namespace Game
