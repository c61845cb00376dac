/*
 * Checks the mine mission logics by raising the mine game's static events directly, so no mine,
 * field or save is built. A helper sums what a logic reports through ProgressChanged while a
 * callback plays the events, and the cases compare that sum with the expected count. Mine matching
 * is tested apart, through ContainMiniGameId. The factory is covered for its three mine types and
 * for the pass level, which yields a null pointer.
 */
#include "minigames/mine/mine_daily_mission_logics.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "minigames/mine/mine_mini_game_base.h"

namespace Game {
namespace {

using Type = DailyMission::MissionType;

MineCellDestroyData MineMissionCell(const std::string& mine, MineCellType type) {
    MineCellDestroyData data;
    data.MinigameId = mine;
    data.Cell.Type = type;
    return data;
}

// The progress a logic reports between Subscribe and Unsubscribe.
int MineMissionProgress(const std::shared_ptr<DailyMissionLogic>& logic,
                        const std::function<void()>& play) {
    int progress = 0;
    Runtime::ScopedSubscription heard = logic->ProgressChanged.Subscribe(
        [&progress](DailyMissionLogic&, int value, ProgressType) { progress += value; });
    logic->Subscribe();
    play();
    logic->Unsubscribe();
    // Plays the same events again after Unsubscribe: a logic that still listened would report
    // double, such as 10 for a blast of 5.
    play();
    return progress;
}

TEST(MineDailyMissionLogicsTest, AMissionCountsTheMinesItNamesOnly) {
    struct Case {
        const char* parameter;
        std::vector<std::string> counted;
        std::vector<std::string> ignored;
    };

    // The joined text "a;b" must not match itself, which shows that ids are compared one by one
    // after the split and trim.
    for (const Case& each : std::vector<Case>{{" a;b ", {"a", "b"}, {"c", "", "a;b"}},
                                              {"", {"a", "mine_mini_game"}, {}},
                                              {"a", {"a"}, {"b"}}}) {
        MineDigDepthDailyMissionLogic logic(each.parameter);
        for (const std::string& mine : each.counted) {
            EXPECT_TRUE(logic.ContainMiniGameId(mine)) << each.parameter << " / " << mine;
        }
        for (const std::string& mine : each.ignored) {
            EXPECT_FALSE(logic.ContainMiniGameId(mine)) << each.parameter << " / " << mine;
        }
    }
}

TEST(MineDailyMissionLogicsTest, ABlastOfFiveGroundCellsCountsForGroundOnly) {
    const auto blast = [] {
        for (int i = 0; i < 5; ++i) {
            MineMiniGameBase::OnCellDestroy().Raise(MineMissionCell("m", MineCellType::Ground));
        }
    };
    EXPECT_EQ(
        MineMissionProgress(
            CreateMineDailyMissionLogic(Type::MineDestroyBlocks, "", MineCellType::Ground), blast),
        5);
    // The same five Ground events must add nothing to a Stone mission, so the cell type is
    // filtered as well as the mine.
    EXPECT_EQ(
        MineMissionProgress(
            CreateMineDailyMissionLogic(Type::MineDestroyBlocks, "", MineCellType::Stone), blast),
        0);
    EXPECT_EQ(
        MineMissionProgress(
            CreateMineDailyMissionLogic(Type::MineDestroyBlocks, "", MineCellType::Empty), blast),
        5)
        << "no type counts every cell";
}

TEST(MineDailyMissionLogicsTest, DepthCountsScrolledLinesChestsTheirLootAndThePassHasNoLogic) {
    EXPECT_EQ(MineMissionProgress(
                  CreateMineDailyMissionLogic(Type::MineDigDepth, "m", MineCellType::Empty),
                  [] {
                      // Of three one-line steps two belong to "m", so the sum is 2; the step of
                      // "other" is dropped.
                      MineMiniGameBase::DepthChanged().Raise("m", 6, 7);
                      MineMiniGameBase::DepthChanged().Raise("other", 7, 8);
                      MineMiniGameBase::DepthChanged().Raise("m", 7, 8);
                  }),
              2);
    EXPECT_EQ(MineMissionProgress(
                  CreateMineDailyMissionLogic(Type::MineOpenChests, "m", MineCellType::Empty),
                  [] {
                      MineMiniGameBase::FieldChestOpened().Raise("m");
                      MineMiniGameBase::FieldChestOpened().Raise("other");
                      MineMiniGameBase::DepthChanged().Raise("m", 6, 7);
                  }),
              1);
    EXPECT_EQ(CreateMineDailyMissionLogic(Type::MinePassLevel, "", MineCellType::Empty), nullptr);
}

}  // namespace
}  // namespace Game
