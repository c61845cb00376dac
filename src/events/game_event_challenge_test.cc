/*
 * Tests the slot rules on hand-built slots first, then a whole challenge on top of a scripted
 * host. The host holds the settings, the saved event record, the clock and the switches for
 * premium and connection, and the tests change these directly between calls. Time moves only when
 * a test sets it, and task cards arrive at once instead of after a wait. Fixture tests call
 * UpdateMissions to fill the slots before they reach into the record.
 */
#include "events/game_event_challenge.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "events/game_event_challenge_slots.h"
#include "missions/story/task_card_data.h"
#include "platform/engine/scene_test_support.h"
#include "platform/runtime/json_codec.h"
#include "publisher/quill_kit_test_support.h"
#include "save/current_save.h"
#include "save/game_event_active_mission.h"
#include "save/game_event_leaderboard_challenge_data.h"
#include "save/game_events_data.h"
#include "save/missions_area.h"
#include "save/resource_storage_area.h"
#include "save/save_test_support.h"
#include "settings/game_event_settings.h"
#include "settings/random_source_test_support.h"

namespace Game {
namespace {

using Runtime::DateTime;
using Runtime::TimeSpan;
using Slot = GameEventLeaderboardChallengeMissionSlotData;
using Mission = GameEventActiveChallengeMission;
using ::testing::ElementsAre;

// One fixed UTC day, so moments in a test differ by hour and minute alone; spans past midnight are
// made with AddHours.
DateTime AutumnAt(int hour, int minute = 0) {
    return DateTime(2027, 9, 2, hour, minute, 0, Runtime::DateTimeKind::Utc);
}

// The ids match those in ChallengeSlotJson, whose entries name a mission by id and give no type or
// resources themselves.
constexpr const char* kChallengeLibrary = R"({"_dailyMissionsLibrary": {"_missionGroups": [
    {"_group": "CollectResources", "_missions": [
        {"_id": "wood", "_type": "CollectResources", "_resources": ["Wood"], "_skipFilters": true},
        {"_id": "stone", "_type": "CollectResources", "_resources": ["Stone"], "_skipFilters": true}]}
]}})";

// Builds a mission that a progress of 3 completes. The JSON check is an EXPECT because an ASSERT
// can't be used in a function that returns a value.
std::shared_ptr<Mission> MakeChallengeMission(const std::string& id, int medals = 5) {
    DailyMission definition;
    EXPECT_TRUE(Runtime::PopulateFromJsonText(R"({"_id": ")" + id + R"(", "_type": "DigHole"})",
                                              definition));
    // The last two arguments are the story locks; left empty, they put no story condition on the
    // mission.
    return std::make_shared<Mission>(definition, 3, 15, 0, medals, 1, "", "");
}

// Keeps the pool's order, so a test can compare the result of a shuffle as a list.
std::vector<std::string> ChallengePoolIds(const std::vector<std::shared_ptr<Mission>>& pool) {
    std::vector<std::string> ids;
    for (const auto& mission : pool) {
        ids.push_back(mission->Id());
    }
    return ids;
}

// Takes the story out of the picture where a test is about the pools alone.
bool AnyChallengeProgress(const Mission&) {
    return true;
}

TEST(ChallengeSlotsTest, CoolDownRunsOnTheGivenClockAndNeverThrows) {
    Slot slot(0, 30);
    ChallengeSlots::LockSlot(slot, AutumnAt(10));
    EXPECT_TRUE(slot.IsLocked());
    // Locked at 10:00 for 30 minutes: at 10:29, 1800 s less 1740 s leaves 60 s.
    EXPECT_EQ(ChallengeSlots::TimeLeftToUnlock(slot, AutumnAt(10, 29)), TimeSpan::FromMinutes(1));
    // Zero or less means the cool-down is over; the exact value is left open.
    EXPECT_LE(ChallengeSlots::TimeLeftToUnlock(slot, AutumnAt(10, 30)).TotalSeconds(), 0);
    EXPECT_EQ(ChallengeSlots::UnlockTime(slot), AutumnAt(10, 30));
    // A clock moved back counts no negative elapsed time.
    EXPECT_EQ(ChallengeSlots::TimeLeftToUnlock(slot, AutumnAt(9)), TimeSpan::FromMinutes(30));
    // A hostile lock duration saturates instead of throwing or wrapping.
    Slot huge(0, std::numeric_limits<std::int32_t>::max());
    ChallengeSlots::LockSlot(huge, AutumnAt(10));
    // The largest 32-bit count of minutes is about 1.29e11 seconds, while a 32-bit count of
    // seconds ends near 2.1e9. The bound of 1e10 therefore tells a wide result from a wrapped one.
    EXPECT_GT(ChallengeSlots::TimeLeftToUnlock(huge, AutumnAt(11)).TotalSeconds(), 1e10);
    EXPECT_NO_THROW(static_cast<void>(ChallengeSlots::UnlockTime(huge)));
}

TEST(ChallengeSlotsTest, ChoosesFromThePoolsByTheirRules) {
    // Two shuffles of three missions use up the six draws, one for the finished pool and one for
    // the started pool. A shuffle in the cases between them would shift the later draws.
    Testing::ScriptedRandom random({0.9, 0.1, 0.5, 0.9, 0.1, 0.5}, {});
    // All done and rewarded: shuffled by the draws (B 0.1, C 0.5, A 0.9), reset, first offered.
    Slot done;
    for (const char* id : {"A", "B", "C"}) {
        auto mission = MakeChallengeMission(id);
        // Completion and a taken reward are both needed before the pool counts as used up.
        mission->SetProgressChecked(3);
        mission->TakeReward(true);
        done.ProgressiveMissionsPool().push_back(mission);
    }
    EXPECT_EQ(ChallengeSlots::GetFromPool(done, "", random, AnyChallengeProgress)->Id(), "B");
    EXPECT_THAT(ChallengePoolIds(done.ProgressiveMissionsPool()), ElementsAre("B", "C", "A"));
    // Index 2 is A, which had progress 3: the reset reaches the whole pool, not just the mission
    // offered.
    EXPECT_EQ(done.ProgressiveMissionsPool()[2]->Progress(), 0);

    // A mission passed over for the story is skipped and waits for the shuffle.
    Slot story;
    story.ProgressiveMissionsPool() = {MakeChallengeMission("A"), MakeChallengeMission("B"),
                                       MakeChallengeMission("C")};
    // Captured by reference below, so changing it alters the story between two calls with the same
    // test function.
    bool storyHoldsA = false;
    const auto progress = [&](const Mission& mission) {
        return mission.Id() != "A" || storyHoldsA;
    };
    EXPECT_EQ(ChallengeSlots::GetFromPool(story, "", random, progress)->Id(), "B");
    EXPECT_TRUE(story.ProgressiveMissionsPool()[0]->IsSkippedByProgress());
    storyHoldsA = true;
    // A fits the story now but still carries its skip mark, and B is the previous mission, which
    // leaves C.
    EXPECT_EQ(ChallengeSlots::GetFromPool(story, "B", random, progress)->Id(), "C");

    // The previous mission as the only fit one: the loop pool answers.
    Slot alone;
    // A is ruled out by its id, so no progressive mission passes the first test and the loop pool
    // is asked without a shuffle.
    alone.ProgressiveMissionsPool() = {MakeChallengeMission("A")};
    alone.LoopMissionsPool() = {MakeChallengeMission("L1"), MakeChallengeMission("L2")};
    EXPECT_EQ(ChallengeSlots::GetFromPool(alone, "A", random, AnyChallengeProgress)->Id(), "L1");

    // Others fit but all started: shuffled, reset and walked again.
    Slot started;
    started.ProgressiveMissionsPool() = {MakeChallengeMission("A"), MakeChallengeMission("B"),
                                         MakeChallengeMission("C")};
    // Started missions still fit the story but are no longer valid for the challenge, which forces
    // the shuffle before the walk.
    for (const auto& mission : started.ProgressiveMissionsPool()) {
        mission->MarkStarted(AutumnAt(10));
    }
    const auto next = ChallengeSlots::GetFromPool(started, "A", random, AnyChallengeProgress);
    // Stops the test here on null, before the lines below read through the pointer.
    ASSERT_NE(next, nullptr);
    EXPECT_NE(next->Id(), "A");
    EXPECT_FALSE(next->IsStarted());

    // The loop pool: B after A, A after B and after C; an empty pool offers nothing.
    Slot loop;
    loop.LoopMissionsPool() = {MakeChallengeMission("A"), MakeChallengeMission("B"),
                               MakeChallengeMission("C")};
    // The search begins at the front on each call and does not continue from the previous mission.
    EXPECT_EQ(ChallengeSlots::GetRandomFromLoopPool(loop, "A")->Id(), "B");
    EXPECT_EQ(ChallengeSlots::GetRandomFromLoopPool(loop, "B")->Id(), "A");
    EXPECT_EQ(ChallengeSlots::GetRandomFromLoopPool(loop, "C")->Id(), "A");
    Slot empty;
    // Null comes from the empty progressive pool, before the loop pool is looked at.
    EXPECT_EQ(ChallengeSlots::GetFromPool(empty, "", random, AnyChallengeProgress), nullptr);
}

TEST(ChallengeSlotsTest, HistoryKeepsADayOfPlaces) {
    GameEventLeaderboardChallengeData data;
    // With no history a default record is returned instead of an error.
    EXPECT_EQ(ChallengeSlots::GetLeaderboardPlaceFromDayAgo(data, AutumnAt(10)).Place(), 0);
    ChallengeSlots::PushLeaderboardHistoryRecord(data, 12, AutumnAt(10));
    // The same place an hour later refreshes the one record from 10:00 to 11:00.
    ChallengeSlots::PushLeaderboardHistoryRecord(data, 12, AutumnAt(11));
    ASSERT_EQ(data.LeaderboardHistory().size(), 1U);
    EXPECT_EQ(data.LeaderboardHistory()[0].Time(), AutumnAt(11));
    // A different place is appended and leaves the earlier record as it was.
    ChallengeSlots::PushLeaderboardHistoryRecord(data, 10, AutumnAt(12));
    EXPECT_EQ(data.LeaderboardHistory().size(), 2U);
    // 25 hours after the first, only the later place is left.
    EXPECT_EQ(
        ChallengeSlots::GetLeaderboardPlaceFromDayAgo(data, AutumnAt(12).AddHours(25)).Place(), 0);
    // The read above was made at 13:00 on the next day, when the records were 26 and 25 hours old.
    // Both were erased, so these two start a new list.
    ChallengeSlots::PushLeaderboardHistoryRecord(data, 12, AutumnAt(10));
    ChallengeSlots::PushLeaderboardHistoryRecord(data, 10, AutumnAt(11));
    // Read at 10:30 the next day: place 12 is 24.5 hours old and goes, while place 10 is 23.5
    // hours old and becomes the front.
    EXPECT_EQ(
        ChallengeSlots::GetLeaderboardPlaceFromDayAgo(data, AutumnAt(11).AddHours(23.5)).Place(),
        10);
    // A record dated ahead (the clock moved back) does not hold the list for ever.
    GameEventLeaderboardChallengeData ahead;
    // Pushed with its own time as the present, so the clean-up in this call has nothing against
    // it.
    ChallengeSlots::PushLeaderboardHistoryRecord(ahead, 3, AutumnAt(10).AddHours(30));
    for (int place = 1; place <= 5; ++place) {
        ChallengeSlots::PushLeaderboardHistoryRecord(ahead, place, AutumnAt(10));
    }
    // The first push at 10:00 sees the old record 30 hours ahead and drops it. Places 1 to 5 each
    // differ from the one before, so none is merged.
    EXPECT_EQ(ahead.LeaderboardHistory().size(), 5U);
}

TEST(ChallengeSlotsTest, PremiumPopupWaitsADayAndSlotsReplaceInRange) {
    GameEventLeaderboardChallengeData data;
    // Fresh data sets no wait, so the popup may show at once.
    EXPECT_TRUE(ChallengeSlots::IsCanAutoShowPremiumPopup(data, AutumnAt(10)));
    ChallengeSlots::UpdatePremiumPopupTime(data, AutumnAt(10));
    EXPECT_FALSE(ChallengeSlots::IsCanAutoShowPremiumPopup(data, AutumnAt(10).AddHours(23.9)));
    // Exactly 24 hours later the difference is zero, which is enough.
    EXPECT_TRUE(ChallengeSlots::IsCanAutoShowPremiumPopup(data, AutumnAt(10).AddHours(24)));
    // Adding a day to the last possible date has to stop at the calendar's end rather than throw.
    data.SetNextTimeToShow(DateTime::MaxValue());
    EXPECT_NO_THROW(ChallengeSlots::UpdatePremiumPopupTime(data, DateTime::MaxValue()));

    // On an empty list these are one below the range, one past the next free index, and far
    // beyond; none may add a slot.
    for (const int index : {-1, 1, 7}) {
        data.ReplaceSlot(std::make_shared<Slot>(index, 5), index);
    }
    EXPECT_TRUE(data.CurrentActiveMissions().empty());
    // An index equal to the current size appends, so 0 and then 1 build the list up.
    data.ReplaceSlot(std::make_shared<Slot>(0, 5), 0);
    data.ReplaceSlot(std::make_shared<Slot>(1, 5), 1);
    EXPECT_EQ(data.CurrentActiveMissions().size(), 2U);
}

// The running event as the controller would tell it, with the waits run at once.
class ScriptedChallengeHost final : public GameEventChallenge::Host {
public:
    // The same id stands in the settings JSON of Configure and in the event report checked further
    // down.
    std::string ChallengeEventId() const override { return "autumn"; }

    // Hands out the host's own object, so a later Configure reaches the challenge without a new
    // host.
    const GameEventSettings* ChallengeEventSettings() const override { return &settings; }

    std::shared_ptr<GameEvent> ChallengeEventRecord() const override { return record; }

    bool IsChallengePremiumPurchased() const override { return premium; }

    bool IsChallengeMegaPremiumPurchased() const override { return false; }

    // Takes the first resource rather than a drawn one, which keeps tests repeatable. The mission
    // must list at least one.
    ResourceType ChallengeRandomResource(const DailyMission& mission) const override {
        return mission.Resources().front();
    }

    DateTime ChallengeNow() const override { return now; }

    bool IsChallengeReachable() const override { return reachable; }

    void ChallengeNotificationsChanged() override {}

    // Adds the card during the call itself. It goes to whichever challenge the pointer names, and
    // to none while the pointer is null.
    void WaitForChallengeTaskCards(bool start) override {
        if (challenge != nullptr) {
            challenge->AddTaskCard(start);
        }
    }

    // Does nothing: a test that needs time to pass moves `now` and calls CheckTimers or Setup
    // itself.
    void RunChallengeTimers() override {}

    // Drops the callback and just counts the request, so a callback seen by a test was run by the
    // challenge.
    bool OpenChallengeEventScreen(std::function<void()>) override {
        ++screensOpened;
        return true;
    }

    bool IsChallengeLeaderboardScreenOpen() const override { return leaderboardOpen; }

    // Shares its flag with IsChallengeReachable, so a test can't have one without the other.
    bool CheckChallengeConnection() override { return reachable; }

    GameEventSettings settings;
    // Outlives the challenge objects built on the host, which lets a test reload by making a new
    // challenge over the same record.
    std::shared_ptr<GameEvent> record = std::make_shared<GameEvent>();
    // Not owned. A test that builds another challenge points this at it, and points it back before
    // that object is gone.
    GameEventChallenge* challenge = nullptr;
    bool premium = false;
    bool reachable = true;
    bool leaderboardOpen = false;
    int screensOpened = 0;
    DateTime now = AutumnAt(10);
};

// The values behind the numbers in the tests below: wood needs 20 and pays 5 medals, stone needs
// 15 and pays 3, and both run for 15 minutes.
std::string ChallengeSlotJson(int coolDown) {
    return R"({"_coolDownMinutes": )" + std::to_string(coolDown) + R"(, "_progressiveMissions": [
        {"_mission": {"_id": "wood", "_target": 20}, "_durationMinutes": 15,
         "_medalPointsReward": 5, "_lavrPointsReward": 1},
        {"_mission": {"_id": "stone", "_target": 15}, "_durationMinutes": 15,
         "_medalPointsReward": 3, "_lavrPointsReward": 1}]})";
}

// A process of its own: the settings and save it installs go with it.
class GameEventChallengeTest : public ::testing::Test, public Engine::Testing::SceneTest {
protected:
    // Library and save go in before any test body runs. The challenge member is already built by
    // then, since members are initialized before this body.
    GameEventChallengeTest() {
        QuillKitInternal::Testing::StartQuillKit();
        Testing::InstallSettings(kChallengeLibrary);
        Testing::InstallSaveProvider(std::make_shared<Testing::RecordingProvider>());
        Configure(1, 2);
        host.challenge = &challenge;
    }

    // Fills the existing settings object again, so a test can change the version or the number of
    // slots halfway through.
    void Configure(int version, int slots) {
        std::string list;
        for (int index = 0; index < slots; ++index) {
            // The comma goes before each slot but the first, to keep the array valid JSON.
            list += (index == 0 ? "" : ", ") + ChallengeSlotJson(30);
        }
        ASSERT_TRUE(Runtime::PopulateFromJsonText(
            R"({"_id": "autumn", "_premiumXpMultiplier": 1.5, "_leaderboardChallengeSettings":
                {"_challengeMissionsSettings": {"_missionsVersion": )"
                + std::to_string(version) + R"(, "_missionSlots": [)" + list + "]}}}",
            host.settings));
    }

    // Reads through the record's pointer unchecked, hence the UpdateMissions call ahead of its use
    // in the tests.
    GameEventLeaderboardChallengeData& Record() { return *host.record->LeaderboardChallengeData; }

    // at() throws on a missing slot instead of reading past the end.
    Slot& SlotAt(std::size_t index) { return *Record().CurrentActiveMissions().at(index); }

    // Host and random source are declared before the challenge built from them, so they exist
    // first and are destroyed after it.
    ScriptedChallengeHost host;
    Testing::ScriptedRandom random{{}, {}};
    GameEventChallenge challenge{host, &random};
};

TEST_F(GameEventChallengeTest, AVersionChangeKeepsTheSlotOfARunningMission) {
    Configure(1, 3);
    challenge.UpdateMissions();
    ASSERT_EQ(Record().CurrentActiveMissions().size(), 3U);
    EXPECT_EQ(SlotAt(0).ActiveSlotMission()->Id(), "wood");
    // A mission now runs in slot 1 alone, which is what should spare that slot from the version
    // change.
    challenge.StartMission(SlotAt(1));
    const auto kept = Record().CurrentActiveMissions()[1];
    // Holding both pointers keeps the old slots alive, so a new slot can't reuse an old address
    // and pass for the same object.
    const auto rebuilt = Record().CurrentActiveMissions()[0];
    // The version goes from 1 to 2 while the three slots stay as they were; only the version can
    // cause the rebuild.
    Configure(2, 3);
    challenge.Setup();
    EXPECT_EQ(Record().CurrentActiveMissions()[1], kept);
    EXPECT_NE(Record().CurrentActiveMissions()[0], rebuilt);
    EXPECT_EQ(Record().ActiveMissionSlotId(), 1);
    EXPECT_EQ(Record().SavedMissionVersion(), 2);
}

TEST_F(GameEventChallengeTest, RewardsPayPointsAndLockWithoutThePremium) {
    challenge.UpdateMissions();

    struct Case {
        bool premium;
        int medals;
        bool locked;
    };

    // 7.5 rounds to the even 8 and 4.5 to 4.
    for (const Case c : {Case{false, 5, true}, Case{true, 8, false}}) {
        host.premium = c.premium;
        Slot& slot = SlotAt(0);
        // Undoes the first round: its reward locked the slot and moved it on to stone, so wood is
        // put back and reset.
        slot.SetLocked(false);
        slot.SetActiveSlotMission(slot.ProgressiveMissionsPool()[0]);
        slot.ActiveSlotMission()->ResetToInitialState();
        challenge.StartMission(slot);
        // Reaches wood's target of 20, which completes the mission.
        slot.ActiveSlotMission()->SetProgressChecked(20);
        std::vector<int> paid;
        // The subscription ends with each round, before the list it captures by reference goes.
        auto subscription = challenge.RewardPaid.Subscribe(
            [&](Slot&, std::int32_t medals, std::int32_t) { paid.push_back(medals); });
        challenge.GetSlotReward(slot);
        EXPECT_THAT(paid, ElementsAre(c.medals)) << c.premium;
        EXPECT_EQ(slot.IsLocked(), c.locked) << c.premium;
        EXPECT_EQ(slot.ActiveSlotMission()->Id(), "stone");
        EXPECT_EQ(Record().ActiveMissionSlotId(), -1);
    }
    host.premium = true;
    // Stone's 3 medals times 1.5 make 4.5, the case where rounding to even goes down.
    EXPECT_EQ(challenge.GetMedalPointsRewardAmount(*SlotAt(1).ProgressiveMissionsPool()[1]), 4);
    const auto save = CurrentSave();
    // Both rounds add up: 5 without the premium and 8 with it.
    EXPECT_EQ(SaveArea<ResourceStorageArea>(save)->GetResource("PlayerStorage",
                                                               ResourceType::OlympicMedal),
              13);
    // One point a round: the premium factor does not touch this reward.
    EXPECT_EQ(SaveArea<ResourceStorageArea>(save)->GetResource("PlayerStorage",
                                                               ResourceType::LaurelWreath),
              2);
}

TEST_F(GameEventChallengeTest, ExpiryRemovesTheCardAndSetupsCountACompletionOnce) {
    challenge.UpdateMissions();
    Slot& slot = SlotAt(0);
    challenge.StartMission(slot);
    ASSERT_NE(challenge.TaskCard(), nullptr);
    EXPECT_EQ(challenge.TaskCard()->TargetValue, 20);
    // Started at 10:00 for 15 minutes, so the mission is a minute over its time.
    host.now = AutumnAt(10, 16);
    challenge.CheckTimers();
    EXPECT_EQ(challenge.TaskCard(), nullptr);
    EXPECT_EQ(Record().ActiveMissionSlotId(), -1);
    EXPECT_TRUE(slot.ActiveSlotMission()->IsFailed());

    // A skip offers the next mission and locks without the premium.
    challenge.StopMission(slot, false, false);
    EXPECT_EQ(slot.ActiveSlotMission()->Id(), "stone");
    EXPECT_TRUE(slot.IsLocked());

    // Started in the other slot, set up twice while it runs: its completion is told once.
    challenge.StartMission(SlotAt(1));
    // A repeated setup must not add a second listener to the running mission; that would make the
    // count below 2.
    challenge.Setup();
    challenge.Setup();
    int completions = 0;
    // Other state changes add 0, so only completions are counted.
    auto subscription = challenge.MissionStateChanged.Subscribe(
        [&](Mission& mission) { completions += mission.IsCompleted() ? 1 : 0; });
    SlotAt(1).ActiveSlotMission()->SetProgressChecked(20);
    EXPECT_EQ(completions, 1);

    // Offline nothing is armed and the card goes.
    host.reachable = false;
    challenge.Setup();
    EXPECT_EQ(challenge.TaskCard(), nullptr);
    EXPECT_FALSE(challenge.HasTimers());
}

// After a reload the saved, started mission gets its countdown again as the challenge is set up;
// one whose time ran out meanwhile expires right there, once: failed, its progress locked, its
// slot no longer the active one, and "event_pass_mission_failed" reported with number -1.
TEST_F(GameEventChallengeTest, ASavedStartedMissionCountsDownAgainOrExpiresOnceAtSetup) {
    challenge.UpdateMissions();
    challenge.StartMission(SlotAt(0));
    // Kept apart from the slot, so the checks below follow this mission whatever the slot offers
    // later.
    const std::shared_ptr<Mission> started = SlotAt(0).ActiveSlotMission();

    host.now = AutumnAt(10, 5);
    // A second challenge over the same host and record plays the part of a reload: the record
    // survives, the timers do not. At 10:05 ten minutes are left.
    GameEventChallenge inTime{host, &random};
    host.challenge = &inTime;
    inTime.Setup();
    EXPECT_TRUE(inTime.HasTimers()) << "the countdown was not made again";
    EXPECT_TRUE(started->IsInProgress());
    EXPECT_EQ(Record().ActiveMissionSlotId(), 0);
    EXPECT_NE(inTime.TaskCard(), nullptr);
    // Lets go of the first reload before the second is set up on the same mission.
    inTime.Release();

    host.now = AutumnAt(10, 16);
    GameEventChallenge late{host, &random};
    host.challenge = &late;
    late.Setup();
    // The second setup finds the mission already failed and must not report it again, hence the
    // single event expected below.
    late.Setup();
    EXPECT_TRUE(started->IsFailed());
    EXPECT_TRUE(started->IsProgressUpdateLocked());
    EXPECT_EQ(Record().ActiveMissionSlotId(), -1);
    EXPECT_EQ(late.TaskCard(), nullptr);
    const auto failed = QuillKitInternal::Testing::TrackedEvents("event_pass_mission_failed");
    ASSERT_EQ(failed.size(), 1U);
    EXPECT_EQ(failed[0].param1, -1);
    EXPECT_EQ(failed[0].extra1, R"({"eventId":"autumn","missionId":"wood"})");
    // `late` is destroyed at the end of this body while the host lives on in the fixture, so the
    // pointer must not keep naming it.
    host.challenge = &challenge;
}

// A mission fits the player's story when its first story mission is done and its last one not;
// an empty condition always holds, and a done last one rules the mission out whatever the first.
TEST_F(GameEventChallengeTest, AMissionFitsTheStoryBetweenItsFirstAndLastStoryMission) {
    // Only "bridge" is done; "tower" stands for a story mission still open.
    CurrentSaveArea<MissionsArea>()->SetMissionCompleted("bridge");

    struct Case {
        const char* lockMission;
        const char* lockMissionMax;
        bool fits;
    };

    for (const Case c : {Case{"", "", true}, Case{"bridge", "", true}, Case{"tower", "", false},
                         Case{"", "tower", true}, Case{"", "bridge", false},
                         Case{"bridge", "bridge", false}, Case{"tower", "bridge", false}}) {
        const Mission mission(DailyMission(), 3, 15, 0, 5, 1, c.lockMission, c.lockMissionMax);
        // Asks the real rule, which reads the installed save, instead of a story test passed in.
        EXPECT_EQ(ChallengeSlots::IsPlayerProgressValid(mission), c.fits)
            << "from '" << c.lockMission << "' to '" << c.lockMissionMax << "'";
    }
}

TEST_F(GameEventChallengeTest, TheTipOnADoneMissionOpensTheEventScreenWhenItMay) {
    challenge.UpdateMissions();
    challenge.StartMission(SlotAt(0));
    // The tip is about a finished mission, so wood is taken to its target of 20 first.
    SlotAt(0).ActiveSlotMission()->SetProgressChecked(20);

    struct Case {
        bool leaderboardOpen;
        bool reachable;
        int opened;
    };

    // The screen opens just when the leaderboard is closed and the connection is there; each of
    // the other two cases breaks one condition.
    for (const Case c : {Case{false, true, 1}, Case{true, true, 0}, Case{false, false, 0}}) {
        host.screensOpened = 0;
        host.leaderboardOpen = c.leaderboardOpen;
        host.reachable = c.reachable;
        int called = 0;
        challenge.OnTip([&] { ++called; });
        EXPECT_EQ(host.screensOpened, c.opened);
        // The callback runs once in each case, whether or not a screen was opened.
        EXPECT_EQ(called, 1);
    }
}

}  // namespace
}  // namespace Game
