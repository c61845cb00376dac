/*
 * Runs the season chains of a save against recording services, whose clock the tests set, remove
 * or delay. The fixture makes its settings, services and save current, and most tests then call
 * the save's operations and compare both the answers and the exact order of the recorded service
 * calls. Other tests work on single seasons to pin down the arithmetic of days, stages and bonus
 * points. The last two send seasons through the stored form and back.
 */
#include "save/pass_seasons_area.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/engine/player_prefs.h"
#include "platform/engine/scoped_test_folders.h"
#include "platform/runtime/bson_codec.h"
#include "platform/runtime/console.h"
#include "save/current_save_queries.h"
#include "save/game_save_data.h"
#include "save/save_test_support.h"
#include "settings/game_settings.h"
#include "settings/pass_settings.h"

namespace Game {
namespace {

using Runtime::DateTime;
using ::testing::ElementsAre;

// Battle passes A and B of 7 days after the mission "m"; the farm pass F of 3 stages of 10
// points, a bonus every 5 points and 3 points at its start.
class PassSeasonsAreaTest : public ::testing::Test {
protected:
    PassSeasonsAreaTest() {
        Testing::InstallSettings(R"({
            "_battlePassSettings": {"_isEnabled": true, "_missionToUnlock": "m",
                "_battlePasses": [{"_passID": "A", "_entries": [{}, {}, {}, {}, {}, {}, {}]},
                                  {"_passID": "B", "_entries": [{}, {}, {}, {}, {}, {}, {}]}]},
            "_farmPassSettings": {"_isEnabled": true, "_missionToUnlock": "m",
                "_farmPasses": [{"_passID": "F", "_entries": [{}, {}, {}], "_version": 2,
                                 "_pointsForReward": 10, "_bonusRewardPoints": 5,
                                 "_startPoints": 3}]}})");
        GameSaveServices::SetCurrent(_services);
        RegisterCurrentSaveQueries();
        // Server and device agree at first, so starts given relative to `deviceNow` are also
        // relative to the time the operations get.
        _services->serverTime = _services->deviceNow;
        // Without the completed mission both update operations would return before asking for the
        // time.
        _save->GetMissionData("m", true)->SetCompleted(true);
        Loomwork::LoomGameSaveData::SetDataProvider<GameSaveData>(_provider);
        _provider->SetData(_save);
    }

    // The current services are global, so they are cleared here and do not reach the next test.
    ~PassSeasonsAreaTest() override { GameSaveServices::SetCurrent(nullptr); }

    const FarmPassSet& FarmPass() { return GameSettings::Get().FarmPasses().front(); }

    // Declared first, so it is built before the services, the save and the provider and destroyed
    // after them.
    Engine::ScopedTestFolders _folders;
    std::shared_ptr<Testing::RecordingServices> _services =
        std::make_shared<Testing::RecordingServices>();
    std::shared_ptr<GameSaveData> _save = std::make_shared<GameSaveData>();
    std::shared_ptr<Testing::RecordingProvider> _provider =
        std::make_shared<Testing::RecordingProvider>();
};

TEST_F(PassSeasonsAreaTest, DaysCountFromTheStartTruncatedTowardZero) {
    // The start is the largest date-time and the last update the smallest, which makes the day
    // number negative and keeps the season from counting as active.
    BattlePassSeason fresh;
    EXPECT_LT(fresh.RealDaysUnlocked(), 0);
    EXPECT_FALSE(fresh.IsActive(7));
    EXPECT_TRUE(fresh.NotStarted(_services->deviceNow));

    DateTime start(2026, 1, 1, 10, 0, 0, Runtime::DateTimeKind::Utc);

    struct Case {
        double hoursAfterStart;
        int day;
    };

    // Just under 24 hours is 0 whole days, so day 1; exactly 24 hours is day 2, and 168 hours is
    // day 8. Twelve hours before the start is minus half a day, which truncates to 0 and gives day
    // 1, where rounding down would give 0.
    const Case cases[] = {{23 + 59.0 / 60, 1}, {24, 2}, {-12, 1}, {7 * 24, 8}};
    for (const Case& c : cases) {
        BattlePassSeason season;
        season.Start(start);
        season.Update(start.AddHours(c.hoursAfterStart));
        EXPECT_EQ(season.RealDaysUnlocked(), c.day) << c.hoursAfterStart;
    }
}

TEST_F(PassSeasonsAreaTest, TheChainStartsTheNextPassOnceTheFirstIsOver) {
    // Puts A on day 9 of 7, so it is over, while B has never started.
    _save->GetBattlePassSeason("A").Start(_services->deviceNow.AddDays(-8));
    std::vector<std::string> answers;
    auto record = [&](const GameSettings::BattlePassSet* pass, BattlePassSeason*) {
        answers.push_back(pass == nullptr ? "none" : pass->PassID());
    };
    _save->TryGetActiveBattlePassSeason(record, false);
    _save->UpdateBattlePassSeasons(record, false);
    _save->TryGetActiveBattlePassSeason(record, false);
    _save->UpdateBattlePassSeasons(record, false);  // B runs: nothing starts
    // The first query finds A over and B not started, the update starts B, and the second query
    // finds it running. The last update adds no answer, as it reports only a season it starts.
    EXPECT_THAT(answers, ElementsAre("none", "B", "B"));
    // Each of the four operations ends with one UpdatePassSourceStates; the pass is added and
    // tracked only by the update that starts B.
    EXPECT_THAT(_services->calls, ElementsAre("UpdatePassSourceStates", "TryAddNewPass B",
                                              "TrackSeasonStarted B", "UpdatePassSourceStates",
                                              "UpdatePassSourceStates", "UpdatePassSourceStates"));
    EXPECT_EQ(_save->GetBattlePassSeason("B").RealDaysUnlocked(), 1);
}

TEST_F(PassSeasonsAreaTest, NoServerTimeChangesNothingAndAlertsWhenAsked) {
    // The services now answer with no time, as when the server cannot be reached.
    _services->serverTime.reset();
    int answers = 0;
    _save->UpdateBattlePassSeasons([&](auto*, auto*) { ++answers; }, true);
    _save->TryGetActiveBattlePassSeason(
        [&](const GameSettings::BattlePassSet* pass, BattlePassSeason* season) {
            EXPECT_EQ(pass, nullptr);
            EXPECT_EQ(season, nullptr);
            ++answers;
        },
        false);
    // Only the query answers, with nulls; the update stays silent without a time.
    EXPECT_EQ(answers, 1);
    // The seasons are created after the time check, so a failed answer leaves no empty entries in
    // the save.
    EXPECT_TRUE(_save->BattlePassSeasons().empty());
    // The one alert belongs to the update, which asked for it; the query passed false.
    // UpdatePassSourceStates is not called either.
    EXPECT_THAT(_services->calls, ElementsAre("ShowAlert not_internet_connection_key 0.800000"));

    Runtime::ConsoleCapture console;
    // The exception must end up in the console; if it escaped, the test would stop here.
    PassSeasonsArea::TryGetTimeAsync([](auto) { throw std::runtime_error("broken"); }, false);
    ASSERT_EQ(console.Entries().size(), 1u);
    EXPECT_THAT(console.Entries()[0].message,
                ::testing::StartsWith("TryGetTime() callback exception: \n"));
}

// The server's time arrives after the save that asked was replaced and destroyed: the answer
// finds it gone, touches nothing and the askers get no pass.
TEST_F(PassSeasonsAreaTest, ATimeAnswerAfterTheSaveWentChangesNothing) {
    class DeferredTime final : public Testing::RecordingServices {
    public:
        // Keeps the answer instead of giving it, so the test can choose the moment, here after the
        // save is destroyed.
        void TryGetServerTime(std::function<void(std::optional<DateTime>)> answer) override {
            pending.push_back(std::move(answer));
        }

        std::vector<std::function<void(std::optional<DateTime>)>> pending;
    };

    using Ask = void (*)(GameSaveData&, std::vector<std::string>&);
    const std::pair<const char*, Ask> cases[] = {
        {"active battle pass",
         [](GameSaveData& save, std::vector<std::string>& answers) {
             // The callback refers to the vector in the loop below, which is still there when the
             // delayed answer comes. These outer lambdas capture nothing, as they must to convert
             // to the plain function pointer `Ask`.
             save.TryGetActiveBattlePassSeason(
                 [&](auto* pass, auto*) { answers.push_back(pass ? "pass" : "none"); }, false);
         }},
        {"battle pass update",
         [](GameSaveData& save, std::vector<std::string>& answers) {
             save.UpdateBattlePassSeasons([&](auto*, auto*) { answers.push_back("pass"); }, false);
         }},
        {"active farm pass",
         [](GameSaveData& save, std::vector<std::string>& answers) {
             save.TryGetActiveFarmPassSeason(
                 [&](auto* pass, auto*) { answers.push_back(pass ? "pass" : "none"); }, false);
         }},
        {"farm pass update",
         [](GameSaveData& save, std::vector<std::string>& answers) {
             save.UpdateFarmPassSeasons([&](auto*, auto*) { answers.push_back("pass"); }, false);
         }},
    };
    for (const auto& [name, ask] : cases) {
        SCOPED_TRACE(name);
        auto services = std::make_shared<DeferredTime>();
        GameSaveServices::SetCurrent(services);
        // A save of its own rather than the fixture's, because this test has to hold the only
        // owner. Its mission is completed so that the update cases get as far as asking for the
        // time.
        auto replaced = std::make_shared<GameSaveData>();
        replaced->GetMissionData("m", true)->SetCompleted(true);
        std::vector<std::string> answers;
        ask(*replaced, answers);
        ASSERT_EQ(services->pending.size(), 1u);
        // Drops the last owner, which destroys the save and its `_alive` with it.
        replaced.reset();
        // The answer carries a real time, so the expired `_alive` is the only thing that can stop
        // the operation.
        services->pending.front()(services->deviceNow);
        EXPECT_TRUE(services->calls.empty());
        // The two queries owe their asker an answer and give nulls, while the two updates say
        // nothing. The case names decide which is expected, so a new query's name has to begin
        // with "active".
        const bool asksForAnAnswer = std::string_view(name).starts_with("active");
        EXPECT_EQ(answers,
                  asksForAnAnswer ? std::vector<std::string>{"none"} : std::vector<std::string>{});
    }
    // `services` belongs to the loop, so the fixture's own are made current again.
    GameSaveServices::SetCurrent(_services);
}

TEST_F(PassSeasonsAreaTest, DevelopmentBuildsMayRunOnTheDeviceClockWithOffsets) {
    _services->useLocalTime = true;
    _services->developmentBuild = true;
    // Only the day offset is set; the hour and minute keys are left out and must add nothing.
    Engine::PlayerPrefs::SetInt("bw_dev_localTimeDay", 2);
    std::optional<DateTime> answer;
    PassSeasonsArea::TryGetTimeAsync([&](std::optional<DateTime> time) { answer = time; }, false);
    // The server's time equals the device's here, so a result two days ahead can come only from
    // the local clock with its offset.
    EXPECT_EQ(answer, _services->deviceNow.AddDays(2));
}

TEST_F(PassSeasonsAreaTest, FarmSeasonsStartWithTheirPointsAndCountBonusRewards) {
    std::vector<std::string> started;
    _save->UpdateFarmPassSeasons(
        [&](const FarmPassSet* pass, FarmPassSeason* season) {
            started.push_back(pass->PassID() + " " + std::to_string(season->PassPoints()));
        },
        false);
    // The start points are already there when the callback runs.
    EXPECT_THAT(started, ElementsAre("F 3"));
    // The season exists by now, so the 0 passed here is ignored and the version 2 from the
    // settings stays.
    FarmPassSeason& season = _save->GetFarmPassSeason("F", 0);
    EXPECT_EQ(season.Version(), 2);
    EXPECT_TRUE(season.ShouldUpdateMissions());
    EXPECT_THAT(_services->calls, ElementsAre("SyncPassMissions F started",
                                              "TrackFarmPassStarted F", "UpdatePassSourceStates"));

    season.EarnPassPoints(39);  // 42

    struct Step {
        int relativePoints;
        bool available;
    };

    std::vector<Step> steps;
    for (int taken = 0; taken < 3; ++taken) {
        // The three stages use up 30 of the 42 points, and each bonus taken uses 5 more: 12, then
        // 7, then 2. A bonus needs 5, so the third is not available.
        int relative = season.GetBonusRewardRelativePoints(FarmPass());
        steps.push_back({relative, season.IsBonusRewardAvailable(FarmPass())});
        season.TakeBonusReward();
    }
    EXPECT_EQ(steps[0].relativePoints, 12);
    EXPECT_TRUE(steps[0].available);
    EXPECT_EQ(steps[1].relativePoints, 7);
    EXPECT_TRUE(steps[1].available);
    EXPECT_EQ(steps[2].relativePoints, 2);
    EXPECT_FALSE(steps[2].available);

    // 42 points would unlock four stages; the pass has three.
    for (int stage = 0; stage < 3; ++stage) {
        // Only the free reward is taken in each stage, which is enough because the premium pass
        // was not bought.
        season.TakeReward(stage, 0);
    }
    // 42 / 10 gives 4 stages, cut to the pass's 3. Without that limit the fourth, index 3, would
    // count as a reward left.
    EXPECT_FALSE(season.HasNonTakenRewards(10, FarmPass()));
}

TEST_F(PassSeasonsAreaTest, StagesDivideThePointsTowardZero) {
    struct Case {
        int points;
        int pointsForStage;
        int stages;
    };

    // 0 points a stage must give 0 instead of dividing by zero. -25 / 10 is -2, as integer
    // division drops the fraction; rounding down would give -3.
    for (const Case& c : {Case{25, 0, 0}, Case{25, 10, 2}, Case{-25, 10, -2}}) {
        FarmPassSeason season;
        season.EarnPassPoints(c.points);
        EXPECT_EQ(season.StagesUnlocked(c.pointsForStage), c.stages) << c.points;
    }
}

TEST_F(PassSeasonsAreaTest, ASeasonNotStartedStaysSoThroughASaveAndALoad) {
    // Asking for the season is enough to create it, not started, in the save.
    _save->GetFarmPassSeason("F", 2);
    // The stored date keeps only whole milliseconds, so the largest date-time comes back slightly
    // smaller. Reading has to turn it into "not started" again, or HasStarted would be true after
    // a load.
    auto loaded = Testing::Read(Runtime::ToBson(_save->AsRecord()));
    FarmPassSeason& season = loaded->GetFarmPassSeason("F", 2);
    EXPECT_FALSE(season.HasStarted());
    season.UpdateStartTimeDebug(5);  // a development move of a season not started: nothing
    EXPECT_FALSE(season.HasStarted());

    season.Start(_services->deviceNow);
    // The season has started now, so the move applies. That many days lies far past the last date,
    // and the start stops at the largest date-time instead of overflowing.
    season.UpdateStartTimeDebug(2'000'000'000);  // kept within the date-time range
    EXPECT_EQ(season.StartTime(), DateTime::MaxValue());
}

TEST_F(PassSeasonsAreaTest, EveryKeyRoundTrips) {
    // Holds the keys that the Fields lists of the area and its seasons name, many with values a
    // new record would not have, so that a field lost on the way shows. A field added to those
    // lists needs its key here too. The farm season has no icon key, because SeasonIcon is not in
    // its list.
    Testing::ExpectRoundTrip(R"({
        "_battlePassSeasons": {"A": {"_startTime": {"$date": {"$numberLong": "1767225600000"}},
            "_lastUpdateTime": {"$date": {"$numberLong": "1767312000000"}},
            "_takenAwards": {"0": [0, 1]}, "_additionalDaysUnlocked": 1,
            "isPremiumPurchased": true, "isSuperPremiumPurchased": false}},
        "_lastBattlePassScreenShowTime": {"$date": {"$numberLong": "1767225600000"}},
        "_farmPassSeasons": {"F": {"_startTime": {"$date": {"$numberLong": "1767225600000"}},
            "_lastUpdateTime": {"$date": {"$numberLong": "-62135596800000"}},
            "_takenAwards": {}, "_isPremiumPurchased": true, "_passPoints": 42,
            "_takenBonusAwards": 1, "_lastMissionsUpdateDay": -1,
            "_totalCompletedMissionsToday": 2, "_version": 2}},
        "_lastFarmPassScreenShowTime": {"$date": {"$numberLong": "-62135596800000"}},
        "_activeFarmPassMissions": [{"_mission": {"_id": "collect_wood", "_type": 26,
            "_parameter": "", "_hideResourceIcons": false, "_unlockProgressionMission": "",
            "_allAtOnce": false, "_skipFilters": false, "_resources": [0, 1], "_enemy": -2,
            "_destroyMineBlockType": 0}, "_target": 5, "_seenProgress": 2, "_progress": 3,
            "_isPremium": true, "_selectedResource": 1, "_rewardWasTaken": false}],
        "_activeFarmPassHasNotViewedMissions": true,
        "_isFarmPassRewardClaimTutorialPassed": true, "_isFarmPassBonusChestTutorPassed": true
    })");
}

}  // namespace
}  // namespace Game
