// The event pass's progress on the shipped event screen: the replay of the points gained since
// they last showed, level by level, and the bar's text within its bounds.

#include "events_ui/game_event_screen_progress.h"

#include <limits>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "buildings/buildings_test_support.h"
#include "events/game_events_controller.h"
#include "events_ui/game_event_page_test_support.h"
#include "events_ui/gems_mine_loot_screen.h"
#include "game/play/game_manager.h"
#include "hud/game/preview_bubbles.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/ui_component_types.h"
#include "platform/engine/ui/ui_text.h"
#include "save/current_save.h"
#include "save/current_save_queries.h"
#include "save/game_events_data.h"
#include "save/live_features_area.h"
#include "save/save_test_support.h"

namespace Game {
namespace game_event_screen_progress_test {

// "fair", running since 1 March, whose pass's four levels need 50, 100, 100 and 100 points.
constexpr const char* kFair = R"({"_gameEventsSettings": {"_isEventsEnabled": true, "_events": [{
    "_id": "fair", "_eventDateTime": {"_month": 3, "_day": 1}, "_startEventOffsetDateTime": {},
    "_endEventOffsetDateTime": {"_day": 14}, "_startDownloadEventContentOffsetDateTime": {},
    "_refreshInterval": 86400, "_isContentNotRequired": true, "_isEventStoreNotRequired": true,
    "_isEventRewardNotRequired": true, "_screenType": "Full",
    "_sectionConfigs": [{"sectionType": "Pass"}, {"sectionType": "Quests"}],
    "_displayPassProgressBarSections": ["Pass"],
    "_passSettings": {"_passPointsResource": "Candy", "_passLevelPoints": [50, 100, 100, 100],
        "_productsSets": [
            {"_products": [{"_rewards": [{"_resourceType": "Money", "_amount": 1}]}]},
            {"_products": [{"_rewards": [{"_resourceType": "Money", "_amount": 2}]}]},
            {"_products": [{"_rewards": [{"_resourceType": "Money", "_amount": 3}]}]},
            {"_products": [{"_rewards": [{"_resourceType": "Money", "_amount": 4}]}]}]}}]}})";

class GameEventScreenProgressTest : public Testing::BuildingsTest {
protected:
    GameEventScreenProgressTest() {
        Start(kFair);
        StartEnglishTexts({});
        Testing::StartEventPageServices();
        RegisterPreviewBubbleComponentTypes();
        controller = Testing::StartRunningEvent("fair", manager);
        controller->SetActiveEventId("fair");
        const auto roots = Testing::ReadShippedEventScreen()->Instantiate(
            Engine::SceneManager::GetActiveScene(), nullptr);
        progress = roots.front()->GetComponentsInChildren<GameEventScreenProgress>(true).front();
        progress->SceneObject()->SetActive(true);
    }

    ~GameEventScreenProgressTest() override {
        controller->Dispose();
        StepFrame(0);
    }

    // Opens the progress on `shown` points with `earned` earned, and lets the replay end.
    void Replay(int shown, int earned) {
        const auto data = std::make_shared<GameEventPassData>();
        data->UIPassPoints = shown;
        data->PassPoints = earned;
        CurrentSaveArea<LiveFeaturesArea>()->GetGameEventsData().GetGameEvent("fair")->PassData =
            data;
        progress->Initialize(controller);
        for (int frame = 0; frame < 200 && progress->IsReplaying(); ++frame) {
            StepFrame(0.05f);
        }
        ASSERT_FALSE(progress->IsReplaying());
    }

    std::string BarText() const { return progress->Bar()->Text()->Text(); }

    int Badge() const { return progress->Badge()->PassLevel(); }

    Engine::Ref<GameManager> manager;
    std::shared_ptr<GameEventsController> controller;
    Engine::Ref<GameEventScreenProgress> progress;
};

// 30 points short of the next level: 20 more fill the bar within the level, 70 fill it, pop the
// badge to the next level and go on with the 40 left on its bar.
TEST_F(GameEventScreenProgressTest, TheReplayFillsWithinTheLevelOrPopsToTheNext) {
    const struct {
        int shown;
        int earned;
        const char* bar;
        int badge;
    } cases[] = {
        {20, 20, "20/50", 1}, {20, 40, "40/50", 1}, {20, 90, "40/100", 2}, {20, 260, "10/100", 4}};

    for (const auto& each : cases) {
        SCOPED_TRACE(each.earned);
        Replay(each.shown, each.earned);
        EXPECT_EQ(BarText(), each.bar);
        EXPECT_EQ(Badge(), each.badge);
    }
}

// From the last level but one the gain only moves the bar, and its text never passes the level's
// points.
TEST_F(GameEventScreenProgressTest, FromTheLastLevelButOneTheBadgeStays) {
    Replay(270, 600);
    EXPECT_EQ(Badge(), 4);
    EXPECT_EQ(BarText(), "100/100");
    EXPECT_FLOAT_EQ(progress->Bar()->Progress(), 1);
}

// A save's counts at their extremes replay to the last level's bar without running over.
TEST_F(GameEventScreenProgressTest, ExtremeSavedPointsEndOnTheLastLevel) {
    Replay(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    EXPECT_EQ(Badge(), 4);
    EXPECT_EQ(BarText(), "100/100");
}

// The bar's text stays within 0..maximum; a maximum of 0 shows an empty bar.
TEST_F(GameEventScreenProgressTest, TheBarsTextStaysWithinItsBounds) {
    GameEventScreenProgressBar& bar = *progress->Bar();

    const struct {
        int value;
        int maximum;
        const char* text;
        float fill;
    } cases[] = {
        {5, 10, "5/10", 0.5f}, {15, 10, "10/10", 1}, {-3, 10, "0/10", 0}, {5, 0, "0/0", 0}};

    for (const auto& each : cases) {
        SCOPED_TRACE(each.text);
        bar.Set(each.value, each.maximum);
        EXPECT_EQ(bar.Text()->Text(), each.text);
        EXPECT_FLOAT_EQ(bar.Progress(), each.fill);
    }
}

// The progress shows on the sections the event lists only.
TEST_F(GameEventScreenProgressTest, ItShowsOnTheListedSectionsOnly) {
    Replay(0, 0);
    progress->HandleSelectedSection(GameEventScreenSectionType::Quests);
    EXPECT_FALSE(progress->SceneObject()->ActiveSelf());
    progress->HandleSelectedSection(GameEventScreenSectionType::Pass);
    EXPECT_TRUE(progress->SceneObject()->ActiveSelf());
}

}  // namespace game_event_screen_progress_test
}  // namespace Game
