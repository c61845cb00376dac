/*
 * Checks the mine pass lookups on passes read from JSON: the reward and point target of a level,
 * the weighted distant reward, and the results for a pass without data. The fixture holds its own
 * section for the level lookups, while the event test goes through registered game settings, so
 * the two share no passes.
 */
#include "settings/mine_pass_settings.h"

#include <memory>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/engine/resources.h"
#include "platform/runtime/console.h"
#include "platform/runtime/json_codec.h"
#include "platform/runtime/process_resets.h"
#include "settings/game_settings.h"
#include "settings/random_source_test_support.h"

namespace Game {
namespace {

class MinePassSettingsTest : public ::testing::Test, private Runtime::ScopedProcessReset {
protected:
    // Cave_Pass has three predefined and two looped rewards, so its loop begins at level 4; Bare
    // sets just its id, which leaves its lists empty.
    MinePassSettingsTest() {
        Runtime::PopulateFromJsonText(R"({"_minePasses": [{"_minePassId": "Cave_Pass",
            "_loadAmountTargets": [10, 20, 30],
            "_predefinedRewards": [{"_rewardId": "p1"}, {"_rewardId": "p2"}, {"_rewardId": "p3"}],
            "_loopedRewards": [{"_rewardId": "l1"}, {"_rewardId": "l2"}],
            "_distantRewards": [{"_additionalTargetDistance": 50,
                "_rewards": [{"_rewardId": "d1", "_weight": 1}, {"_rewardId": "d2", "_weight": 1}]}]},
            {"_minePassId": "Bare"}]})",
                                      passes);
    }

    MinePassSettings passes;
};

TEST_F(MinePassSettingsTest, LevelsLoopAfterThePredefinedRewards) {
    const MinePassConfig& pass = *passes.GetMinePassConfig("Cave_Pass");

    struct Case {
        int level;
        const char* reward;
    };

    // Past the predefined rewards the looped index is (level - 4) % 2: level 5 gives 1, so l2, and
    // level 6 wraps to 0, so l1.
    for (const Case& c : {Case{1, "p1"}, Case{3, "p3"}, Case{4, "l1"}, Case{5, "l2"}, Case{6, "l1"},
                          Case{7, "l2"}}) {
        EXPECT_EQ(pass.GetReward(c.level)->RewardId(), c.reward) << c.level;
    }
    // Level 9 lies past the three targets and keeps the last one, 30.
    for (const auto& [level, target] : {std::pair{0, 0}, {1, 10}, {3, 30}, {9, 30}}) {
        EXPECT_EQ(pass.GetPointsAmountTarget(level), target) << level;
    }
    EXPECT_TRUE(pass.IsDistantRewardEnabled());
    EXPECT_FALSE(pass.HasInterstitial());
    Testing::ScriptedRandom random({0.0}, {1});
    EXPECT_EQ(pass.DistantRewards()[0].GetReward(random)->RewardId(), "d2");

    EXPECT_EQ(passes.GetMinePassConfig("cave_pass"), nullptr);
    const MinePassConfig& bare = *passes.GetMinePassConfig("Bare");
    EXPECT_FALSE(bare.IsDistantRewardEnabled());
    // Capturing starts before the two failing lookups, so that their warnings are the two entries
    // counted below.
    Runtime::ConsoleCapture console;
    EXPECT_EQ(bare.GetReward(1), nullptr);
    EXPECT_EQ(bare.GetPointsAmountTarget(2), 0);
    EXPECT_EQ(console.Entries().size(), 2u);
    std::vector<std::string> problems;
    passes.CollectDataProblems(problems);
    EXPECT_THAT(problems, ::testing::ElementsAre("MinePassSettings: pass \"Bare\" has no "
                                                 "_loadAmountTargets",
                                                 "MinePassSettings: pass \"Bare\" has no "
                                                 "_loopedRewards"));
}

TEST_F(MinePassSettingsTest, AnEventFindsItsPassByIdThroughTheSettings) {
    auto settings = std::make_shared<GameSettings>();
    // The lambda holds a shared pointer of its own, which keeps the settings alive for the
    // registered loader.
    Engine::Resources::Register(Loomwork::LoomGameSettings<>::AssetName,
                                [settings] { return settings; });
    GameEventMinePassSettings event;
    EXPECT_EQ(event.GetMinePassConfig(), nullptr);  // no id
    // The fixture has a pass of this id, but the event searches the registered settings instead.
    Runtime::PopulateFromJsonText(R"({"_minePassId": "Cave_Pass"})", event);
    EXPECT_EQ(event.GetMinePassConfig(), nullptr);  // the settings have no such pass
}

}  // namespace
}  // namespace Game
