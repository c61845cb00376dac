/*
 * Exercises the quest rules of a whole save against small JSON settings, from gates and owners
 * through starting, completing and restarting quests to validation and the stored form. The
 * fixture installs the settings and a recording set of services, and the tests then drive the save
 * through its public calls and read the outcome back. The recorded calls and the device clock both
 * sit in those services, so a test can compare reports and move time by hand. A mission is
 * completed first where a sequence's gate must be open.
 */
#include "save/quests_area.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/runtime/bson_codec.h"
#include "platform/runtime/console.h"
#include "platform/runtime/process_resets.h"
#include "save/game_save_data.h"
#include "save/save_test_support.h"
#include "settings/game_settings.h"
#include "settings/quest_settings.h"

namespace Game {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using QuestMissionDescriptor = GameSettings::QuestMissionDescriptor;
using QuestSequenceDescriptor = GameSettings::QuestSequenceDescriptor;

// An ordinary sequence of three adult quests after "M1", a keeper sequence after "M2", one
// generated sequence, and two quest NPCs of which one has no descriptor.
constexpr const char* kQuestSettings = R"({"_questSettings": {
    "_questStartAfterMission": "M1", "_keeperQuestStartAfterMission": "M2",
    "_keeperQuestStartAfterQuestSequence": "",
    "_quests": [
        {"_id": "q1", "_blueprint": "Tree1"}, {"_id": "q2"}, {"_id": "q3"},
        {"_id": "k1", "_autostart": true}, {"_id": "g1"}],
    "_questSequences": [
        {"_id": "s1", "_ownerType": "Adult", "_quests": ["q1", "q2", "q3"]},
        {"_id": "k_1", "_ownerType": "Keeper", "_quests": ["k1"]},
        {"_id": "g_1", "_ownerType": "Adult", "_quests": ["g1"]}],
    "_questNpcs": ["Settler", "Level_Keeper", "Ghost"],
    "_npcs": [{"_id": "Settler", "_questOwnerType": "Adult", "_timeout": 60},
              {"_id": "Level_Keeper", "_questOwnerType": "Keeper"}]
}})";

class QuestsAreaTest : public ::testing::Test, private Runtime::ScopedProcessReset {
protected:
    // The members are built before this body runs, so the save exists before its settings and
    // services are in place. The mission level is the key under which the side-quest focus is
    // stored; without one, setting the focus would do nothing.
    QuestsAreaTest() {
        Testing::InstallSettings(kQuestSettings);
        GameSaveServices::SetCurrent(_services);
        _services->missionLevel = "Level";
    }

    // Runs before the members are destroyed, so the services are withdrawn while the save and the
    // services object still exist.
    ~QuestsAreaTest() override { GameSaveServices::SetCurrent(nullptr); }

    // The id of the owner's available sequence, or "" without one.
    std::string AvailableFor(const std::string& owner) {
        const QuestSequenceDescriptor* sequence = nullptr;
        // The pointer is read only on success; it stays null when nothing is available.
        return _save.TryGetAvailableSequenceFor(owner, sequence) ? sequence->Id() : "";
    }

    static QuestMissionDescriptor Quest(const std::string& id) {
        QuestMissionDescriptor quest;
        // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value. An unknown id is recorded as a failure and the descriptor is still
        // returned.
        EXPECT_TRUE(GameSettings::Get().TryGetQuest(id, quest));
        return quest;
    }

    std::shared_ptr<Testing::RecordingServices> _services =
        std::make_shared<Testing::RecordingServices>();
    GameSaveData _save;
};

TEST_F(QuestsAreaTest, SequencesOpenByTheirKindsGateAndTheOwnersType) {
    Runtime::ConsoleCapture console;
    EXPECT_EQ(AvailableFor("Settler"), "");  // "M1" not completed
    _save.SetMissionCompleted("M1");
    EXPECT_EQ(AvailableFor("Settler"), "s1");
    EXPECT_EQ(AvailableFor("Level_Keeper"), "");  // "M2" not completed
    _save.SetMissionCompleted("M2");
    EXPECT_EQ(AvailableFor("Level_Keeper"), "k_1");
    EXPECT_EQ(AvailableFor("Princess"), "");  // not a quest NPC
    EXPECT_EQ(AvailableFor("Ghost"), "");     // no descriptor: skipped with a warning
    // Looks at the newest console entry, so the lookup for "Ghost" must stay the last one before
    // this check.
    EXPECT_THAT(console.Entries().back().message, HasSubstr("Ghost"));

    _save.SetSequenceOwner("s1", "Other");
    EXPECT_EQ(AvailableFor("Settler"), "");  // s1 is someone else's, g_1 not allowed yet
    // Completing s1 also frees it from "Other". It is the only sequence that is neither generated
    // nor a keeper's, so generated ones open although k_1 is still unfinished.
    _save.SetSequenceCompleted("s1");
    EXPECT_TRUE(_save.IsGeneratedQuestsAllowed());  // the keeper's does not count
    EXPECT_EQ(AvailableFor("Settler"), "g_1");

    EXPECT_TRUE(_save.TryActivateNextQuest("Level_Keeper"));  // k1 starts by itself
    EXPECT_EQ(_save.CurrentQuest(), "k1");
}

TEST_F(QuestsAreaTest, AQuestRunsFromStartToCompletionAndItsSequenceFreesTheOwner) {
    _save.SetMissionCompleted("M1");
    ASSERT_TRUE(_save.TryAssignQuestSequence("Settler"));
    std::vector<std::string> events;
    _save.CurrentQuestChanged.Add([&] { events.push_back("changed"); });
    _save.SequenceCompleted.Add([&] { events.push_back("sequence"); });
    _save.QuestCompleted.Add([&](const std::string& id) { events.push_back("done " + id); });
    // Drops what the setup above reported, so the exact list below holds only the calls made from
    // here on.
    _services->calls.clear();

    _save.SetCurrentQuest(Quest("q1"));
    _save.SetCurrentQuest(Quest("q1"));  // started already: only the blueprint again
    EXPECT_TRUE(_save.HasActiveQuest("Settler"));
    EXPECT_TRUE(_save.IsAdditionalCardInFocus());
    EXPECT_EQ(_save.AdditionalCardTypeInFocus(), TaskCardType::Quest);
    EXPECT_THAT(_services->calls,
                ElementsAre("TrackItem Tree1Blueprint", "TrackSpecialQuestStageStarted s1 q1 1",
                            "TrackSpecialQuestStarted s1", "TrackIslandQuestStepEvent"));
    _save.AddQuestReward();
    EXPECT_TRUE(_save.HasQuestReward());
    // Only q1 was started, so completing it leaves no current quest: q2 is merely the next on
    // offer.
    _save.CompleteCurrentQuest();
    EXPECT_FALSE(_save.HasQuestReward());
    EXPECT_EQ(_save.CurrentQuest(), "");

    // The sequence's last quest, started out of order, completes the sequence.
    _save.SetCurrentQuest(Quest("q3"));
    // q2 was never completed. Being last in the list is what lets q3 finish s1, not a count of
    // completed quests.
    _save.CompleteCurrentQuest();
    EXPECT_TRUE(_save.IsSequenceCompleted("s1"));
    EXPECT_THAT(_save.GetOwnersBySequence(), IsEmpty());
    EXPECT_TRUE(_save.HasActiveQuestTimeout("Settler"));
    // The Settler's timeout is 60 seconds: 0 have passed at completion, so it is active, and 61
    // are no longer fewer than 60.
    _services->deviceNow = _services->deviceNow.AddSeconds(61);
    EXPECT_FALSE(_save.HasActiveQuestTimeout("Settler"));
    _save.SetSequenceCompleted("s1");  // again: reported, nothing raised
    // In order: q1 starts; q1 completes with "done q1" and "changed"; q3 starts; then its
    // completion raises "sequence" before "done q3" and "changed". The second start of q1 and the
    // repeated completion of s1 add nothing.
    EXPECT_THAT(events, ElementsAre("changed", "done q1", "changed", "changed", "sequence",
                                    "done q3", "changed"));
}

TEST_F(QuestsAreaTest, SwitchedOffQuestsHaveNoCurrentQuestNorRewardUntilSwitchedOnAgain) {
    constexpr const char* kQuests = R"({"_questSettings": {"_questsEnabled": %s,
        "_questNpcs": ["Settler"], "_npcs": [{"_id": "Settler"}],
        "_questSequences": [{"_id": "s1", "_quests": ["q1"]}]}})";
    const auto install = [&](bool enabled) {
        // Works on a fresh copy, so the placeholder is there to be replaced on every call.
        std::string json = kQuests;
        json.replace(json.find("%s"), 2, enabled ? "true" : "false");
        Testing::InstallSettings(json);
    };
    install(false);
    _save.SetQuestStarted("q1", false);
    _save.SetQuestRewardState(true);
    // The started quest is still found with quests switched off; the switch shows in
    // HasCurrentQuest and in the reward that depends on it.
    EXPECT_EQ(_save.CurrentQuest(), "q1");
    EXPECT_FALSE(_save.HasCurrentQuest());
    EXPECT_FALSE(_save.HasQuestReward());
    EXPECT_EQ(AvailableFor("Settler"), "");

    // A save written meanwhile keeps the pending reward for a run with quests back on.
    EXPECT_EQ(Testing::DocumentOf(_save)["_hasQuestReward"], true);
    const std::vector<std::uint8_t> written = Runtime::ToBson(_save);
    // Stands in for a new run: the services and settings must be set up again before the written
    // save is asked for its reward. The flag counts there because q1 was saved as started too.
    Runtime::ResetProcessState();
    GameSaveServices::SetCurrent(_services);
    install(true);
    EXPECT_TRUE(Testing::Read(written)->HasQuestReward());
}

TEST_F(QuestsAreaTest, GeneratedSequencesStartOverOnceNoneCanBePlayed) {
    _save.SetMissionCompleted("M1");
    _save.SetSequenceCompleted("s1");
    _save.SetCurrentQuest(Quest("g1"));
    // Completing g1 completes g_1. With s1 done, generated quests are allowed but none is left to
    // play, so g_1 and g1 are forgotten at once, while s1 stays completed.
    _save.CompleteCurrentQuest();  // the last quest of the only generated sequence
    EXPECT_FALSE(_save.IsSequenceCompleted("g_1"));
    EXPECT_FALSE(_save.IsQuestCompleted("g1"));
    EXPECT_FALSE(_save.IsQuestStarted("g1"));
    EXPECT_TRUE(_save.IsSequenceCompleted("s1"));
}

TEST_F(QuestsAreaTest, AReassignedSequenceLeavesNoStaleOwnerEntry) {
    _save.SetSequenceOwner("s1", "Settler");
    _save.SetSequenceOwner("s1", "Other");
    const QuestSequenceDescriptor* sequence = nullptr;
    // s1 is still in the settings, so this fails only because the Settler's own entry went when
    // "Other" took the sequence.
    EXPECT_FALSE(_save.TryGetSequenceOfOwner("Settler", sequence));
    EXPECT_TRUE(_save.TryGetSequenceOfOwner("Other", sequence));
}

TEST_F(QuestsAreaTest, ValidationRepairsStartsOwnersAndVanishedQuests) {
    _save.SetMissionCompleted("M1");
    _save.SetSequenceOwner("s1", "Settler");
    _save.SetQuestCompleted("q1");
    _save.SetQuestStarted("q3", false);  // two places after the last completed quest
    _save.SetSequenceOwner("gone", "Old");
    // q1 is the last completed quest, so the next in line is q2: the start of q3 is withdrawn and
    // q2 is started instead. "gone" is not in the settings and loses its owner.
    _save.ValidateQuests();
    EXPECT_FALSE(_save.IsQuestStarted("q3"));
    EXPECT_TRUE(_save.IsQuestStarted("q2"));
    EXPECT_EQ(_save.CurrentQuest(), "q2");
    std::string owner;
    EXPECT_FALSE(_save.TryGetSequenceOwner("gone", owner));

    // The keeper's sequence loses its owner and its started quest once its gate is closed.
    _save.SetSequenceOwner("k_1", "Level_Keeper");
    // Owner and start are set directly, past the gate, which is closed because "M2" was never
    // completed. The gate of s1 is open, so q2 survives the same validation.
    _save.SetQuestStarted("k1", false);
    _save.ValidateQuests();
    EXPECT_FALSE(_save.TryGetSequenceOwner("k_1", owner));
    EXPECT_FALSE(_save.IsQuestStarted("k1"));
    EXPECT_TRUE(_save.IsQuestStarted("q2"));

    // A started quest no sequence names any more is dropped.
    _save.SetQuestStarted("q9", false);
    // q2 was started before q9 and is therefore the current quest being cancelled. Left started,
    // it would hide whether q9 was dropped.
    _save.CancelCurrentQuest();  // q2 back to offered
    _save.ValidateQuests();
    EXPECT_EQ(_save.CurrentQuest(), "");
}

TEST_F(QuestsAreaTest, QuestKeysReadBackEqualAndTheRewardFlagIsWrittenAsRead) {
    // The computed "HasQuestReward" can be true here because q2 is started but not completed,
    // which gives the save a current quest.
    Testing::ExpectRoundTrip(R"({
        "_questState": 2, "_hasQuestReward": true, "HasQuestReward": true,
        "_startedQuests": ["q1", "q2"], "_completedQuests": ["q1"], "_trackedQuests": ["q1"],
        "_ownersBySequence": {"s1": "Settler"}, "_sequencesByOwner": {"Settler": "s1"},
        "_completedSequences": ["k_1"], "_sideQuestInFocusMap": {"Level": true},
        "_additionalCardTypeInFocus": 1,
        "_lastQuestNPCSequenceUpdate": {"Settler": {"$date": {"$numberLong": "1767225600000"}}},
        "_questCameraTutorialShown": true, "_questButtonTutorialShown": true,
        "_ownersByQuestPoint": {"point_1": "Settler"}, "_isSideQuestCardTutorialCompleted": true
    })");
    // A reward flag without a current quest reads false and is kept by the write.
    auto save = Testing::Read(Testing::BsonFrom(R"({"_hasQuestReward": true})"));
    // Two keys are written: the computed one, which needs a current quest, and the stored flag,
    // which does not.
    auto document = Testing::DocumentOf(*save);
    EXPECT_EQ(document["HasQuestReward"], false);
    EXPECT_EQ(document["_hasQuestReward"], true);
    EXPECT_FALSE(save->HasQuestReward());
}

}  // namespace
}  // namespace Game
