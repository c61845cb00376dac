// What a leaderboard row's chest shows of a place's rewards on the shipped event leaderboard
// screen: a chest of resources and equipment in the bubble at the row's pin, a chest holding a
// medal on the info screen instead, its cells in the order medals, equipment, resources.

#include "events_ui/leaderboard_reward_previews.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "buildings/buildings_test_support.h"
#include "events/game_events_controller.h"
#include "events/game_events_view_library.h"
#include "events_ui/game_event_leaderboard_screen.h"
#include "events_ui/game_event_page_test_support.h"
#include "events_ui/game_event_screen_test_support.h"
#include "events_ui/product_view_item.h"
#include "game/clock/time_manager.h"
#include "game/play/game_manager.h"
#include "hud/game/preview_bubbles.h"
#include "hud/rich_text_values.h"
#include "platform/engine/component_types.h"
#include "platform/engine/find_objects.h"
#include "platform/engine/layers.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/ui/rich_text_label.h"
#include "store/rewards/product.h"
#include "testing/source_tree.h"
#include "ui/screens/back_button_handler.h"
#include "ui/screens/built_in_screen_manager.h"
#include "ui/screens/ui_screen_layout.h"

namespace Game {
namespace leaderboard_reward_previews_test {

using Loomwork::UI::UIScreenLayout;

// "cup", running from 1 to 15 March: place 1 wins the gold chest (a medal, a sword, gold), places
// 2 and 3 the silver chest (gold and a sword), places 4 to 10 the wood chest (wood only).
constexpr const char* kCup = R"({"_gameEventsSettings": {"_isEventsEnabled": true, "_events": [{
    "_id": "cup", "_eventDateTime": {"_month": 3, "_day": 1}, "_startEventOffsetDateTime": {},
    "_endEventOffsetDateTime": {"_day": 14}, "_startDownloadEventContentOffsetDateTime": {},
    "_refreshInterval": 86400, "_isContentNotRequired": true, "_isEventStoreNotRequired": true,
    "_isEventRewardNotRequired": true, "_screenType": "LeaderChallenge",
    "_leaderboardChallengeSettings": {"_leaderBoardSettings": {"_leaderboardId": "cup_lb",
        "_rewards": [{"_place": 1, "_chestId": "gold_chest"}, {"_place": 3, "_chestId": "silver_chest"},
                     {"_place": 10, "_chestId": "wood_chest"}]}}}]},
    "_rewardChestsSettings": {"_tierDropChests": [
        {"_id": "gold_chest", "_tierChancedSlots": [], "_bonusRewards": {
            "_resources": [{"_type": "Gold", "_count": 50}],
            "_eqipmentSlots": [{"_weight": 1, "_equipmentId": "steel_sword_new", "_rarity": "Uncommon", "_level": 1}],
            "_medals": [{"_id": "island_builder", "_level": 2}]}},
        {"_id": "silver_chest", "_tierChancedSlots": [], "_bonusRewards": {
            "_resources": [{"_type": "Gold", "_count": 20}],
            "_eqipmentSlots": [{"_weight": 1, "_equipmentId": "steel_sword_new", "_rarity": "Uncommon", "_level": 1}],
            "_medals": []}},
        {"_id": "wood_chest", "_tierChancedSlots": [], "_bonusRewards": {
            "_resources": [{"_type": "Wood", "_count": 30}], "_eqipmentSlots": [], "_medals": []}}]}})";

class LeaderboardRewardPreviewsTest : public Testing::BuildingsTest {
protected:
    LeaderboardRewardPreviewsTest() {
        Start(kCup);
        StartEnglishTexts({{"lb_no_data_key", "Nothing yet"}});
        // 2 March 2027, 00:00 UTC: within the cup.
        TimeManager::SetUnixTimestamp(1'803'945'600);
        TimeManager::LoadSavedTime();
        Testing::StartEventPageServices();
        RegisterPreviewBubbleComponentTypes();
        // The info screen's popup back is one of the event screens' colour elements.
        RegisterEventsComponentTypes();
        Engine::Layers::Load((SourceTree::Assets() / "engine" / "layers.json").string());
        Engine::ComponentTypes::Register<Sunmeadow::UI::RichText::ResourceCounter>();
        UIScreenLayout::SetScreenManager(std::make_shared<Loomwork::UI::BuiltInScreenManager>());
        Testing::AddShippedScreenScene<GameEventLeaderboardScreen>("GameEventLeaderboardScreen",
                                                                   "GameEventLeaderboardScreen");
        Testing::AddShippedScreenScene<GameEventLeaderboardInfoScreen>(
            "GameEventLeaderboardInfoScreen", "GameEventLeaderboardInfoScreen");
        controller = Testing::StartRunningEvent("cup", manager);
        controller->SetActiveEventId("cup");
        GameEventScreenParameters parameters;
        parameters.targetPage = GameEventScreenSectionType::Leaderboards;
        GameEventLeaderboardScreen::Show("GameEventLeaderboardScreen", parameters);
        StepFrames(1, 0.001f);
        const auto processors = Engine::FindObjectsByType<GameEventRewardPreviewProcessor>();
        if (!processors.empty()) {
            processor = processors.front();
        }
    }

    ~LeaderboardRewardPreviewsTest() override {
        controller->Dispose();
        StepFrame(0);
    }

    // The info screen once it is active, else none.
    static Engine::Ref<GameEventLeaderboardInfoScreen> Info() {
        const auto info = UIScreenLayout::FindScreen<GameEventLeaderboardInfoScreen>();
        return info && info->State() == Loomwork::UI::ScreenState::Active
                   ? info
                   : Engine::Ref<GameEventLeaderboardInfoScreen>();
    }

    static std::vector<std::string> Cells(const GameEventLeaderboardInfoScreen& info) {
        std::vector<std::string> cells;
        for (const Engine::Ref<ProductViewItem>& item : info.Items()) {
            cells.push_back(item && item->Product() ? item->Product()->AnalyticsRepresentation()
                                                    : "none");
        }
        return cells;
    }

    // The counts of the bubble's cells in sight.
    static std::vector<std::string> BubbleCounts(const ChestPreviewBubble& bubble) {
        std::vector<std::string> counts;
        for (const Engine::Ref<ChestItemPreview>& cell :
             bubble.SceneObject()->GetComponentsInChildren<ChestItemPreview>()) {
            const auto labels =
                cell->SceneObject()->GetComponentsInChildren<Engine::UI::RichTextLabel>();
            if (cell->SceneObject()->ActiveInHierarchy() && !labels.empty()) {
                counts.push_back(labels.front()->Text());
            }
        }
        return counts;
    }

    Engine::Ref<GameManager> manager;
    std::shared_ptr<GameEventsController> controller;
    Engine::Ref<GameEventRewardPreviewProcessor> processor;
};

TEST_F(LeaderboardRewardPreviewsTest,
       AMedalChestOpensTheInfoScreenAndOtherChestsTheBubbleAtThePin) {
    ASSERT_TRUE(processor);
    // Places 2 and 7 preview the chests of the tiers of 3 and 10, in the bubble at the pin.
    const Engine::Vector3 pin{40, -120, 0};
    for (const int place : {2, 7}) {
        const Engine::Ref<ChestPreviewBubble> bubble =
            processor->RequestPreview(place, pin, 0, {}, false);
        ASSERT_TRUE(bubble) << place;
        EXPECT_TRUE(bubble->SceneObject()->ActiveSelf());
        EXPECT_EQ(bubble->Transform().Position(), pin);
        StepFrames(2, 0.05f);
        EXPECT_FALSE(Info()) << place;
    }

    // The first place's chest holds a medal: no bubble, the info screen of place 1.
    EXPECT_FALSE(processor->RequestPreview(1, pin, 0, {}, false));
    StepFrames(5, 0.05f);
    const auto info = Info();
    ASSERT_TRUE(info);
    EXPECT_EQ(info->Place(), 1);
    EXPECT_EQ(Cells(*info), (std::vector<std::string>{"medal:island_builder",
                                                      "item:steel_sword_new", "Gold:50"}));

    // Shown, it takes the back button, which closes it.
    Loomwork::BackButtonPressedEventArgs back;
    info->OnBackButtonPressed(back);
    StepFrames(10, 0.05f);
    EXPECT_FALSE(Info());

    // A place no tier covers shows nothing.
    EXPECT_FALSE(processor->RequestPreview(11, pin, 0, {}, false));
}

}  // namespace leaderboard_reward_previews_test
}  // namespace Game
