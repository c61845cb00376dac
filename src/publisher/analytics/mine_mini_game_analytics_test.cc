/*
 * Checks the payloads of the mine reports, mostly by comparing their full text, so a change in key
 * order or in the place of "vip" fails a test just as a wrong value does. The tests start
 * QuillKit's test support, call the reports and read back what was recorded under an event name
 * through TrackedEvents. The session-end test also needs a scene, because that report depends on a
 * live handler component.
 */
#include "publisher/analytics/mine_mini_game_analytics.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/play/local_notifications_helper.h"
#include "game/play/miner_subscription_handler.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_test_support.h"
#include "publisher/quill_kit_test_support.h"
#include "resources/resource_set.h"

namespace Game {
namespace {

using QuillKitInternal::Testing::TrackedEvents;

// One row of the table test: the event name to look up, the call that should produce it, and the
// complete JSON text expected.
struct MineReportCase {
    const char* event;
    std::function<void(MineMiniGameAnalytics&)> report;
    std::string extra;
};

TEST(MineMiniGameAnalyticsTest, EachReportIsOneObjectFromTheMineIdToVip) {
    QuillKitInternal::Testing::StartQuillKit();
    // The initializer order is mine id, session number, tool uses, tool amounts, so the rows
    // expect "session_num":3 and "tools_use_num":7.
    MineMiniGame::MineReport report{"m", 3, 7, {}};
    report.toolsAmount.insert_or_assign(ResourceType::MineMiniGameToolDynamite, 1);
    report.toolsAmount.insert_or_assign(ResourceType::MineMiniGameToolPickaxe, 4);
    // The index comes first and the depth second: expected are "block":2 and "meter":9.
    const MineMiniGame::MineReportBlock block{2, 9, MineCellType::Stone};
    MineMiniGame::ResourceCounts bought;
    bought.insert_or_assign(ResourceType::MineMiniGameToolDrill, 2);
    MineMiniGame::CellCounts destroyed;
    destroyed.insert_or_assign(MineCellType::Ground, 5);
    // Two sets of the same type on purpose: the chest row expects them summed, 5 + 2 = 7.
    const std::vector<ResourceSet> reward{ResourceSet::Create(ResourceType::Money, 5),
                                          ResourceSet::Create(ResourceType::Money, 2)};
    const std::string tools = R"("tools_amount":{"MineMiniGameToolDynamite":1,)"
                              R"("MineMiniGameToolPickaxe":4})";
    const std::vector<MineReportCase> cases{
        {"mine_mini_game_start", [](auto& a) { a.TrackMiniGameStart("m"); },
         R"({"mini_game_id":"m","vip":false})"},
        {"mine_mini_game_session_start", [&](auto& a) { a.TrackMiniGameSessionStart(report, 12); },
         R"({"mini_game_id":"m","session_num":3,"meter":12,)" + tools + R"(,"vip":false})"},
        {"mine_mini_game_tools_use",
         [&](auto& a) {
             // The empty braces are the resources received and must appear as "resource_get":{},
             // not as null or a missing key.
             a.TrackMiniGameToolsUse(report, block, destroyed, ResourceType::MineMiniGameToolDrill,
                                     4, {}, bought, {ResourceType::Stone});
         },
         R"({"mini_game_id":"m","tools_use_num":7,"session_num":3,"meter":9,"block":2,)"
         R"("block_type":"Stone","tools_type":"MineMiniGameToolDrill","blocks_destroy":)"
         R"({"Ground":5},"resource_get":{},"meters_get":4,"tools_buy":)"
         R"({"MineMiniGameToolDrill":2},)"
             + tools + R"(,"resource_show":["Stone"],"vip":false})"},
        {"mine_mini_game_tools_buy",
         [&](auto& a) {
             // Price 0 takes the branch that sends "iap_offer".
             a.TrackMinigameToolsBuy(report, block, ResourceType::MineMiniGameToolDrill, 2, 0,
                                     bought);
         },
         R"({"mini_game_id":"m","tools_use_num":7,"session_num":3,"meter":9,"block":2,)"
         R"("block_type":"Stone","tools_type":"MineMiniGameToolDrill","amount":2,)"
         R"("price":"iap_offer","tools_buy":{"MineMiniGameToolDrill":2},)"
             + tools + R"(,"vip":false})"},
        {"mine_mini_game_tools_buy",
         [&](auto& a) {
             // The same purchase with price 30 must send a bare number, without quotes.
             a.TrackMinigameToolsBuy(report, block, ResourceType::MineMiniGameToolDrill, 2, 30,
                                     bought);
         },
         R"({"mini_game_id":"m","tools_use_num":7,"session_num":3,"meter":9,"block":2,)"
         R"("block_type":"Stone","tools_type":"MineMiniGameToolDrill","amount":2,)"
         R"("price":30,"tools_buy":{"MineMiniGameToolDrill":2},)"
             + tools + R"(,"vip":false})"},
        {"mine_mini_game_chest_open",
         [&](auto& a) {
             a.TrackMiniGameOpenChest(report, block, MineSpecialContentType::VipChest, "c", reward);
         },
         R"({"mini_game_id":"m","tools_use_num":7,"session_num":3,"meter":9,"block":2,)"
         R"("block_type":"Stone","chest_type":"VipChest","chest_id":"c",)"
         R"("resource_get":{"Money":7},)"
             + tools + R"(,"vip":false})"},
    };
    MineMiniGameAnalytics analytics;
    for (const MineReportCase& c : cases) {
        // Two rows share the event "mine_mini_game_tools_buy", so the count is compared with the
        // one taken just before. The second of them sees 1 event before and 2 after; a fixed
        // expectation of 1 would fail.
        const std::size_t before = TrackedEvents(c.event).size();
        c.report(analytics);
        const auto events = TrackedEvents(c.event);
        // ASSERT stops the test here if nothing was recorded, before back() is called on what
        // could be an empty list.
        ASSERT_EQ(events.size(), before + 1) << c.event;
        EXPECT_EQ(events.back().extra1, c.extra) << c.event;
    }
}

TEST(MineMiniGameAnalyticsTest, VipIsThePlayersMinerVipStatus) {
    // Stands in for the game's notification services with the VIP answer fixed to true.
    struct MinerVipServices : LocalNotificationsServices {
        bool IsMinerVip() const override { return true; }
    };

    QuillKitInternal::Testing::StartQuillKit();
    MineMiniGameAnalytics analytics;
    LocalNotificationsServices::SetCurrent(std::make_shared<MinerVipServices>());
    analytics.TrackMiniGameAvailable("m");
    // Removes the stub, so the second event must report false. It also keeps the stub from staying
    // in place for tests that run later in the same process.
    LocalNotificationsServices::SetCurrent(nullptr);
    analytics.TrackMiniGameAvailable("m");
    const auto events = TrackedEvents("mine_mini_game_available");
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].extra1, R"({"mini_game_id":"m","vip":true})");
    EXPECT_EQ(events[1].extra1, R"({"mini_game_id":"m","vip":false})");
}

// Adds scene support to the usual fixture, for the test that creates a scene object, destroys it
// and steps a frame.
class MineSessionEndTest : public ::testing::Test, public Engine::Testing::SceneTest {
protected:
    MineSessionEndTest() {
        Restart();
        QuillKitInternal::Testing::StartQuillKit();
    }
};

// The session's end is reported only while the island's miner VIP perks handler stands; "vip"
// still says whether the player holds the miner VIP.
TEST_F(MineSessionEndTest, TheEndIsReportedOnlyWhileTheMinersPerksHandlerStands) {
    MineMiniGame::MineReport report{"m", 2, 5, {}};
    report.toolsAmount.insert_or_assign(ResourceType::MineMiniGameToolPickaxe, 4);
    MineMiniGame::ResourceCounts used;
    used.insert_or_assign(ResourceType::MineMiniGameToolPickaxe, 5);
    MineMiniGame::CellCounts destroyed;
    destroyed.insert_or_assign(MineCellType::Ground, 3);
    MineMiniGame::ResourceCounts received;
    received.insert_or_assign(ResourceType::Money, 12);
    MineMiniGameAnalytics analytics;
    // The same call is made three times with the same arguments, so a difference in the number of
    // events can come only from the handler.
    auto end = [&] {
        analytics.TrackMiniGameSessionEnd(report, 41, 9, 3, used, destroyed, received, {});
    };

    // No handler has been created yet, so nothing may be recorded.
    end();
    EXPECT_TRUE(TrackedEvents("mine_mini_game_session_end").empty());

    const Engine::Ref<Engine::SceneObject> handler =
        Engine::SceneObject::Create("MinerSubscriptionHandler");
    // The component is what the report waits for; the same call now goes through.
    handler->AddComponent<MinerSubscriptionHandler>();
    end();
    const auto events = TrackedEvents("mine_mini_game_session_end");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].extra1,
              R"({"mini_game_id":"m","session_num":2,"session_time":41,"meter":9,"meters_get":3,)"
              R"("tools_use":{"MineMiniGameToolPickaxe":5},"blocks_destroy":{"Ground":3},)"
              R"("resource_get":{"Money":12},"tools_buy":{},)"
              R"("tools_amount":{"MineMiniGameToolPickaxe":4},"vip":false})");

    // The handler is destroyed and a frame is stepped before the last call. The total staying at 1
    // shows that the report is held back again, not that it was sent once and then counted anew.
    Engine::Object::Destroy(handler.Get());
    StepFrame();
    end();
    EXPECT_EQ(TrackedEvents("mine_mini_game_session_end").size(), 1u);
}

TEST(MineMiniGameAnalyticsTest, AProgressChestListsItsRewardSets) {
    QuillKitInternal::Testing::StartQuillKit();
    MineMiniGameAnalytics analytics;
    // Session 1 with 2 tool uses, a progress bar value of 25 and chest number 1; the differing
    // numbers reveal swapped arguments.
    analytics.TrackMiniGameOpenProgressChest({"m", 1, 2, {}}, "p", 25, 1,
                                             {ResourceSet::Create(ResourceType::Wood, 7)});
    const auto events = TrackedEvents("mine_mini_game_progressbar_chest_open");
    ASSERT_EQ(events.size(), 1u);
    // Only the start of the text is fixed, since the fields inside a reward set come from its own
    // JSON form and are not the subject here.
    EXPECT_TRUE(events[0].extra1.starts_with(
        R"({"mini_game_id":"m","tools_use_num":2,"session_num":1,"progress_bar":25,)"
        R"("chest_id":"p","chest_num":1,)"))
        << events[0].extra1;
    // An array that opens with an object proves that the set was nested as JSON and not stored as
    // a quoted string.
    EXPECT_NE(events[0].extra1.find(R"("resource_get":[{)"), std::string::npos);
    EXPECT_NE(events[0].extra1.find(R"("tools_amount":{},"vip":false})"), std::string::npos);
}

}  // namespace
}  // namespace Game
