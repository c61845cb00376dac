/*
 * Checks the mine pass's points, distance, reward history and saving. The arithmetic and event
 * tests drive a container directly, and use JSON to set private fields or settings that have no
 * setter here. Event tests record what the subscribers hear, so they pin the order of calls as
 * well as the final values. The last part covers storage in the save by key and a JSON round trip.
 */
#include "save/mine_pass_container.h"

#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/runtime/json_codec.h"
#include "save/game_save_data.h"
#include "save/save_test_support.h"

namespace Game {
namespace {

using ::testing::ElementsAre;

// Fills a default-constructed record from JSON text, so fields absent from the text keep their
// defaults.
template <class T>
T FromJson(const char* json) {
    T value;
    Runtime::PopulateFromJsonText(json, Runtime::RecordRef(value));
    return value;
}

// Covers both halves of the carry: AddPoints producing it and InitPassData consuming it.
TEST(MinePassContainerTest, PointsBeyondTheTargetAreCarriedIntoTheNextLevel) {
    MinePassContainer pass;
    pass.InitPassData("pass", 1, 10, {});
    EXPECT_EQ(pass.AddPoints(5, 10), 0);
    EXPECT_EQ(pass.AddPoints(7, 10), 2);
    EXPECT_EQ(pass.Points(), 10);
    EXPECT_EQ(pass.Change(), 2);
    EXPECT_EQ(pass.AddPoints(3, 10), 0);  // the target is reached: nothing changes
    EXPECT_EQ(pass.Change(), 2);

    struct Case {
        int carried;
        int target;
        int points;
        int change;
    };

    // Each case loads a carry straight into the private field, then starts level 2. A carry of 12
    // fills a target of 10 and leaves 2, a target of 0 discards it, and a carry of 4 fits whole.
    for (const Case& c : {Case{12, 10, 10, 2}, Case{12, 0, 0, 0}, Case{4, 10, 4, 0}}) {
        auto next = FromJson<MinePassContainer>(
            ("{\"_change\": " + std::to_string(c.carried) + "}").c_str());
        next.InitPassData("pass", 2, c.target, {});
        EXPECT_EQ(next.Points(), c.points) << c.carried << " " << c.target;
        EXPECT_EQ(next.Change(), c.change) << c.carried << " " << c.target;
    }
}

// Level 3 is initialised first to show that only level 1 resets the distance and the reward index.
TEST(MinePassContainerTest, LevelsMoveTheDistanceAndTheFirstLevelRestartsIt) {
    MinePassContainer pass;
    std::vector<std::string> told;
    const auto level = pass.OnLevelChanged.Subscribe([&](const MinePassLevelChangedArgs& args) {
        told.push_back(args.MinePassId + " " + std::to_string(args.Level));
    });
    // The returned subscriptions are held in locals so that they last until the test ends.
    const auto distance = pass.OnDistanceChanged.Subscribe([&] { told.push_back("distance"); });
    const auto reward =
        pass.OnDistanceLevelChanged.Subscribe([&] { told.push_back("distant reward"); });

    // With a single entry in each config the weighted draw has one possible outcome, which keeps
    // the test deterministic.
    auto five = FromJson<MinePassConfig>(
        R"({"_distantRewards": [{"_weight": 1, "_additionalTargetDistance": 5}]})");
    auto seven = FromJson<MinePassConfig>(
        R"({"_distantRewards": [{"_weight": 1, "_additionalTargetDistance": 7}]})");
    pass.InitDistantRewardData(five);
    pass.InitDistantRewardData(seven);
    EXPECT_EQ(pass.DistanceRewardTarget(), 12);
    EXPECT_EQ(pass.CurrentDistance(), 0);
    pass.InitDistantRewardData(MinePassConfig());  // no distant rewards: nothing
    EXPECT_EQ(pass.DistanceRewardTarget(), 12);

    pass.InitPassData("pass", 3, 10, {});
    pass.UpdateDistantRewardIndex(2);
    pass.LevelUp();
    // The first two entries come from the two draws; the empty config and InitPassData raise
    // nothing. LevelUp reports the level before the distance, and a distance of 1 is still short
    // of 12, so the distant reward is not heard.
    EXPECT_THAT(told, ElementsAre("distance", "distance", "pass 4", "distance"));
    pass.InitPassData("pass", 3, 10, {});
    EXPECT_EQ(pass.DistantRewardIndex(), 2);
    EXPECT_EQ(pass.CurrentDistance(), 1);
    pass.InitPassData("pass", 1, 10, {});
    EXPECT_EQ(pass.DistantRewardIndex(), 0);
    EXPECT_EQ(pass.CurrentDistance(), 0);
}

// The first entry has no premium rewards and the second has two, so the result must skip the first
// and keep the order within the second.
TEST(MinePassContainerTest, TheHistoryListsThePremiumRewardsInOrder) {
    MinePassContainer pass;
    EXPECT_EQ(pass.GetLastReward(), nullptr);
    EXPECT_FALSE(pass.HasAnyPremiumReward());
    pass.AddRewardsToHistory(FromJson<MinePassRewards>(R"({"_rewardId": "a"})"));
    pass.AddRewardsToHistory(FromJson<MinePassRewards>(
        R"({"_rewardId": "b", "_premiumRewards": [{"_amount": 1}, {"_amount": 2}]})"));
    EXPECT_TRUE(pass.HasAnyPremiumReward());
    EXPECT_EQ(pass.GetLastReward()->RewardId(), "b");
    // Asserted rather than expected, because the next line indexes the second element.
    ASSERT_EQ(pass.GetPremiumRewardsInHistory().size(), 2u);
    EXPECT_EQ(pass.GetPremiumRewardsInHistory()[1].Amount(), 2);
}

TEST(MinePassContainerTest, TheSaveKeepsPassesByKeyAndReadsThemBackKeyForKey) {
    GameSaveData save;
    EXPECT_EQ(save.GetMinePassContainer("event"), nullptr);
    auto pass = std::make_shared<MinePassContainer>();
    save.SetMinePassContainer("event", pass);
    // Compares shared pointers, so the save must return the same object, not an equal copy.
    EXPECT_EQ(save.GetMinePassContainer("event"), pass);
    save.RemoveMinePassContainer("event");
    EXPECT_EQ(save.GetMinePassContainer("event"), nullptr);

    // One pass gives each of its own fields a non-default value; the other holds the defaults of a
    // new container, with unset optionals written as null.
    Testing::ExpectRoundTrip(R"({"_minePassContainers": {"event": {
        "_isPremiumRewardsReceived": true, "_minePassId": "pass", "_minePassLevel": 3,
        "_minePassPoints": 4, "_distanceRewardTarget": 12, "_currentDistance": 2,
        "_distantRewardIndex": 1, "_change": 5,
        "_minePassCurrentReward": {"_weight": 0.0, "_rewardId": "r3", "_rewards": [],
                                   "_premiumRewards": []},
        "_rewardsHistory": [{"_weight": 0.0, "_rewardId": "r2", "_rewards": [],
                             "_premiumRewards": []}]},
        "fresh": {"_isPremiumRewardsReceived": false, "_minePassId": null, "_minePassLevel": 0,
        "_minePassPoints": 0, "_distanceRewardTarget": 0, "_currentDistance": 0,
        "_distantRewardIndex": 0, "_change": 0, "_minePassCurrentReward": null,
        "_rewardsHistory": []}}})");
}

// Every listener hears the distance, also when one of them leaves.
TEST(MinePassContainerTest, EveryListenerHearsTheDistance) {
    MinePassContainer pass;
    int widget = 0;
    int mine = 0;
    const auto widgetHears = pass.OnDistanceChanged.Subscribe([&] { ++widget; });
    {
        // This subscription ends with the inner block, so its listener hears the first step only,
        // while the outer one hears both.
        const auto mineHears = pass.OnDistanceChanged.Subscribe([&] { ++mine; });
        pass.IncreaseDistance();
    }
    pass.IncreaseDistance();
    EXPECT_EQ(widget, 2);
    EXPECT_EQ(mine, 1);
}

}  // namespace
}  // namespace Game
