/*
 * Checks the mission part of the save through a full GameSaveData whose services and data provider
 * are recording doubles. The fixture installs the doubles process-wide, so service calls and saves
 * end up in one ordered list of strings, and a test proves the order of effects by comparing that
 * list. The area's own events join the list only in tests that call ListenToEvents. Clearing the
 * list between steps separates what each step caused.
 */
#include "save/missions_area.h"

#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/runtime/clock.h"
#include "platform/runtime/process_resets.h"
#include "save/game_save_data.h"
#include "save/save_test_support.h"

namespace Game {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The reset base is constructed before the members and the constructor body, and destroyed after
// them, so it brackets everything the fixture installs.
class MissionsAreaTest : public ::testing::Test, private Runtime::ScopedProcessReset {
protected:
    MissionsAreaTest() {
        // With manual time the clock stands still until a test advances it, which the save
        // throttle test relies on.
        Runtime::Clock::UseManualTime();
        // The tests depend on these ids: only Vip_1 is listed for the VIP offer, and Collect_Wood
        // is the mission the patrol requires.
        Testing::InstallSettings(R"({"_vipSettings": {"_missionsForShowVipOffer": ["Vip_1"]},
            "_afkPatrolSettings": {"_patrolMissionRequired": "Collect_Wood"}})");
        GameSaveServices::SetCurrent(_services);
        _provider->SetData(_save);
        // Saves go into the same list as the service calls, so a test can tell which call came
        // right before or after a save.
        _provider->onSave = [this] {
            _services->Record("Save");
        };
        Loomwork::LoomGameSaveData::SetDataProvider<GameSaveData>(_provider);
    }

    ~MissionsAreaTest() override {
        // Undoes the constructor's process-wide changes while the members are still alive; the
        // body of a destructor runs before its members are released.
        GameSaveServices::SetCurrent(nullptr);
        Runtime::Clock::UseSystemTime();
    }

    // Every event of the area, written into the services' calls as it is raised.
    void ListenToEvents() {
        // The listeners hang on _save alone, so a GameSaveData that a test builds for itself
        // records no events.
        _save->MissionCompleted.Add(
            [this](const std::string& id) { _services->Record("MissionCompleted " + id); });
        _save->PrepareTutorialComplete.Add(
            [this] { _services->Record("PrepareTutorialComplete"); });
        _save->TutorialCompleted.Add(
            [this](const std::string& id) { _services->Record("TutorialCompleted " + id); });
        _save->CurrentMissionChanged.Add(
            [this](const std::string& id) { _services->Record("CurrentMissionChanged " + id); });
        _save->MissionActionCompleted.Add(
            [this](const std::string& id) { _services->Record("MissionActionCompleted " + id); });
        _save->HoleCollected.Add([this] { _services->Record("HoleCollected"); });
        _save->BossKilled.Add([this] { _services->Record("BossKilled"); });
        _save->EnemyKilled.Add([this](AIEnemyType type, AIEnemyClass enemyClass) {
            _services->Record("EnemyKilled " + Runtime::EnumName(type) + " "
                              + Runtime::EnumName(enemyClass));
        });
    }

    std::shared_ptr<Testing::RecordingServices> _services =
        std::make_shared<Testing::RecordingServices>();
    std::shared_ptr<Testing::RecordingProvider> _provider =
        std::make_shared<Testing::RecordingProvider>();
    // The members are initialised before the constructor body runs, so the save exists when it is
    // handed to the provider.
    std::shared_ptr<GameSaveData> _save = std::make_shared<GameSaveData>();
};

TEST_F(MissionsAreaTest, CompletingAMissionRunsItsEffectsInOrder) {
    ListenToEvents();
    _save->SetMissionCompleted("Collect_Wood");
    // MissionCompleted comes from the marking and so precedes the analytics, while the two
    // tutorial events close the list. There is no "Save" entry, because one completion is far from
    // the fifteenth.
    EXPECT_THAT(_services->calls,
                ElementsAre("LogGameEvent 1 Collect_Wood ", "MissionCompleted Collect_Wood",
                            "TrackIslandEvent mission_complete", "TrackTutorialQuest Collect_Wood",
                            "PrepareTutorialComplete", "TutorialCompleted Collect_Wood"));
    EXPECT_TRUE(_save->IsMissionCompleted("Collect_Wood"));
    EXPECT_TRUE(_save->AfkPatrol().IsAfkPatrolStarted());  // the patrol's mission

    // A blank id and a mission already completed do nothing.
    _services->calls.clear();
    // The listeners are still attached, so the empty list rules out repeated events as well as
    // repeated reports.
    for (const char* id : {"", "  ", "Collect_Wood"}) {
        _save->SetMissionCompleted(id);
    }
    EXPECT_THAT(_services->calls, IsEmpty());
}

TEST_F(MissionsAreaTest, AMissionMarkedForTheVipOfferArmsTheVipScreenWithoutVip) {
    struct Case {
        const char* mission;
        bool vipActive;
        bool armed;
    };

    for (const Case& c :
         {Case{"Vip_1", false, true}, Case{"Vip_1", true, false}, Case{"Other", false, false}}) {
        // Each case needs its own save. On a shared one the second Vip_1 would be ignored as
        // already completed, and the flag armed by the first case would still be set.
        GameSaveData save;
        _services->vipActive = c.vipActive;
        save.SetMissionCompleted(c.mission);
        EXPECT_EQ(save.NeedToShowVipScreen(), c.armed) << c.mission << " " << c.vipActive;
    }
}

TEST_F(MissionsAreaTest, EveryFifteenthCompletedMissionIsSaved) {
    std::vector<int> savedAfter;
    // Running to 31 covers two multiples of fifteen and shows that the completion after the second
    // one does not save.
    for (int count = 1; count <= 31; ++count) {
        Runtime::Clock::Advance(2'000'000'000);  // past the save throttle
        // Comparing the provider's counter around a single completion ties a save to the mission
        // that caused it.
        int before = _provider->saves;
        _save->SetMissionCompleted("M" + std::to_string(count));
        if (_provider->saves > before) {
            savedAfter.push_back(count);
        }
    }
    EXPECT_THAT(savedAfter, ElementsAre(15, 30));
    // The save comes after the marking and before the reports.
    auto save = std::find(_services->calls.begin(), _services->calls.end(), "Save");
    // Stops the test here if nothing was saved, since the next lines read the neighbours of the
    // found entry.
    ASSERT_NE(save, _services->calls.end());
    // The first save belongs to M15. Its predecessor is the marking's log entry and not
    // "MissionCompleted M15", because this test does not listen to events.
    EXPECT_EQ(*(save - 1), "LogGameEvent 1 M15 ");
    EXPECT_EQ(*(save + 1), "TrackIslandEvent mission_complete");
    EXPECT_EQ(_save->CompletedMissionsCount(), 31);
}

TEST_F(MissionsAreaTest, RecordsTellWhetherAMissionIsStartedTrackedAndHowFarItGot) {
    _save->SetCurrentMission("Current");
    // Being the current mission is not enough: SetCurrentMission creates no record. Tracking the
    // mission creates one, and then the same question is answered with true.
    EXPECT_FALSE(_save->IsMissionStarted("Current"));  // no record yet
    _save->SetMissionTracked("Current");
    EXPECT_TRUE(_save->IsMissionStarted("Current"));

    _save->SetMissionAdditionalStateValue("Other", 7);
    EXPECT_FALSE(_save->IsMissionStarted("Other"));  // only the first state counts
    EXPECT_EQ(_save->GetMissionStateValue("Other"), 0);
    EXPECT_EQ(_save->GetMissionAdditionalStateValue("Other"), 7);
    // The presence of a value decides, not its size: storing 0 turns "Other" into a started
    // mission although GetMissionStateValue returned 0 before as well.
    _save->SetMissionStateValue("Other", 0);
    EXPECT_TRUE(_save->IsMissionStarted("Other"));
    EXPECT_EQ(_save->GetMissionStateValue("Missing"), 0);
    EXPECT_FALSE(_save->IsMissionStarted(""));

    _save->ResetMissionTracked("Current");
    // Must not create a record; the lookup of "Unknown" below would find it.
    _save->ResetMissionTracked("Unknown");
    _save->SetMissionTracked(" ");
    EXPECT_FALSE(_save->IsMissionTracked("Current"));
    EXPECT_EQ(_save->GetMissionData("Unknown", false), nullptr);
    EXPECT_EQ(_save->GetMissionData(" ", false), nullptr);

    // Resetting a completion keeps the record and leaves the completed set.
    _save->SetMissionCompleted("Done");
    _save->ResetMissionCompletionState("Done");
    EXPECT_FALSE(_save->IsMissionCompleted("Done"));
    EXPECT_THAT(_save->GetCompletedMissions(), IsEmpty());
    EXPECT_NE(_save->GetMissionData("Done", false), nullptr);
}

TEST_F(MissionsAreaTest, TheSocialWidgetWaitsForItsMissionAndAnUntakenReward) {
    // The mission is not completed yet, so the widget is refused although the first argument is
    // true.
    EXPECT_FALSE(_save->IsSocialWidgetAvailable(true, "Social"));
    _save->SetMissionCompleted("Social");
    EXPECT_TRUE(_save->IsSocialWidgetAvailable(true, "Social"));
    EXPECT_FALSE(_save->IsSocialWidgetAvailable(false, "Social"));
    EXPECT_FALSE(_save->IsSocialWidgetAvailable(true, ""));
    // Both rewards are taken before the widget is expected to go away.
    _save->SetDiscordSocialRewardReceived();
    _save->SetFacebookSocialRewardReceived();
    EXPECT_FALSE(_save->IsSocialWidgetAvailable(true, "Social"));
}

TEST_F(MissionsAreaTest, TheCurrentMissionChangesOnlyToAnotherIdThatIsNotBlank) {
    ListenToEvents();
    // Of the three calls only the first changes the mission and raises the event. All three log,
    // the blank one with an empty id, so the logging comes before the check for a blank or equal
    // value. "A" keeps counting as not started because it has no record.
    _save->SetCurrentMission("A");
    _save->SetCurrentMission("A");
    _save->SetCurrentMission("");
    _save->SetCurrentMissionTrackId("track_a");
    _save->SetCurrentMissionTrackId(" ");
    EXPECT_EQ(_save->CurrentMission(), "A");
    EXPECT_EQ(_save->CurrentMissionTrackId(), "track_a");
    // A mission that is not started logs its start each time it is set.
    EXPECT_THAT(_services->calls, ElementsAre("LogGameEvent 0 A ", "CurrentMissionChanged A",
                                              "LogGameEvent 0 A ", "LogGameEvent 0  "));
}

TEST_F(MissionsAreaTest, CountersRaiseTheirEventsOnlyWhenTheyChange) {
    ListenToEvents();
    _save->SetCollectedHoleCount(1);
    _save->SetCollectedHoleCount(1);
    // Going from 0 to 2 raises one event: BossKilled reports a change of the count, not each boss.
    _save->SetKilledBossCount(2);
    _save->SetKilledBossCount(2);
    // Kills are added rather than set, so two equal calls both report and both raise the event,
    // the report first.
    _save->AddEnemyKilled(AIEnemyType::Orc, AIEnemyClass::Soldier);
    _save->AddEnemyKilled(AIEnemyType::Orc, AIEnemyClass::Soldier);
    _save->CompleteMissionAction("talk_princess");
    _save->CompleteMissionAction("talk_princess");
    EXPECT_THAT(_services->calls,
                ElementsAre("HoleCollected", "BossKilled", "TrackEnemyKill Orc",
                            "EnemyKilled Orc Soldier", "TrackEnemyKill Orc",
                            "EnemyKilled Orc Soldier", "MissionActionCompleted talk_princess"));

    const AIEnemyType listed[] = {AIEnemyType::Orc, AIEnemyType::Bat, AIEnemyType::Orc};
    // Orc was killed twice and is listed twice, Bat has no entry: 2 + 0 + 2 = 4.
    EXPECT_EQ(_save->GetEnemyKilledCount(listed), 4);
    // Two kills of one type give 1, and asking for Bat above added no entry.
    EXPECT_EQ(_save->KilledEnemyCount(), 1);
    EXPECT_TRUE(_save->IsMissionActionCompleted("talk_princess"));
}

TEST_F(MissionsAreaTest, APurchaseMissionRemembersThatItsPriceWasOnceVisible) {
    // The receiver takes its storage id before its product, the reverse of the field order in
    // MissionPurchaseInfo.
    Testing::FakeReceiver receiver(*_services, "Level_receiver_3", "Sawmill");
    receiver.priceVisible = true;
    _save->UpdateMissionPurchaseInfo("Build_Sawmill", receiver);
    receiver.priceVisible = false;
    MissionsArea::MissionPurchaseInfo info =
        _save->UpdateMissionPurchaseInfo("Build_Sawmill", receiver);
    // The price is hidden at the second update, yet the stored true wins.
    EXPECT_EQ(info, (MissionsArea::MissionPurchaseInfo{"Sawmill", "Level_receiver_3", true}));

    _save->RemoveMissionPurchaseInfo("Build_Sawmill");
    EXPECT_FALSE(_save->TryGetMissionPurchaseInfo("Build_Sawmill", info));
    // A failed lookup overwrites the caller's info with an empty one, so values of an earlier
    // lookup do not linger.
    EXPECT_EQ(info, MissionsArea::MissionPurchaseInfo{});
}

TEST_F(MissionsAreaTest, TheAreaRoundTripsAndTheCompletedCountIsWrittenButNeverRead) {
    // The count has to agree with the records, as it is computed on writing: only A has "c" true,
    // hence 1.
    Testing::ExpectRoundTrip(R"({
        "_missions": {"A": {"c": true, "tr": true, "s1": 3, "s2": -1}, "B": {"c": false,
                      "tr": false}},
        "CompletedMissionsCount": 1,
        "_missionPurchaseInfoMap": {"A": {"ProductId": "Sawmill", "ReceiverId": "r",
                                          "PriceVisible": true}},
        "_usedFossils": [53, 52], "_collectedHoleCount": 4, "_killedEnemies": {"Orc": 2, "Bat": 1},
        "_killedBossCount": 1, "_previousUpgradeHomeTutorial": "home_1",
        "_upgradeHomeTutorialCount": 2, "_currentTutorial": "B",
        "_currentTutorialTrackId": "Level_002_B", "_missionActions": ["talk", "gate"],
        "_needToShowVipScreen": true
    })");

    // The document claims 40 completed missions but holds no records, so the count is 0.
    auto save = Testing::Read(Testing::BsonFrom(R"({"CompletedMissionsCount": 40})"));
    EXPECT_EQ(save->CompletedMissionsCount(), 0);
    // A new save writes its empty maps, blank strings and false flags instead of leaving them out.
    nlohmann::ordered_json written = Testing::DocumentOf(GameSaveData());
    Testing::ExpectEntries(written, nlohmann::ordered_json::parse(R"({
        "_missions": {}, "CompletedMissionsCount": {"$numberInt": "0"},
        "_currentTutorial": "", "_currentTutorialTrackId": "", "_needToShowVipScreen": false
    })"));
}

}  // namespace
}  // namespace Game
