/*
 * Checks the lottery, medal, achievement, special-zone and depth state through GameSaveData,
 * mostly by calling a setter and reading the value back. Where the stored form matters, the tests
 * compare the JSON document of the save, which tells a null map from an empty one. The board test
 * needs services installed first because creating a board calls out for its drawing, and the medal
 * lookups need settings installed first because descriptions come from there.
 */
#include "save/lottery_and_medals_area.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/runtime/console.h"
#include "platform/runtime/process_resets.h"
#include "save/game_save_data.h"
#include "save/save_test_support.h"

namespace Game {
namespace {

using ::testing::ElementsAre;

// "id/level" of each record.
std::vector<std::string> Grades(const std::vector<MedalSaveData>& medals) {
    // Keeps the order of the records and any duplicates, so ElementsAre on the result checks order
    // and count as well as content.
    std::vector<std::string> grades;
    for (const MedalSaveData& medal : medals) {
        grades.push_back(medal.Id + "/" + std::to_string(medal.Level));
    }
    return grades;
}

// GoogleTest builds a new fixture object for each test, so each one starts from a default save and
// nothing stored by one test reaches the next.
class LotteryAndMedalsAreaTest : public ::testing::Test {
protected:
    Runtime::DateTime _time{2026, 1, 1, 12, 0, 0, Runtime::DateTimeKind::Utc};
    GameSaveData _save;
};

TEST_F(LotteryAndMedalsAreaTest, GiftProgressIsCreatedOnFirstUseAndReplaced) {
    // This must come before the first read, because the getter itself creates the map: the
    // document goes from null to an empty object. The object stays empty because reading an
    // unknown lottery returns (0, 0) without adding an entry for it.
    EXPECT_EQ(Testing::DocumentOf(_save)["_lotteryGiftProgresses"], nullptr);
    EXPECT_EQ(_save.GetLotteryGiftProgress("easter"), std::pair(0, 0));
    EXPECT_EQ(Testing::DocumentOf(_save)["_lotteryGiftProgresses"],
              nlohmann::ordered_json::object());
    // The arguments are progress first, then reward index, the reverse of the order in which the
    // record's fields are saved. Easter therefore has progress 7 towards reward 2, and the later
    // sakura update must leave it alone.
    _save.UpdateLotteryGiftProgress("easter", 7, 2);
    _save.UpdateLotteryGiftProgress("sakura", 1, 0);
    EXPECT_EQ(_save.GetLotteryGiftProgress("easter"), std::pair(7, 2));
    EXPECT_EQ(_save.GetLotteryGiftProgress("sakura"), std::pair(1, 0));
}

// A lottery board drawn by the lottery game, whose draws the save cannot make itself.
class DrawingServices : public Testing::RecordingServices {
public:
    // Only records the call and leaves the container untouched, so the board the test inspects
    // still has the values its constructor gave it.
    void RenewLotteryField(Lottery::Container& container) override {
        Record("RenewLotteryField " + container.Id());
    }
};

TEST(LotteryContainersTest, ABoardIsCreatedLockedOnceAndDrawnByTheLottery) {
    // Declared before the services and the save, so it is destroyed after both of them.
    Runtime::ScopedProcessReset reset;
    auto services = std::make_shared<DrawingServices>();
    // Has to precede the first GetLotteryContainerData call, which asks the current services to
    // draw the new board.
    GameSaveServices::SetCurrent(services);
    GameSaveData save;
    EXPECT_EQ(Testing::DocumentOf(save)["_lotteryContainers"], nullptr);

    Lottery::Container& board = save.GetLotteryContainerData("easter");
    // The same address and a single recorded draw show that the second request finds the stored
    // board instead of making or redrawing one.
    EXPECT_EQ(&save.GetLotteryContainerData("easter"), &board);
    EXPECT_THAT(services->calls, ElementsAre("RenewLotteryField easter"));
    EXPECT_EQ(board.Id(), "easter");
    // Stops the test here on a wrong size, since the next lines index into the grid.
    ASSERT_EQ(board.GridRewardStates().size(), 5u);
    EXPECT_THAT(board.GridRewardStates()[4], ::testing::Each(Lottery::CellState::Locked));
    EXPECT_THAT(board.GridRewardChances()[0], ::testing::Each(1.0F));
    // Five rows plus one diagonal.
    EXPECT_EQ(board.RowRewardStates().size(), 6u);
    // Both -1 values mean not set yet; free spins left are then read as _firstFreeSpins, which is
    // 1.
    Testing::ExpectEntries(Testing::DocumentOf(save)["_lotteryContainers"]["easter"],
                           nlohmann::ordered_json::parse(R"({
        "_awailableSteps": {"$numberInt": "-1"}, "_freeSpinsLeft": {"$numberInt": "-1"},
        "_firstFreeSpins": {"$numberInt": "1"}, "_isFirstRun": true})"));
    GameSaveServices::SetCurrent(nullptr);
}

// Medal "star" has the grades "star_0" and "star_1"; "moon" one grade.
TEST(MedalLookupsTest, GradesAreDescribedByTheMedalSettings) {
    Runtime::ScopedProcessReset reset;
    Testing::InstallSettings(R"({"_medalsSettings": {"_medalDescriptors": [
        {"_id": "star", "_gradeDescriptors": [{"_nameKey": "star_0"}, {"_nameKey": "star_1"}]},
        {"_id": "moon", "_gradeDescriptors": [{"_nameKey": "moon_0"}]}]}})");
    GameSaveData save;

    struct Case {
        const char* id;
        int level;
        std::optional<MedalAnalyticsData> expected;
    };

    // Star has two grades, so levels 0 and 1 are valid while 2 and -1 fall just outside either
    // end. Sun is not in the settings at all.
    for (const Case& c :
         {Case{"star", 1, MedalAnalyticsData{"star", "star_1", 1}},
          Case{"star", 0, MedalAnalyticsData{"star", "star_0", 0}}, Case{"star", 2, std::nullopt},
          Case{"star", -1, std::nullopt}, Case{"sun", 0, std::nullopt}}) {
        EXPECT_EQ(save.GetMedalByIdAndLevel(c.id, c.level), c.expected) << c.id << c.level;
    }

    const Runtime::DateTime time;
    save.SaveMedal("sun", 0, 3, false, time);  // equipped, but without a description
    save.SaveMedal("moon", 0, -1, false, time);
    // Sun sits in slot 3 and moon in none, so slot 0, the first one, is empty.
    EXPECT_EQ(save.GetFirstMedal(), std::nullopt);
    // An equipped medal without a description still counts as equipped, so the result is a present
    // but empty list, distinct from no value.
    ASSERT_TRUE(save.GetEquippedMedals().has_value());
    EXPECT_TRUE(save.GetEquippedMedals()->empty());
    save.SaveMedal("sun", 0, -1, false, time);
    EXPECT_EQ(save.GetEquippedMedals(), std::nullopt);  // only slot -1: none, not empty

    save.SaveMedal("star", 1, 0, true, time);
    save.SaveMedal("moon", 0, 4, false, time);
    EXPECT_EQ(save.GetFirstMedal(), (MedalAnalyticsData{"star", "star_1", 1}));
    // Moon comes first although star has the lower slot, so callers cannot take the list to be
    // sorted by slot.
    EXPECT_THAT(*save.GetEquippedMedals(), ElementsAre(MedalAnalyticsData{"moon", "moon_0", 0},
                                                       MedalAnalyticsData{"star", "star_1", 1}));
}

TEST_F(LotteryAndMedalsAreaTest, MedalStoresKeepOneRecordPerGradeAndReportMisuse) {
    _save.SaveLowerGradeMedal("star", 0, _time);
    // Same id and grade with a later time: the call is ignored, and the time checked below is
    // still that of the first record.
    _save.SaveLowerGradeMedal("star", 0, _time.AddDays(1));
    _save.SaveLowerGradeMedal("star", 1, _time);
    EXPECT_THAT(Grades(_save.LowerGradeMedals()), ElementsAre("star/0", "star/1"));
    EXPECT_EQ(_save.LowerGradeMedals()[0].SlotId, -1);
    EXPECT_EQ(_save.LowerGradeMedals()[0].ReceivedTime, _time);

    // Must exist before the misuse below so that it captures the logged errors.
    Runtime::ConsoleCapture console;
    _save.AddPendingMedal("star", 2);
    _save.AddPendingMedal("moon", 0);
    // Repeats star/2 and causes the first error; the next call names moon with a grade that is not
    // pending and causes the second, leaving moon/0 in place.
    _save.AddPendingMedal("star", 2);
    _save.RemovePendingMedal("moon", 1);
    EXPECT_THAT(Grades(_save.PendingMedals()), ElementsAre("star/2", "moon/0"));
    _save.RemovePendingMedal("star", 2);
    EXPECT_THAT(Grades(_save.PendingMedals()), ElementsAre("moon/0"));
    // Exactly two entries, so the valid additions and the valid removal logged nothing.
    ASSERT_EQ(console.Entries().size(), 2u);
    EXPECT_EQ(console.Entries()[0].type, Runtime::LogType::Error);
    EXPECT_EQ(console.Entries()[0].message, "Trying to add already existing pending medal star/2");
    EXPECT_EQ(console.Entries()[1].message, "Trying to remove non-existing pending medal moon/1");

    _save.SaveMedal("star", 1, 2, false, _time);
    _save.SaveMedal("star", 3, 2, true, _time.AddDays(1));
    // Saved medals are keyed by id alone, so grade 3 overwrites grade 1, unlike the lower-grade
    // list, which holds one record per grade.
    ASSERT_EQ(_save.GetSavedMedals().size(), 1u);
    EXPECT_EQ(_save.GetSavedMedals().at("star").Level, 3);
    EXPECT_TRUE(_save.GetSavedMedals().at("star").WasSeen);

    _save.UpdateAchievement("kills", 40, 2);
    _save.UpdateAchievement("kills", 55, 3);
    ASSERT_NE(_save.GetAchievementSaveData("kills"), nullptr);
    // The total is replaced, not added to: 55, not 95.
    EXPECT_EQ(_save.GetAchievementSaveData("kills")->TotalProgress, 55);
    EXPECT_EQ(_save.GetAchievementSaveData("trips"), nullptr);
}

TEST_F(LotteryAndMedalsAreaTest, SpecialZonesCountDeathsAndTheDepthOnlyGrows) {
    std::vector<int> deaths;
    for (int i = 0; i < 3; ++i) {
        deaths.push_back(_save.PlayerDiedOnSpecialBossZone("boss"));
    }
    // Sets the count back to 0, so the next death returns 1 rather than 4.
    _save.ResetSpecialBossZoneCounter("boss");
    deaths.push_back(_save.PlayerDiedOnSpecialBossZone("boss"));
    EXPECT_THAT(deaths, ElementsAre(1, 2, 3, 1));

    EXPECT_TRUE(_save.IsFirstSpecialZoneVisit("boss"));
    _save.SetPlayerFirstSpecialZoneVisit("boss");
    _save.SetPlayerFirstSpecialZoneVisit("boss");
    EXPECT_FALSE(_save.IsFirstSpecialZoneVisit("boss"));
    // A zone with no stored approval reads as false.
    EXPECT_FALSE(_save.GetSpecialZoneFightApprove("boss"));
    _save.SetSpecialZoneFightApprove("boss", true);
    EXPECT_TRUE(_save.GetSpecialZoneFightApprove("boss"));

    std::vector<int> raised;
    _save.MaxBathyscapheDepthLevelIndexChanged.Add([&](int index) { raised.push_back(index); });
    // The depth starts at 0, so 3 is stored and announced; 2 is lower and the second 3 is equal,
    // so neither raises the event.
    for (int index : {3, 2, 3}) {
        _save.SetMaxBathyscapheDepthLevelIndex(index);
    }
    EXPECT_THAT(raised, ElementsAre(3));
}

TEST_F(LotteryAndMedalsAreaTest, TheAreaReadsBackKeyForKey) {
    // The keys are the names given in Fields, and three medal counters there lack the leading
    // underscore of their members. Cell states are stored as numbers, 1 for Unlocked and 2 for
    // Collected. _lastTimeUpdate counts seconds while $date counts milliseconds, so one instant
    // appears as 1767225600 and 1767225600000. The negative date of the pending medal is the
    // default ReceivedTime, the first moment of year 1.
    Testing::ExpectRoundTrip(R"({
        "_usedKeyUntilFieldRefresh": 3, "_usedKeyUntilChestOpen": 2, "_boardNum": 4,
        "_hasLotteryMissionProgress": true, "_currentLotteyCounter": 5,
        "_lotteryContainers": {"easter": {"_id": "easter",
            "_gridRewards": [[0, 1, 2, 3, 4], [1, 1, 1, 1, 1], [2, 2, 2, 2, 2], [3, 3, 3, 3, 3],
                             [4, 4, 4, 4, 4]],
            "_gridRewardStates": [[2, 0, 0, 0, 0], [0, 0, 0, 0, 0], [0, 0, 0, 0, 0],
                                  [0, 0, 0, 0, 0], [0, 0, 0, 0, 2]],
            "_gridRewardChances": [[1.0, 1.0, 0.5, 1.0, 1.0], [1.0, 1.0, 1.0, 1.0, 1.0],
                                   [1.0, 1.0, 1.0, 1.0, 1.0], [1.0, 1.0, 1.0, 1.0, 1.0],
                                   [1.0, 1.0, 1.0, 1.0, 0.25]],
            "_rowRewards": [0, 1, 2, 0, 1, 2], "_rowRewardStates": [1, 0, 0, 0, 0, 0],
            "_columnRewards": [2, 1, 0, 2, 1, 0], "_columnRewardStates": [2, 0, 0, 0, 0, 0],
            "_lastTimeUpdate": 1767225600, "_awailableSteps": 40,
            "_collectedMainRewardList": [2, 0], "_isAnimationEnabled": false,
            "_isFirstRun": false, "_freeSpinsLeft": 0, "_firstFreeSpins": 0}},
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
