/*
 * Exercises the event records held in a game save, mostly through their public calls and partly
 * through the JSON text they are written to. A shared helper fills one record, and the tests then
 * save and reload it or apply a reset and compare what is left. Other tests build small objects
 * directly and trace counters, mission progress, time limits and the debug override step by step.
 * Input that is old or extreme is fed in as JSON turned into BSON, so it takes the same reading
 * path as a real save. The record, its missions and its challenge slots share state through shared
 * pointers, and the service object is installed globally for the length of each test.
 */
#include "save/game_events_data.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/runtime/exception.h"
#include "save/game_save_data.h"
#include "save/save_test_support.h"
#include "settings/game_event_settings.h"
#include "settings/game_events_settings.h"
#include "settings/game_settings.h"

namespace Game {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// One fixed UTC time is used for the stored dates, so a date that survives an operation can be
// told from a default one by plain equality.
const Runtime::DateTime kNoon{2027, 3, 2, 12, 0, 0, Runtime::DateTimeKind::Utc};

// A record with something in every member: purchases, drops, pass, missions, challenge, flags.
void Fill(GameEvent& record) {
    // Start has to come first: it drops the pass, the resource records, the premium flags and the
    // currency count, so calling it later would undo the lines below.
    record.Start();
    // The lookup adds a missing record and returns a reference to it, so the next line reaches the
    // same "egg_pack" entry.
    record.GetEventProductData("egg_pack").PurchasesCount = 2;
    record.GetEventProductData("egg_pack").IsMainPurchased = true;
    record.GetEventDynamicProductData("daily_egg").PurchasesCount = 1;
    record.GetEventBundleData("bundle").PurchasesCount = 3;
    record.GetEventDynamicBundleData("daily_bundle").PurchasesCount = 4;
    GameEventResourceData& eggs = record.GetEventResourceData(ResourceType::EasterEgg);
    eggs.CollectedResourceCountPerDay = 49;
    eggs.GetEventResourceConditionData(GameEventResourceSource::ResourceEmitter)
        .LastSpawnResourceDateTime = kNoon;
    eggs.GetEventResourceConditionData(GameEventResourceSource::Hunt)
        .UpdateContainer()
        .SetActiveElement("zone", "spawn_2");
    record.LastSpawnResourceDateTime = kNoon;
    record.RefreshDateTime = kNoon.AddHours(22);
    record.IsPremiumPurchased = true;
    record.IsSuperPremiumPurchased = true;
    // The false argument keeps PremiumUpgraded from being raised; the level is set to 2 either
    // way.
    record.SetUpgradePremiumLevel(2, false);
    // The pass is assigned by hand because a started record has none, while MissionsData and
    // LeaderboardChallengeData are used below without being created here.
    record.PassData = std::make_shared<GameEventPassData>();
    record.PassData->PassPoints = 40;
    record.PassData->UIPassPoints = 30;
    // Level 3 gets two different rewards and level 5 gets one, which makes the saved set for level
    // 3 hold two entries and leaves level 4 without any.
    record.PassData->TakeReward(3, 2);
    record.PassData->TakeReward(3, 0);
    record.PassData->TakeReward(5, 1);
    GameEventMissionsData& missions = *record.MissionsData;
    missions.SetIsMissionsUpdated(true);
    // The rows differ in length on purpose here: two cells, then three. A reader or writer that
    // assumed a rectangular grid would change the second row.
    missions.PredefinedCompletedMissions = GameEventMissionsData::Grid{{1, 0}, {0, 1, 1}};
    missions.MissionsPackIndex = 1;
    missions.CompletedMissionsNumber = 2;
    auto mission = std::make_shared<GameEventMission>();
    DailyMission definition;
    definition.SetID("collect_eggs");
    mission->Mission = std::make_shared<GameEventActiveMission>(definition, 10, false, true, false);
    mission->Mission->SelectResource(ResourceType::EasterEgg);
    // Progress 4 stays under the target of 10, so the mission is saved unfinished and the value is
    // not capped.
    mission->Mission->SetProgressChecked(4);
    mission->SequenceIndex = 1;
    mission->PackIndex = 2;
    mission->MissionIndex = 3;
    missions.ActiveMissions.push_back(mission);
    auto slot = std::make_shared<GameEventLeaderboardChallengeMissionSlotData>(0, 30);
    auto challenge = std::make_shared<GameEventActiveChallengeMission>(definition, 5, 90.0F, 0, 12,
                                                                       3, "m_lock", "");
    challenge->MarkStarted(kNoon);
    slot->ProgressiveMissionsPool().push_back(challenge);
    slot->LoopMissionsPool().push_back(std::make_shared<GameEventActiveChallengeMission>());
    // The same pointer is already in the progressive pool, so the slot refers to this mission from
    // two places when it is saved.
    slot->SetActiveSlotMission(challenge);
    record.LeaderboardChallengeData->AddSlot(slot);
    record.LeaderboardChallengeData->SetSavedMissionVersion(7);
    record.LeaderboardChallengeData->MutableLeaderboardHistory().emplace_back(4, kNoon);
    record.LastAutoOpenEventScreen = kNoon;
    // Earned and spent amounts are counted apart: after spending 5 the earned count is still 20,
    // the number the reset table expects.
    record.OnEventCurrencyGet(20);
    record.OnEventCurrencySpend(5);
    record.TryInitMinePassInterstitialContainer(3);
    record.SetStartScreenState(true);
    record.CompleteTravelButtonTutorial();
    record.CompleteDailyMissionsButtonTutorial();
    record.RequestLotteryPremiumFreeSpinReward();
    // Both flags are turned off so that an operation that switches them back on, such as Start or
    // ResetPerDayData, can be seen to do so.
    record.IsOfferNotificationAvailable = false;
    record.IsMissionsNotificationAvailable = false;
}

// Gives each test its own service object and makes it the current one. Members are initialised
// before the constructor body runs, so _services is ready when it is installed, and the destructor
// body clears the global before the member is released.
class GameEventsDataTest : public ::testing::Test {
protected:
    GameEventsDataTest() { GameSaveServices::SetCurrent(_services); }

    ~GameEventsDataTest() override { GameSaveServices::SetCurrent(nullptr); }

    std::shared_ptr<Testing::RecordingServices> _services =
        std::make_shared<Testing::RecordingServices>();
};

TEST_F(GameEventsDataTest, TwoEventsSurviveTheSaveWithEveryKey) {
    GameSaveData save;
    // The save gets version 27 and the events get 5 below; the two must differ for the last check
    // of this test to mean anything.
    save.SetDataVersion(27);
    GameEventsData& events = save.GetGameEventsData();
    Fill(*events.AddGameEvent("spring_drops"));
    // A second, stopped event checks that the map keeps more than one record and that the inactive
    // state is read back.
    events.AddGameEvent("old_event")->Stop();
    events.SetLastEvent("spring_drops");
    events.InitialEventPickaxeReceived = true;
    events.DataVersion = 5;
    auto debug = std::make_shared<GameEventDebugData>();
    debug->IsDebugEventEnabled = true;
    debug->ModifiedEventId = "spring_drops";
    debug->StartEventOffset = 60;
    debug->EventDuration = 3600;
    debug->EventDateTime = kNoon;
    events.SetGameEventDebugData(debug);

    nlohmann::ordered_json written = Testing::DocumentOf(save);
    // The reference points into the written document, which must stay alive and unchanged while
    // record is in use.
    const nlohmann::ordered_json& record = written["_gameEventsData"]["_events"]["spring_drops"];
    // The document type keeps insertion order and ElementsAre compares in order, so a renamed,
    // missing, extra or moved key fails here. Changing a key would also stop existing saves from
    // filling that member.
    EXPECT_THAT(
        Testing::KeysOf(record),
        ElementsAre("_bundlesData", "_dynamicBundlesData", "_productsData", "_resourcesData",
                    "_dynamicProductsData", "IsActive", "LastSpawnResourceDateTime",
                    "RefreshDateTime", "IsProductNotificationAvailable",
                    "IsOfferNotificationAvailable", "IsMissionsNotificationAvailable",
                    "PremiumUpgradeLevel", "IsPremiumPurchased", "IsMegaPremiumPurchased",
                    "IsSuperPremiumPurchased", "PassData", "MissionsData",
                    "LeaderboardChallengeData", "LastAutoOpenEventScreen", "_eventCurrencyGet",
                    "_eventCurrencySpend", "_minePassLevelsToInterstitial", "_startScreenWasShown",
                    "_isTravelButtonTutorialCompleted", "_isEventDailyMissionTutorialCompleted",
                    "_isLotteryPremiumFreeSpinsPending"));
    // Maps keyed by enumerations use member names; the taken rewards are sets per level; the
    // grid is stored as rows.
    EXPECT_TRUE(record["_resourcesData"]["EasterEgg"]["_conditionsData"].contains("Hunt"));
    // JSON object keys are strings, so level 3 is found under "3"; its rewards 2 and 0 make the
    // size 2.
    EXPECT_EQ(record["PassData"]["_takenAwards"]["3"].size(), 2U);
    const nlohmann::ordered_json& missions = record["MissionsData"];
    // The flag is private behind an accessor but is saved under its public name, and the
    // underscored form must not appear beside it.
    EXPECT_EQ(missions["IsMissionsUpdated"], true);
    EXPECT_FALSE(missions.contains("_isMissionsUpdated"));
    EXPECT_EQ(missions["PredefinedCompletedMissions"][1].size(), 3U);
    EXPECT_THAT(Testing::KeysOf(missions["ActiveMissions"][0]["Mission"]),
                ElementsAre("_mission", "_target", "_seenProgress", "_progress", "_isPremium",
                            "_isMegaPremium", "_isSuperPremium", "_selectedResource",
                            "_rewardWasTaken", "_isProgressUpdateLocked"));

    // Read back, the save writes the same document.
    auto loaded = Testing::Read(Testing::BsonFrom(written.dump()));
    // Comparing the whole documents covers each written member at once; the checks after it only
    // sample the accessors on the loaded objects.
    EXPECT_EQ(Testing::DocumentOf(*loaded), written);
    GameEventsData& read = loaded->GetGameEventsData();
    auto spring = read.GetGameEvent("spring_drops");
    ASSERT_NE(spring, nullptr);
    EXPECT_TRUE(spring->PassData->IsRewardTaken(3, 2));
    EXPECT_FALSE(spring->PassData->IsRewardTaken(4, 0));
    EXPECT_EQ(spring->MissionsData->ActiveMissions[0]->Mission->Progress(), 4);
    EXPECT_EQ(spring->LeaderboardChallengeData->ActiveMissionSlot()->SlotIndex(), 0);
    EXPECT_FALSE(read.GetGameEvent("old_event")->IsActive);

    // After the load the events' version is the one the save was written with, before the
    // save's own migrations move it on.
    loaded->OnAfterLoad();
    // The events were saved with 5 and the save with 27, so 27 here shows that the save's version
    // replaced the events' own.
    EXPECT_EQ(read.DataVersion, 27);
}

// An older layout, where an event holds only "_points", must still load. The unknown member is
// ignored, the absent ones take their defaults, and the next write drops "_points" for good.
TEST_F(GameEventsDataTest, ASaveOfTheRawStageLoadsIntoRecords) {
    auto loaded = Testing::Read(Testing::BsonFrom(
        R"({"_gameEventsData": {"_events": {"e1": {"_points": 3}}, "_lastEventId": "e1"}})"));
    GameEventsData& events = loaded->GetGameEventsData();
    EXPECT_EQ(events.LastEventId(), "e1");
    auto record = events.GetGameEvent("e1");
    ASSERT_NE(record, nullptr);
    EXPECT_FALSE(record->IsActive);
    EXPECT_TRUE(record->IsProductNotificationAvailable);
    // Absent members are not treated alike: the pass stays null until someone assigns it, while
    // the missions object exists from the start.
    EXPECT_EQ(record->PassData, nullptr);
    ASSERT_NE(record->MissionsData, nullptr);

    nlohmann::ordered_json written = Testing::DocumentOf(*loaded);
    EXPECT_FALSE(written["_gameEventsData"]["_events"]["e1"].contains("_points"));
}

// What each operation leaves of a filled record.
struct Outcome {
    bool isActive;
    bool passData;
    bool notificationFlags;  // offers and missions
    bool premiumFlags;
    // Holds two facts: a negative value means the resource records were dropped, and zero or more
    // is the day's count in records that were kept. Fill sets 49, and ResetPerDayData brings it to
    // 0 without dropping the record.
    std::int32_t collectedToday;
    bool dynamicBundles;
    bool dynamicProducts;
    bool missionsUpdated;
    std::int32_t currencyGet;
    bool challengeSlots;
};

TEST_F(GameEventsDataTest, StartStopResetAndTheDailyRefreshKeepWhatTheyShould) {
    struct Case {
        const char* name;
        std::function<void(GameEvent&)> operation;
        Outcome outcome;
    };

    // Start, Stop and Reset clear the same data and differ only in two columns. Start turns on the
    // active state and the notification flags, Stop turns the active state off, and Reset leaves
    // both as Fill set them. ResetPerDayData is the mild one: the pass, premium, currency,
    // challenge slots and dynamic products stay, while the dynamic bundles go.
    const std::vector<Case> cases = {
        {"Start",
         [](GameEvent& e) { e.Start(); },
         {true, false, true, false, -1, false, false, false, 0, false}},
        {"Stop",
         [](GameEvent& e) { e.Stop(); },
         {false, false, false, false, -1, false, false, false, 0, false}},
        {"Reset",
         [](GameEvent& e) { e.Reset(); },
         {true, false, false, false, -1, false, false, false, 0, false}},
        {"ResetPerDayData",
         [](GameEvent& e) { e.ResetPerDayData(); },
         {true, true, true, true, 0, false, true, false, 20, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh record for each case keeps one operation's effects out of the next.
        GameEvent record;
        Fill(record);
        c.operation(record);
        const Outcome& want = c.outcome;
        EXPECT_EQ(record.IsActive, want.isActive);
        EXPECT_EQ(record.PassData != nullptr, want.passData);
        EXPECT_EQ(record.IsOfferNotificationAvailable, want.notificationFlags);
        EXPECT_EQ(record.IsMissionsNotificationAvailable, want.notificationFlags);
        EXPECT_EQ(record.IsPremiumPurchased, want.premiumFlags);
        // Fill also bought the super premium, so a false result proves that this flag was cleared
        // along with the plain one.
        EXPECT_EQ(record.IsAnyPremiumPurchased(), want.premiumFlags);
        // -1: the resource records are gone (read again, a new one counts 0).
        if (want.collectedToday < 0) {
            EXPECT_EQ(record.RefreshDateTime, Runtime::DateTime::MinValue());
        }
        // The lookup creates a record when there is none, so a null check would prove nothing. The
        // spawn time tells the two apart: noon means the old record is still there, anything else
        // means a new one.
        EXPECT_EQ(record.GetEventResourceData(ResourceType::EasterEgg)
                          .GetEventResourceConditionData(GameEventResourceSource::ResourceEmitter)
                          .LastSpawnResourceDateTime
                      == kNoon,
                  want.collectedToday >= 0);
        EXPECT_EQ(record.GetEventResourceData(ResourceType::EasterEgg).CollectedResourceCountPerDay,
                  want.collectedToday < 0 ? 0 : want.collectedToday);
        // Reading a missing bundle gives a new one with 0 purchases, so a count other than 0 means
        // that the 4 from Fill survived.
        EXPECT_EQ(record.GetEventDynamicBundleData("daily_bundle").PurchasesCount != 0,
                  want.dynamicBundles);
        EXPECT_EQ(record.GetEventDynamicProductData("daily_egg").PurchasesCount != 0,
                  want.dynamicProducts);
        EXPECT_EQ(record.MissionsData->IsMissionsUpdated(), want.missionsUpdated);
        // Each of the four operations resets this from 2 to 0, which is why it has no column in
        // the table.
        EXPECT_EQ(record.MissionsData->CompletedMissionsNumber, 0);
        EXPECT_EQ(record.EventCurrencyGet(), want.currencyGet);
        EXPECT_EQ(record.LeaderboardChallengeData->CurrentActiveMissions().empty(),
                  !want.challengeSlots);
        // Always kept: the store purchases, the upgrade level, the screen, tutorial and lottery
        // flags, the interstitial count, the product badge, the challenge's mission version.
        EXPECT_EQ(record.GetEventProductData("egg_pack").PurchasesCount, 2);
        EXPECT_EQ(record.GetEventBundleData("bundle").PurchasesCount, 3);
        EXPECT_EQ(record.PremiumUpgradeLevel(), 2);
        EXPECT_TRUE(record.StartScreenWasShown());
        EXPECT_TRUE(record.IsTravelButtonTutorialCompleted());
        EXPECT_TRUE(record.IsEventDailyMissionTutorialCompleted());
        EXPECT_TRUE(record.IsLotterPremiumFreeSpinRewardPending());
        EXPECT_EQ(record.MinePassLevelsToInterstitial(), 3);
        EXPECT_TRUE(record.IsProductNotificationAvailable);
        EXPECT_EQ(record.LastAutoOpenEventScreen, kNoon);
        EXPECT_EQ(record.LeaderboardChallengeData->SavedMissionVersion(), 7);
    }

    // Missions and challenge may both be null, and the two resets must run through without them.
    // The last check also shows that Reset does not turn the missions flag off.
    GameEvent bare;
    bare.MissionsData = nullptr;
    bare.LeaderboardChallengeData = nullptr;
    bare.ResetPerDayData();
    bare.Reset();
    EXPECT_TRUE(bare.IsMissionsNotificationAvailable);
}

TEST_F(GameEventsDataTest, CountersLookupsAndPremiumUpgrades) {
    GameEvent record;
    record.TryInitMinePassInterstitialContainer(0);
    EXPECT_EQ(record.MinePassLevelsToInterstitial(), 0);
    // The earlier call with 0 does not block this one: the count of 3 still takes effect.
    record.TryInitMinePassInterstitialContainer(3);
    std::vector<bool> due;
    // With a count of 3 the first two calls return false, the third returns true, and the two
    // after it return false again.
    for (int i = 0; i < 5; ++i) {
        due.push_back(record.UpdateMinePassInterstitialCounter());
    }
    EXPECT_THAT(due, ElementsAre(false, false, true, false, false));

    // Hostile amounts saturate instead of wrapping.
    record.OnEventCurrencyGet(INT32_MAX);
    record.OnEventCurrencyGet(5);
    EXPECT_EQ(record.EventCurrencyGet(), INT32_MAX);

    std::vector<std::int32_t> levels;
    record.PremiumUpgraded.Add([&](std::int32_t level) { levels.push_back(level); });
    // Set silently to 4, the level raises no event. UpgradePremium moves it to 5 and reports 5,
    // ReapplyUpgradePremiumLevel reports 5 again without raising it, and the last call reports 1,
    // since a level may also go down.
    record.SetUpgradePremiumLevel(4, false);
    record.UpgradePremium();
    record.ReapplyUpgradePremiumLevel();
    record.SetUpgradePremiumLevel(1, true);
    EXPECT_THAT(levels, ElementsAre(5, 5, 1));

    GameEventsData events;
    // An empty or unknown id gives null rather than a new record, unlike the product and resource
    // lookups inside a record.
    EXPECT_EQ(events.GetGameEvent(""), nullptr);
    EXPECT_EQ(events.GetGameEvent("e1"), nullptr);
    EXPECT_FALSE(events.RemoveGameEvent(""));
    auto added = events.AddGameEvent("e1");
    EXPECT_EQ(events.GetGameEvent("e1"), added);
    // A duplicate id throws instead of replacing the record, so callers must look it up first if
    // it may exist.
    EXPECT_THROW(static_cast<void>(events.AddGameEvent("e1")), Runtime::ArgumentException);
    // An empty id removes nothing: "e1" is still there for the next line to remove.
    events.RemoveEventDataRecord("");
    EXPECT_TRUE(events.RemoveGameEvent("e1"));
    EXPECT_FALSE(events.RemoveGameEvent("e1"));
    EXPECT_THAT(events.GetEvents(), IsEmpty());
}

TEST_F(GameEventsDataTest, TheDeveloperOverrideClonesTheEventFromNowForItsDuration) {
    Testing::InstallSettings(R"({"_gameEventsSettings": {"_events": [
        {"_id": "other"},
        {"_id": "spring_drops",
         "_eventDateTime": {"_hour": 0, "_minute": 0, "_second": 0, "_day": 1, "_month": 3},
         "_startEventOffsetDateTime": {"_hour": 2, "_minute": 0, "_second": 0, "_day": 0,
                                       "_month": 0},
         "_endEventOffsetDateTime": {"_hour": 0, "_minute": 0, "_second": 0, "_day": 14,
                                     "_month": 0}}]}})");
    // The override counts from this device time, so the test fixes it to get exact dates.
    _services->deviceNow = Runtime::DateTime{2027, 6, 10, 8, 0, 0, Runtime::DateTimeKind::Utc};
    GameEventDebugData debug;
    debug.ModifiedEventId = "spring_drops";
    debug.StartEventOffset = 600;
    debug.EventDuration = 7200;
    // Called while the override is still off; the list stays null until the flag is set.
    debug.ModifyEvent();
    EXPECT_EQ(debug.GetModifiedEvents(), nullptr);  // off

    // Setting the flag is enough to make the list available, with no second ModifyEvent call.
    debug.IsDebugEventEnabled = true;
    const GameEventDebugData::ModifiedEvents* modified = debug.GetModifiedEvents();
    ASSERT_NE(modified, nullptr);
    // Two events are configured, but only the one whose id matches is cloned.
    ASSERT_EQ(modified->size(), 1U);
    const GameEventSettings& clone = *modified->front();
    EXPECT_EQ(clone.Id(), "spring_drops");
    // Offset and duration are in seconds: 08:00 plus 600 gives a start of 08:10, and 7200 more
    // gives an end of 10:10. The configured month, day and offsets play no part.
    EXPECT_EQ(clone.GetStartEventDateTime(2027),
              (Runtime::DateTime{2027, 6, 10, 8, 10, 0, Runtime::DateTimeKind::Utc}));
    EXPECT_EQ(clone.GetEndEventDateTime(2027),
              (Runtime::DateTime{2027, 6, 10, 10, 10, 0, Runtime::DateTimeKind::Utc}));
    // The configured event keeps its own dates.
    EXPECT_EQ(GameSettings::Get().GameEventsSettings().Events()[1].GetStartEventDateTime(2027),
              (Runtime::DateTime{2027, 3, 1, 2, 0, 0, Runtime::DateTimeKind::Utc}));

    debug.ModifiedEventId = "missing";
    debug.ModifyEvent();
    // An unknown id gives an empty list, not null: null means that the override is off, empty
    // means that it is on but matched nothing.
    EXPECT_THAT(*debug.GetModifiedEvents(), IsEmpty());
}

TEST_F(GameEventsDataTest, EventMissionsCompleteAtTheirTargetAndGiveTheirRewardOnce) {
    DailyMission definition;
    // A target of 0 is raised to 1 and the progress starts at 1, so such a mission is complete at
    // once.
    GameEventActiveMission bornComplete(definition, 0, false, false, false);
    EXPECT_EQ(bornComplete.Target(), 1);
    EXPECT_EQ(bornComplete.Progress(), 1);
    EXPECT_TRUE(bornComplete.IsCompleted());

    GameEventActiveMission mission(definition, 5, true, true, false);
    EXPECT_EQ(mission.GetPremiumIndex(), 1);
    int completions = 0;
    std::vector<bool> rewards;
    mission.WasCompleted.Add([&](GameEventActiveMission&) { ++completions; });

    mission.WasRewardTaken.Add(
        [&](GameEventActiveMission&, bool manual) { rewards.push_back(manual); });
    // Taking the reward of an unfinished mission does nothing and raises no event.
    mission.TakeReward(true);
    EXPECT_THAT(rewards, IsEmpty());
    mission.SetProgressChecked(-3);
    EXPECT_EQ(mission.Progress(), -3);  // no lower bound
    // The value 9 is capped at the target of 5, which completes the mission for the first time.
    mission.SetProgressChecked(9);
    EXPECT_EQ(mission.Progress(), 5);
    mission.SetProgressLockState(true);
    // The lock keeps the progress at 5, yet the call still finds the mission complete and raises
    // WasCompleted again. Listeners must therefore accept repeated calls.
    mission.SetProgressChecked(2);
    EXPECT_EQ(mission.Progress(), 5);
    EXPECT_EQ(completions, 2);  // every set that finds it complete
    mission.TakeReward(false);
    EXPECT_THAT(rewards, ElementsAre(false));
    // Clears both the taken reward and the progress lock set above, so the mission can be played
    // again.
    mission.ResetProgressState();
    EXPECT_FALSE(mission.RewardWasTaken());
    EXPECT_FALSE(mission.IsProgressUpdateLocked());

    GameEventActiveChallengeMission timed(definition, 3, 90.0F, 1, 10, 2, "", "");
    // Before the start the full duration is returned: 90 minutes are 5400 seconds.
    EXPECT_EQ(timed.GetTimeLeft(kNoon), Runtime::TimeSpan::FromSeconds(5400));
    EXPECT_TRUE(timed.IsValidForChallenge());
    timed.MarkStarted(kNoon);
    EXPECT_TRUE(timed.IsInProgress());
    // Started at noon, the mission runs out at 13:30. Asked at 13:40 it gives minus ten minutes,
    // so callers must expect negative values.
    EXPECT_EQ(timed.GetTimeLeft(kNoon.AddMinutes(100)), Runtime::TimeSpan::FromMinutes(-10));
    // Expiry is set by this call; it marks the mission failed and locks its progress, and only
    // then does the reset below make it usable again.
    timed.MarkExpired();
    EXPECT_TRUE(timed.IsFailed());
    EXPECT_TRUE(timed.IsProgressUpdateLocked());
    timed.ResetToInitialState();
    EXPECT_TRUE(timed.IsValidForChallenge());

    // A hostile saved duration neither throws nor overflows.
    auto hostile = Testing::Read(Testing::BsonFrom(R"({"_gameEventsData": {"_events": {"e1":
        {"LeaderboardChallengeData": {"_currentActiveMissions": [{"_activeSlotMission":
            {"_durationMinutes": 1e300, "_target": 0}}]}}}}})"));
    auto slot = hostile->GetGameEventsData()
                    .GetGameEvent("e1")
                    ->LeaderboardChallengeData->CurrentActiveMissions()
                    .at(0);
    GameEventActiveChallengeMission& huge = *slot->ActiveSlotMission();
    // The duration of 1e300 minutes cannot fit a time span, so a very long but valid one is
    // expected instead.
    EXPECT_GT(huge.GetTimeLeft(kNoon), Runtime::TimeSpan::FromDays(3650));
    huge.MarkStarted(kNoon);
    // Adding that span to noon would pass the last date there is, so the expiry stops at the
    // maximum.
    EXPECT_EQ(huge.ExpirationTime(), Runtime::DateTime::MaxValue());
    // The saved target is 0, and the normalized progress must come out as 1 rather than as a
    // division by zero.
    EXPECT_FLOAT_EQ(huge.ProgressNormalized(), 1.0F);
}

TEST_F(GameEventsDataTest, ActiveResourcesFollowTheDefinition) {
    struct Case {
        std::vector<ResourceType> listed;
        bool allAtOnce;
        std::vector<ResourceType> active;
    };

    // An empty list gives nothing even though Stone is selected. With one resource at a time only
    // the selected Stone is active, although Wood is listed first. With _allAtOnce the selection
    // is ignored and the listed order is kept.
    const std::vector<Case> cases = {
        {{}, false, {}},
        {{ResourceType::Wood, ResourceType::Stone, ResourceType::EasterEgg},
         false,
         {ResourceType::Stone}},
        {{ResourceType::Wood, ResourceType::Stone},
         true,
         {ResourceType::Wood, ResourceType::Stone}},
    };
    for (const Case& c : cases) {
        nlohmann::ordered_json document = {{"_resources", nlohmann::ordered_json::array()},
                                           {"_allAtOnce", c.allAtOnce}};
        for (ResourceType type : c.listed) {
            // Resources inside a list are written as numbers, unlike the map keys, which use the
            // member names.
            document["_resources"].push_back(static_cast<int>(type));
        }
        // The brace levels decide the JSON shape: a pair that starts with a string becomes a
        // member, and the extra level around "Mission" makes ActiveMissions an array with one
        // object.
        auto loaded = Testing::Read(Testing::BsonFrom(nlohmann::ordered_json{
            {"_gameEventsData",
             {{"_events",
               {{"e1",
                 {{"MissionsData",
                   {{"ActiveMissions",
                     {{{"Mission", {{"_mission", document}, {"_target", 3}}}}}}}}}}}}}}}
                                                          .dump()));
        // The reference points into the loaded save, so loaded has to outlive it within this pass
        // of the loop.
        GameEventActiveMission& mission = *loaded->GetGameEventsData()
                                               .GetGameEvent("e1")
                                               ->MissionsData->ActiveMissions.at(0)
                                               ->Mission;
        mission.SelectResource(ResourceType::Stone);
        EXPECT_EQ(mission.GetActiveResources(), c.active);
    }
}

}  // namespace
}  // namespace Game
