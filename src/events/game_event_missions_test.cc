/*
 * Runs GameEventMissions against a hand-fed host, a small mission library and a fixed random seed,
 * and checks the chosen sets, counters, grid and analytics events. A test calls Configure to build
 * the settings from JSON, then Sync to connect the record and choose a set; NextDay clears the
 * per-day data and syncs again for the following set. Progress goes in through the saved mission
 * objects themselves, so a completion reaches the counters only over the binding that Sync made.
 * Tests swap host.record to start from an empty event.
 */
#include "events/game_event_missions.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/runtime/json_codec.h"
#include "publisher/quill_kit_test_support.h"
#include "save/game_event_active_mission.h"
#include "save/game_events_data.h"
#include "save/save_test_support.h"
#include "settings/game_event_settings.h"
#include "settings/seeded_random.h"

namespace Game {
namespace {

using QuillKitInternal::Testing::NativeEvent;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// Six missions in three groups, each available without a level.
constexpr const char* kLibrary = R"({"_dailyMissionsLibrary": {"_missionGroups": [
    {"_group": "Misc", "_missions": [
        {"_id": "holes", "_type": "DigHole"}, {"_id": "quests", "_type": "CompleteQuests"}]},
    {"_group": "Challenges", "_missions": [
        {"_id": "boss", "_type": "KillBosses"}, {"_id": "travel", "_type": "UseFastTravel"}]},
    {"_group": "Currencies", "_missions": [
        {"_id": "mount", "_type": "UseMountAnimal"}, {"_id": "ride", "_type": "UseMountAnimal"}]}
]}})";

// A target entry of the library's mission `id`.
std::string Target(const std::string& id, int target = 3, int quality = 15) {
    // The quotes around the id belong to the raw literals, and the id is pasted in unescaped.
    // Target("boss", 2) gives {"_id": "boss", "_target": 2, "_quality": 15}.
    return R"({"_id": ")" + id + R"(", "_target": )" + std::to_string(target) + R"(, "_quality": )"
           + std::to_string(quality) + "}";
}

// Builds one pack, whose slots follow the order of `ids`. `tiers` is raw JSON pasted after the
// mission array, so it has to begin with a comma.
std::string Pack(const std::vector<std::string>& ids, const std::string& tiers = "") {
    std::string missions;
    for (const std::string& id : ids) {
        // An entry starting with a brace is a ready Target and goes in as it is; a bare id gets
        // the default target and quality. front() needs a non-empty entry.
        missions += (missions.empty() ? "" : ", ") + (id.front() == '{' ? id : Target(id));
    }
    return R"({"_missions": [)" + missions + "]" + tiers + "}";
}

// The running event as the controller would tell it.
class ScriptedHost final : public GameEventMissions::Host {
public:
    // The id stays the same for every record, so when a test swaps the record without a Reset,
    // only the record itself tells Sync to connect again.
    std::string MissionsEventId() const override { return "fair"; }

    const GameEventMissionsSettings* MissionsSettings() const override {
        // Null until Configure fills the settings, which Sync takes as a reason to drop every
        // binding.
        return settings ? &*settings : nullptr;
    }

    std::shared_ptr<GameEvent> MissionsRecord() const override { return record; }

    bool IsTriplePass() const override { return triplePass; }

    void MissionsNotificationsChanged() override { ++notifications; }

    std::optional<GameEventMissionsSettings> settings;
    std::shared_ptr<GameEvent> record = std::make_shared<GameEvent>();
    bool triplePass = false;
    int notifications = 0;
};

class GameEventMissionsTest : public ::testing::Test {
protected:
    GameEventMissionsTest() {
        QuillKitInternal::Testing::StartQuillKit();
        Testing::InstallSettings(kLibrary);
        Testing::InstallSaveProvider(std::make_shared<Testing::RecordingProvider>());
        // The kit's event list is not emptied between tests, so the count at the end of the setup
        // marks where this test's own events begin.
        _firstEvent = QuillKitInternal::Testing::TrackedEvents().size();
    }

    // The analytics events of `name` this test sent.
    std::vector<NativeEvent> TrackedEvents(const std::string& name) const {
        std::vector<NativeEvent> events;
        const auto all = QuillKitInternal::Testing::TrackedEvents();
        for (std::size_t i = _firstEvent; i < all.size(); ++i) {
            if (all[i].name == name) {
                events.push_back(all[i]);
            }
        }
        return events;
    }

    // One sequence of the predefined and looped packs; `more` adds members to the settings.
    void Configure(const std::string& predefined, const std::string& looped,
                   const std::string& more = "") {
        // Starts from fresh settings so that nothing of an earlier Configure in the same test
        // stays. A failed parse ends only this helper, not the calling test.
        host.settings.emplace();
        ASSERT_TRUE(Runtime::PopulateFromJsonText(
            R"({"_missionsSequences": [{"_predefinedMissionsPacks": [)" + predefined
                + R"(], "_loopedMissionsPacks": [)" + looped + "]}]" + more + "}",
            *host.settings));
    }

    // Looked up through host.record on each call; a reference kept from before a record swap would
    // belong to the old record.
    GameEventMissionsData& Data() { return *host.record->MissionsData; }

    // The next event day's set.
    void NextDay() {
        // The reset has to come before Sync, which otherwise finds the day's set already chosen
        // and keeps it.
        host.record->ResetPerDayData();
        missions.Sync();
    }

    // Reads every entry's mission, so the list must hold no null entry; the test that saves one
    // calls this only after NextDay has rebuilt the list.
    std::vector<std::string> Ids() {
        std::vector<std::string> ids;
        for (const auto& entry : missions.ActiveMissions()) {
            ids.push_back(entry->Mission->Id());
        }
        return ids;
    }

    // `index` is a position in the current list, not a slot: missions kept from the day before
    // come first and shift the new ones. Progress jumps straight to the target, and the reward
    // stays untaken.
    void Complete(int index) {
        GameEventActiveMission& mission = *missions.ActiveMissions().at(index)->Mission;
        mission.SetProgressChecked(mission.Target());
    }

    ScriptedHost host;
    SeededRandom random{7};
    // Declared after the host and the generator because it holds on to both; it is built after
    // them and destroyed before them.
    GameEventMissions missions{host, &random};

private:
    std::size_t _firstEvent = 0;
};

TEST_F(GameEventMissionsTest, LoopedPacksTakeTurnsDayByDay) {
    Configure("", Pack({"holes"}, R"(, "_premiumMissions": 0)") + ", "
                      + Pack({"boss"}, R"(, "_premiumMissions": 0)") + ", "
                      + Pack({"mount"}, R"(, "_premiumMissions": 0)"));
    std::vector<std::string> days;
    missions.Sync();
    for (int day = 0; day < 5; ++day) {
        days.push_back(Ids().at(0));
        NextDay();
    }
    // With three packs, the fourth day is back at the first one (3 % 3 = 0).
    EXPECT_THAT(days, ElementsAre("holes", "boss", "mount", "holes", "boss"));
    // The index counts chosen sets and does not wrap at the pack count: the first Sync and five
    // NextDay calls make 6, though only five days were recorded.
    EXPECT_EQ(Data().MissionsPackIndex, 6);
}

TEST_F(GameEventMissionsTest, TheLastSlotsBelongToThePremiumTiers) {
    struct Case {
        bool triplePass;
        std::vector<int> tiers;  // the premium index of each slot
    };

    // Tiers are cut from the end of six slots. With the triple pass, slot 5 is super and slots 3
    // and 4 are mega, while the single tier's count is ignored; without it, only that count
    // matters and takes slots 4 and 5.
    const Case cases[] = {{true, {0, 0, 0, 2, 2, 3}}, {false, {0, 0, 0, 0, 1, 1}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.triplePass);
        // A new record per case, since the set chosen for the first case would otherwise still
        // stand for the day.
        host.record = std::make_shared<GameEvent>();
        host.triplePass = c.triplePass;
        Configure("", Pack({Target("holes", 1, 0), Target("quests", 1, 0), Target("boss", 1, 0),
                            Target("travel", 1, 0), Target("mount", 1, 0), Target("ride", 1, 0)},
                           R"(, "_premiumMissions": 2, "_megaPremiumMissions": 2,
                              "_superPremiumMissions": 1)"));
        missions.Sync();
        std::vector<int> tiers;
        for (const auto& entry : missions.ActiveMissions()) {
            tiers.push_back(entry->Mission->GetPremiumIndex());
        }
        EXPECT_THAT(tiers, ElementsAreArray(c.tiers));
    }
}

TEST_F(GameEventMissionsTest, PredefinedPacksGoFirstSlotBySlotUntilDone) {
    Configure(Pack({"holes", "quests"}) + ", " + Pack({"boss", "travel"}),
              Pack({"mount", "ride"}, R"(, "_premiumMissions": 0)"));
    missions.Sync();
    EXPECT_THAT(Ids(), ElementsAre("holes", "quests"));

    // Slot 0 done and rewarded: it moves to the next predefined pack; slot 1 still runs and keeps
    // its mission without a second one.
    Complete(0);
    missions.ActiveMissions()[0]->Mission->TakeReward(true);
    NextDay();
    // The running quests is kept and so comes first; the new boss is added behind it, which is why
    // the later indexes no longer match the slots.
    EXPECT_THAT(Ids(), ElementsAre("quests", "boss"));
    // Rows are predefined packs and columns are slots, so finishing holes set row 0, column 0.
    EXPECT_THAT(*Data().PredefinedCompletedMissions,
                ElementsAre(ElementsAre(1, 0), ElementsAre(0, 0)));

    // Both done, one left unclaimed: it waits beside the new set.
    Complete(0);
    Complete(1);
    missions.ActiveMissions()[1]->Mission->TakeReward(true);
    NextDay();
    // In slot 0 holes and boss are both done, so the looped pack gives mount. In slot 1 only
    // quests is done, so the second predefined pack gives travel.
    EXPECT_THAT(Ids(), ElementsAre("quests", "mount", "travel"));
    // The grid is now {1, 1}, {1, 0}: row 0 is full and row 1 is the first with a 0.
    EXPECT_EQ(
        GameEventMissions::GetAvailablePredefineSequenceIndex(*Data().PredefinedCompletedMissions),
        1);
}

TEST_F(GameEventMissionsTest, CompletionsAreCountedReportedAndRewarded) {
    Configure("", Pack({Target("holes", 0), Target("boss", 2)}, R"(, "_premiumMissions": 1)"),
              R"(, "_missionDefaultReward": {"_baseReward": {"_rewardType": "Resource",
                   "_resourceType": "Money", "_amount": 5}})");
    missions.Sync();
    // A target of 0 is complete at once and counted.
    EXPECT_TRUE(missions.ActiveMissions()[0]->Mission->IsCompleted());
    EXPECT_EQ(Data().CompletedMissionsNumber, 1);
    EXPECT_TRUE(missions.HaveInterestingMissions());

    Complete(1);
    Complete(1);  // announced again, counted once
    EXPECT_EQ(Data().CompletedMissionsNumber, 2);
    // The premium slot's reward waits for the tier.
    missions.ActiveMissions()[0]->Mission->TakeReward(true);
    EXPECT_FALSE(missions.HaveInterestingMissions());
    // The finished boss sits in the premium slot, so owning the tier is all that was lacking for
    // it to count as claimable.
    host.record->IsPremiumPurchased = true;
    EXPECT_TRUE(missions.HaveInterestingMissions());

    const auto available = TrackedEvents("event_pass_mission_available");
    ASSERT_EQ(available.size(), 2U);
    EXPECT_EQ(available[1].param1, 1);
    EXPECT_EQ(available[1].extra1, R"({"eventId":"fair","missionId":"boss"})");
    const auto done = TrackedEvents("event_pass_mission_done");
    ASSERT_EQ(done.size(), 2U);
    // The first parameter follows the day's completion count, 1 and then 2; the claim below
    // carries 2 because both missions were done by then.
    EXPECT_EQ(done[0].param1, 1);
    EXPECT_EQ(done[1].param1, 2);
    EXPECT_EQ(done[1].param2, 1);
    const auto claimed = TrackedEvents("event_pass_mission_claim_reward");
    ASSERT_EQ(claimed.size(), 1U);
    EXPECT_EQ(claimed[0].param1, 2);
    EXPECT_EQ(claimed[0].extra1, R"({"eventId":"fair","missionId":"holes"})");
    // Two completions and one taken reward; the repeated completion of boss must not notify again.
    EXPECT_EQ(host.notifications, 3);
}

TEST_F(GameEventMissionsTest, ADuplicateTakesAReserveMissionOfAnotherGroup) {
    Configure("", Pack({"holes", "holes", "holes"}, R"(, "_premiumMissions": 0)"),
              R"(, "_reserveMissions": [)" + Target("quests") + ", " + Target("boss") + ", "
                  + Target("mount", 3, -1) + "]");
    missions.Sync();
    // A set of its own may repeat a mission; one waiting for its reward may not be repeated.
    EXPECT_THAT(Ids(), ElementsAre("holes", "holes", "holes"));
    Complete(0);
    NextDay();
    const std::vector<std::string> ids = Ids();
    // One waiting mission and the three slots of the new day; the two unfinished looped missions
    // of the first day are gone.
    ASSERT_EQ(ids.size(), 4U);
    // Each replacement draws a group the others do not use: Misc's quests and Challenges' boss,
    // the -1 entry never; the third finds nothing left and keeps its mission.
    EXPECT_THAT(std::vector<std::string>(ids.begin() + 1, ids.begin() + 3),
                ::testing::UnorderedElementsAre("quests", "boss"));
    EXPECT_EQ(ids[3], "holes");
    // A reserve mission stands for no place in a pack, so it has no index and is not predefined,
    // and completing it has no grid cell to mark.
    EXPECT_EQ(missions.ActiveMissions()[1]->MissionIndex, -1);
    EXPECT_FALSE(missions.ActiveMissions()[1]->IsPredefined);
    EXPECT_EQ(TrackedEvents("event_pass_mission_available").size(), 5U);
}

TEST_F(GameEventMissionsTest, QualitiesAndSequences) {
    // Any is narrowed differently for each kind of pass, to 13 with the triple pass and 3 without;
    // Basic asks for no premium tier and comes back unchanged.
    EXPECT_EQ(GameEventMissions::AdjustQuality(MissionQuality::Any, true),
              static_cast<MissionQuality>(13));
    EXPECT_EQ(GameEventMissions::AdjustQuality(MissionQuality::Any, false),
              static_cast<MissionQuality>(3));
    EXPECT_EQ(GameEventMissions::AdjustQuality(MissionQuality::Basic, true), MissionQuality::Basic);

    // No lock mission is done: the last sequence is used.
    host.settings.emplace();
    ASSERT_TRUE(Runtime::PopulateFromJsonText(
        R"({"_missionsSequences": [{"_lockMissionId": "m1"}, {"_lockMissionId": "m2"}]})",
        *host.settings));
    EXPECT_EQ(GameEventMissions::GetActiveSequenceIndex(*host.settings), 1);
}

TEST_F(GameEventMissionsTest, HostileSettingsAndSavesChooseWhatTheyCan) {
    // No looped pack: nothing is chosen.
    Configure(Pack({"holes"}), "");
    missions.Sync();
    // The looped pack sets the number of slots, so a predefined pack alone yields an empty set.
    EXPECT_TRUE(missions.ActiveMissions().empty());

    // A saved mission outside the grid completes without marking it.
    host.record = std::make_shared<GameEvent>();
    Configure(Pack({"holes"}), Pack({"boss", "travel", "mount"}, R"(, "_premiumMissions": 0)"));
    auto outside = std::make_shared<GameEventMission>();
    outside->Mission =
        std::make_shared<GameEventActiveMission>(DailyMission(), 2, false, false, false);
    outside->IsPredefined = true;
    outside->PackIndex = -3;
    outside->MissionIndex = 40;
    Data().ActiveMissions = {outside, nullptr};
    // Marks the day's set as chosen, so the next Sync only connects the saved entries, the null
    // one included, instead of replacing them.
    Data().SetIsMissionsUpdated(true);
    missions.Sync();
    outside->Mission->SetProgressChecked(2);
    EXPECT_EQ(Data().CompletedMissionsNumber, 1);

    // A negative pack count and a predefined pack shorter than the looped one.
    Data().MissionsPackIndex = -7;
    NextDay();
    // The saved mission leads, completed but unrewarded. Slot 0 comes from the predefined pack;
    // slots 1 and 2 lie past its single cell and fall to the looped pack, the only one whatever
    // the count says.
    EXPECT_THAT(Ids(), ElementsAre("", "holes", "travel", "mount"));
    EXPECT_THAT(*Data().PredefinedCompletedMissions, ElementsAre(ElementsAre(0)));

    // The count of days saturates.
    Data().MissionsPackIndex = std::numeric_limits<std::int32_t>::max();
    NextDay();
    EXPECT_EQ(Data().MissionsPackIndex, std::numeric_limits<std::int32_t>::max());
}

TEST_F(GameEventMissionsTest, AResetLeavesNoMissionBoundToTheOldRecord) {
    Configure("", Pack({"holes"}, R"(, "_premiumMissions": 0)"));
    missions.Sync();
    // This copy keeps the mission alive after its record is replaced, so the test can still move
    // it on once it should be unbound.
    const std::shared_ptr<GameEventActiveMission> old = missions.ActiveMissions()[0]->Mission;

    missions.Reset();
    host.record = std::make_shared<GameEvent>();
    missions.Sync();
    old->SetProgressChecked(old->Target());
    // Data() is the new record here: a binding left over from the old mission would have counted
    // the completion in it.
    EXPECT_EQ(Data().CompletedMissionsNumber, 0);
    EXPECT_THAT(Ids(), ElementsAre("holes"));
    EXPECT_TRUE(TrackedEvents("event_pass_mission_done").empty());
}

}  // namespace
}  // namespace Game
