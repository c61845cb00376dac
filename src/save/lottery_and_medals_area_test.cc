#include "save/lottery_and_medals_area.h"

#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/runtime/console.h"
#include "save/game_save_data.h"
#include "save/save_test_support.h"

namespace Game {
namespace {

using ::testing::ElementsAre;

// "id/level" of each record.
std::vector<std::string> Grades(const std::vector<MedalSaveData>& medals) {
    std::vector<std::string> grades;
    for (const MedalSaveData& medal : medals) {
        grades.push_back(medal.Id + "/" + std::to_string(medal.Level));
    }
    return grades;
}

class LotteryAndMedalsAreaTest : public ::testing::Test {
protected:
    Runtime::DateTime _time{2026, 1, 1, 12, 0, 0, Runtime::DateTimeKind::Utc};
    GameSaveData _save;
};

TEST_F(LotteryAndMedalsAreaTest, GiftProgressIsCreatedOnFirstUseAndReplaced) {
    EXPECT_EQ(Testing::DocumentOf(_save)["_lotteryGiftProgresses"], nullptr);
    EXPECT_EQ(_save.GetLotteryGiftProgress("easter"), std::pair(0, 0));
    EXPECT_EQ(Testing::DocumentOf(_save)["_lotteryGiftProgresses"],
              nlohmann::ordered_json::object());
    _save.UpdateLotteryGiftProgress("easter", 7, 2);
    _save.UpdateLotteryGiftProgress("sakura", 1, 0);
    EXPECT_EQ(_save.GetLotteryGiftProgress("easter"), std::pair(7, 2));
    EXPECT_EQ(_save.GetLotteryGiftProgress("sakura"), std::pair(1, 0));
}

TEST_F(LotteryAndMedalsAreaTest, MedalStoresKeepOneRecordPerGradeAndReportMisuse) {
    _save.SaveLowerGradeMedal("star", 0, _time);
    _save.SaveLowerGradeMedal("star", 0, _time.AddDays(1));
    _save.SaveLowerGradeMedal("star", 1, _time);
    EXPECT_THAT(Grades(_save.LowerGradeMedals()), ElementsAre("star/0", "star/1"));
    EXPECT_EQ(_save.LowerGradeMedals()[0].SlotId, -1);
    EXPECT_EQ(_save.LowerGradeMedals()[0].ReceivedTime, _time);

    Runtime::ConsoleCapture console;
    _save.AddPendingMedal("star", 2);
    _save.AddPendingMedal("moon", 0);
    _save.AddPendingMedal("star", 2);
    _save.RemovePendingMedal("moon", 1);
    EXPECT_THAT(Grades(_save.PendingMedals()), ElementsAre("star/2", "moon/0"));
    _save.RemovePendingMedal("star", 2);
    EXPECT_THAT(Grades(_save.PendingMedals()), ElementsAre("moon/0"));
    ASSERT_EQ(console.Entries().size(), 2u);
    EXPECT_EQ(console.Entries()[0].type, Runtime::LogType::Error);
    EXPECT_EQ(console.Entries()[0].message, "Trying to add already existing pending medal star/2");
    EXPECT_EQ(console.Entries()[1].message, "Trying to remove non-existing pending medal moon/1");

    _save.SaveMedal("star", 1, 2, false, _time);
    _save.SaveMedal("star", 3, 2, true, _time.AddDays(1));
    ASSERT_EQ(_save.GetSavedMedals().size(), 1u);
    EXPECT_EQ(_save.GetSavedMedals().at("star").Level, 3);
    EXPECT_TRUE(_save.GetSavedMedals().at("star").WasSeen);

    _save.UpdateAchievement("kills", 40, 2);
    _save.UpdateAchievement("kills", 55, 3);
    ASSERT_NE(_save.GetAchievementSaveData("kills"), nullptr);
    EXPECT_EQ(_save.GetAchievementSaveData("kills")->TotalProgress, 55);
    EXPECT_EQ(_save.GetAchievementSaveData("trips"), nullptr);
}

TEST_F(LotteryAndMedalsAreaTest, SpecialZonesCountDeathsAndTheDepthOnlyGrows) {
    std::vector<int> deaths;
    for (int i = 0; i < 3; ++i) {
        deaths.push_back(_save.PlayerDiedOnSpecialBossZone("boss"));
    }
    _save.ResetSpecialBossZoneCounter("boss");
    deaths.push_back(_save.PlayerDiedOnSpecialBossZone("boss"));
    EXPECT_THAT(deaths, ElementsAre(1, 2, 3, 1));

    EXPECT_TRUE(_save.IsFirstSpecialZoneVisit("boss"));
    _save.SetPlayerFirstSpecialZoneVisit("boss");
    _save.SetPlayerFirstSpecialZoneVisit("boss");
    EXPECT_FALSE(_save.IsFirstSpecialZoneVisit("boss"));
    EXPECT_FALSE(_save.GetSpecialZoneFightApprove("boss"));
    _save.SetSpecialZoneFightApprove("boss", true);
    EXPECT_TRUE(_save.GetSpecialZoneFightApprove("boss"));

    std::vector<int> raised;
    _save.MaxBathyscapheDepthLevelIndexChanged.Add([&](int index) { raised.push_back(index); });
    for (int index : {3, 2, 3}) {
        _save.SetMaxBathyscapheDepthLevelIndex(index);
    }
    EXPECT_THAT(raised, ElementsAre(3));
}

TEST_F(LotteryAndMedalsAreaTest, TheAreaReadsBackKeyForKey) {
    Testing::ExpectRoundTrip(R"({
        "_usedKeyUntilFieldRefresh": 3, "_usedKeyUntilChestOpen": 2, "_boardNum": 4,
        "_hasLotteryMissionProgress": true, "_currentLotteyCounter": 5,
        "_lotteryContainers": {"easter": {"_cells": [1, 2], "_seed": {"$numberLong": "9"}}},
        "_lotteryGiftProgresses": {"easter": {"_giftDistanceRewardIndex": 2,
                                              "_giftCurrentProgress": 7}},
        "_medals": {"star": {"Id": "star", "Level": 1, "SlotId": 0, "WasSeen": true,
                             "ReceivedTime": {"$date": {"$numberLong": "1767225600000"}}}},
        "MedalCollectionOpenCount": 2, "MedalPreviewOpenCount": 1,
        "MedalTutorialCompleted": true,
        "_pendingMedals": [{"Id": "moon", "Level": 0, "SlotId": 0, "WasSeen": false,
                            "ReceivedTime": {"$date": {"$numberLong": "-62135596800000"}}}],
        "_lowerGradeMedals": [],
        "_achievements": {"kills": {"Id": "kills", "TotalProgress": 40, "Level": 2}},
        "_specialBossZoneDeathCounter": {"boss": 2}, "_specialBossZoneFightApprove": {"boss": true},
        "_specialBossZoneDialogHappened": {"boss": false},
        "_playerWasKilledOnSpecialZone": {"boss": true}, "_playerSpecialZoneVisit": ["boss"],
        "_maxBathyscapheDepthLevelIndex": 6
    })");
}

}  // namespace
}  // namespace Game
