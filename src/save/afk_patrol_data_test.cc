/*
 * Runs the patrol on clocks that the tests move by hand and checks what it has accrued after each
 * update. The fixture installs the settings and registers recording services. The tests then move
 * time with Wait and call UpdateAfkPatrolRewards, which is the step that turns elapsed minutes
 * into rewards. Nothing accrues between updates, so each expectation depends on a Wait and an
 * update before it. Claims and quick earnings are observed through the RewardsWasReceived event,
 * and the last test checks the stored form.
 */
#include "save/afk_patrol_data.h"

#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/engine/random_test_support.h"
#include "platform/runtime/process_resets.h"
#include "save/game_save_data.h"
#include "save/save_test_support.h"

namespace Game {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Pair;

// Steps of 10 minutes up to 480, a first patrol 10 minutes ahead, Wood at 0.75 a step and a rare
// group of Gold rolled 2.5 times a step; the patrol opens with the mission "Patrol".
class AfkPatrolDataTest : public ::testing::Test, private Runtime::ScopedProcessReset {
protected:
    // The members are built before this body runs, so the save already exists when the settings
    // and the services are installed. The patrol must therefore read both when it is used, not
    // when it is constructed.
    AfkPatrolDataTest() {
        Testing::InstallSettings(R"({"_afkPatrolSettings": {
            "_patrolMissionRequired": "Patrol",
            "_patrolResourceRewardDescriptors": [
                {"_resourceType": "Wood", "_progression": {"_patrolRate": 0.75}}],
            "_patrolRareRewardGroups": [{"_groupId": "rare",
                "_resourceRewards": [{"_resourceType": "Gold", "_count": 1, "_weight": 1}],
                "_progression": {"_patrolRate": 2.5}}]}})");
        GameSaveServices::SetCurrent(_services);
    }

    // The services are registered for the whole process, so they are withdrawn here before the
    // next test installs its own.
    ~AfkPatrolDataTest() override { GameSaveServices::SetCurrent(nullptr); }

    // Both clocks move by the same amount, so game time and device time keep their distance and no
    // test sees one jump against the other.
    void Wait(double minutes) {
        _services->now = _services->now.AddMinutes(minutes);
        _services->deviceNow = _services->deviceNow.AddMinutes(minutes);
    }

    // The test keeps its own shared pointer so that it can move the clocks and set values after
    // the services are registered.
    std::shared_ptr<Testing::RecordingServices> _services =
        std::make_shared<Testing::RecordingServices>();
    GameSaveData _save;
    // Refers into _save, so it must stay declared after it.
    AfkPatrolData& _patrol = _save.AfkPatrol();
};

TEST_F(AfkPatrolDataTest, TheFirstPatrolHasAStepAtOnceAndStartsWithItsMission) {
    _patrol.TryStartAfkPatrol();
    EXPECT_FALSE(_patrol.IsAfkPatrolStarted());  // the mission is not completed
    // Completing the mission starts the patrol by itself; no second TryStartAfkPatrol follows.
    _save.SetMissionCompleted("Patrol");
    EXPECT_TRUE(_patrol.IsAfkPatrolStarted());
    // The first patrol starts 10 minutes back, and with 10-minute steps exactly one step is
    // already due.
    EXPECT_EQ(_patrol.StartPatrolTime(), _services->now.AddMinutes(-10));
    EXPECT_EQ(_patrol.AfkPatrolStepsCount(), 1);
    _patrol.UpdateAfkPatrolRewards();  // the same minute: nothing more is due
    EXPECT_EQ(_patrol.AfkPatrolStepsCount(), 1);
    EXPECT_EQ(_patrol.AfkPatrolRaidsCounter(), 1);
}

TEST_F(AfkPatrolDataTest, StepsAccrueWholeUnitsAndCarryTheirFractionsIntoTheNextPatrol) {
    // The mission is still open here. Only TryStartAfkPatrol asks whether the patrol is available,
    // so a direct update starts it anyway.
    _patrol.UpdateAfkPatrolRewards();
    // Step 1: Wood 0.75 wins nothing, the rare group rolls twice (2.5).
    EXPECT_THAT(_patrol.AfkPatrolResourceRewards(), ElementsAre(Pair(ResourceType::Gold, 2)));
    // After two rolls the group keeps 0.5, so the next step brings it to 3.0 and adds three Gold
    // to the two already won. ElementsAre also checks order: Gold was won a step before Wood and
    // so comes first.
    Wait(10);
    _patrol.UpdateAfkPatrolRewards();
    // Step 2: Wood 1.5 wins one unit, the group reaches 5.0 and rolls three times.
    EXPECT_THAT(_patrol.AfkPatrolResourceRewards(),
                ElementsAre(Pair(ResourceType::Gold, 5), Pair(ResourceType::Wood, 1)));

    std::vector<bool> received;
    _patrol.RewardsWasReceived.Add([&](bool quick) { received.push_back(quick); });
    _patrol.AfkPatrolResetTime();
    EXPECT_THAT(received, ElementsAre(false));
    EXPECT_THAT(_patrol.AfkPatrolResourceRewards(), IsEmpty());
    // A restart at the present moment has no step due, which is why the rewards stay empty until
    // the next Wait and update.
    EXPECT_EQ(_patrol.StartPatrolTime(), _services->now);  // no head start after the first
    Wait(10);
    _patrol.UpdateAfkPatrolRewards();
    // Wood carried 0.5: 1.25 wins a unit at once; the group carried 0: 2.5 rolls twice.
    EXPECT_THAT(_patrol.AfkPatrolResourceRewards(),
                ElementsAre(Pair(ResourceType::Wood, 1), Pair(ResourceType::Gold, 2)));
}

TEST_F(AfkPatrolDataTest, APatrolAccruesAtMostItsMaximumTime) {
    _patrol.UpdateAfkPatrolRewards();
    // 610 minutes have now passed since the start, but 480 / 10 allows only 48 steps: 48 * 2.5 =
    // 120 Gold and 48 * 0.75 = 36 Wood. Both rates are exact in binary floating point, so the sums
    // carry no rounding error.
    Wait(600);
    _patrol.UpdateAfkPatrolRewards();
    EXPECT_EQ(_patrol.AfkPatrolStepsCount(), 48);
    // The last step time is the moment of the update, not the point where the maximum was reached.
    EXPECT_EQ(_patrol.PatrolLastStepTime(), _services->now);
    EXPECT_THAT(_patrol.AfkPatrolResourceRewards(),
                ElementsAre(Pair(ResourceType::Gold, 120), Pair(ResourceType::Wood, 36)));
}

// Without a required mission (the settings' default) the patrol is available; a switched-off
// raider is not, whatever the mission.
TEST_F(AfkPatrolDataTest, NoRequiredMissionCountsAsMet) {
    struct Case {
        const char* settings;
        bool available;
    };

    const Case cases[] = {
        {R"({"_afkPatrolSettings": {}})", true},
        {R"({"_afkPatrolSettings": {"_patrolRaiderIsEnabled": false}})", false},
        {R"({"_afkPatrolSettings": {"_patrolMissionRequired": "Patrol"}})", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.settings);
        // Clears the process-wide state so that a case does not build on the settings of the
        // fixture or of the case before.
        Runtime::ResetProcessState();
        Testing::InstallSettings(c.settings);
        EXPECT_EQ(_patrol.IsAfkPatrolAvailable(), c.available);
    }
}

// A hostile saved step count, or a step time not above 0, accrues no runaway steps: the count
// starts at 0 and the steps due are added once.
TEST_F(AfkPatrolDataTest, AHostileStepCountOrStepTimeAccruesOnlyTheStepsDue) {
    // The stored start is half an hour before the clock set below, so three 10-minute steps are
    // due. The patrol is stored as running, so the update continues it and gives no head start.
    const std::shared_ptr<GameSaveData> hostile =
        Testing::Read(Testing::BsonFrom(R"({"_afkPatrol": {
        "_startPatrolTime": {"$date": {"$numberLong": "1767225600000"}},
        "_afkPatrolStepsCount": -2000000000, "_isAfkPatrolStarted": true,
        "_afkPatrolRaidsCounter": 1}})"));
    ASSERT_TRUE(hostile);
    _services->now = Runtime::DateTime(2026, 1, 1, 0, 30, 0, Runtime::DateTimeKind::Utc);
    hostile->AfkPatrol().UpdateAfkPatrolRewards();
    EXPECT_EQ(hostile->AfkPatrol().AfkPatrolStepsCount(), 3);

    Runtime::ResetProcessState();
    Testing::InstallSettings(R"({"_afkPatrolSettings": {"_patrolMinTimeInMinutes": -10}})");
    // The first update starts the patrol under the negative step time and the second sees an hour
    // pass; neither may add a step.
    _patrol.UpdateAfkPatrolRewards();
    Wait(60);
    _patrol.UpdateAfkPatrolRewards();
    EXPECT_EQ(_patrol.AfkPatrolStepsCount(), 0);
}

TEST_F(AfkPatrolDataTest, UnspecifiedRunesArriveAsRuneTypes) {
    Runtime::ResetProcessState();
    Testing::InstallSettings(R"({"_afkPatrolSettings": {"_patrolResourceRewardDescriptors": [
        {"_resourceType": "RuneUnspecified", "_progression": {"_patrolRate": 2}}]}})");
    auto random = Engine::Testing::ScriptedRandom::Install();
    // The scripted draws fix which rune types come out. A rate of 2 wins two units on the first
    // step, and both land on RuneArmor, so they share one entry and RuneUnspecified never appears
    // as a key.
    random->Ints({1, 1});
    _patrol.UpdateAfkPatrolRewards();
    EXPECT_THAT(_patrol.AfkPatrolResourceRewards(), ElementsAre(Pair(ResourceType::RuneArmor, 2)));
}

TEST_F(AfkPatrolDataTest, QuickEarningsRefillOnceTheCooldownLapsed) {
    // This query also changes state: it refills the allowances and stamps the cooldown, so where
    // it is called matters.
    EXPECT_TRUE(_patrol.IsPatrolQuickEarningAvailable());  // a fresh save: both limits
    EXPECT_EQ(_patrol.AfkPatrolSkippetsCount(), 3);
    EXPECT_EQ(_patrol.AfkPatrolAdCount(), 3);
    EXPECT_EQ(_patrol.AfkPatrolSkippetsSpentTime(), _services->now);  // the cooldown starts

    std::vector<bool> received;
    _patrol.RewardsWasReceived.Add([&](bool quick) { received.push_back(quick); });
    // Four rounds against allowances of three: the last spend finds 0 and must leave it there.
    // UsePatrolQuickEarning still raises its event on the fourth round, because it does not check
    // the allowances itself.
    for (int i = 0; i < 4; ++i) {
        _patrol.SpendAfkPatrolSkippet();
        _patrol.SpendAfkPatrolAd();
        _patrol.UsePatrolQuickEarning();
    }
    EXPECT_EQ(_patrol.AfkPatrolAdCount(), 0);
    EXPECT_THAT(received, ElementsAre(true, true, true, true));
    Wait(180);  // exactly the cooldown: not more than it
    EXPECT_FALSE(_patrol.IsPatrolQuickEarningAvailable());
    Wait(1);
    EXPECT_TRUE(_patrol.IsPatrolQuickEarningAvailable());
    EXPECT_EQ(_patrol.AfkPatrolSkippetsSpentTime(), _services->now);
}

// Covers every key listed in Fields(), so a field added there belongs here too. The rates 0.5 and
// 0.25 are exact as floats and come back unchanged.
TEST_F(AfkPatrolDataTest, ThePatrolReadsBackKeyForKey) {
    Testing::ExpectRoundTrip(R"({"_afkPatrol": {
        "_afkPatrolResourceRewards": {"Wood": 3},
        "_afkPatrolEquipmentRewards": [{"_id": "sword", "_rarity": 1, "_level": 2,
            "_isNew": false, "_key": {"$binary": {"base64": "AAECAwQFBgcICQoLDA0ODw==",
                                                  "subType": "04"}}}],
        "_afkPatrolCurrentResourceRates": {"Wood": 0.5},
        "_afkPatrolGroupRewardRates": {"rare": 0.25},
        "_startPatrolTime": {"$date": {"$numberLong": "1767225600000"}},
        "_startPatrolLocalTime": {"$date": {"$numberLong": "1767225600000"}},
        "_patrolLastStepTime": {"$date": {"$numberLong": "1767226200000"}},
        "_afkPatrolStepsCount": 1, "_isAfkPatrolStarted": true, "_afkPatrolRaidsCounter": 4,
        "_afkPatrolSkippetsSpentTime": {"$date": {"$numberLong": "1767225600000"}},
        "_afkPatrolSkippetsSpentLocalTime": {"$date": {"$numberLong": "1767225600000"}},
        "_afkPatrolSkippetsCount": 2, "_afkPatrolAdCount": 1, "_patrolQuickEarningCounter": 7,
        "_isAfkPatrolScreenWasShowed": true}})");
}

}  // namespace
}  // namespace Game
