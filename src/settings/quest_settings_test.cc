/*
 * Checks the quest section by filling a real settings object from JSON text and comparing its
 * lookups, derived keys, reward rules and logged findings with literal expectations. Each test
 * starts from fresh settings held by the fixture and registered as the game settings asset, so
 * code that fetches the settings through the engine sees the same object the test fills. A test
 * authors its quests, sequences and NPCs first and then queries the settings directly or captures
 * what a check writes to the console. Finding texts are compared whole, so their wording, order
 * and line breaks are part of what is tested.
 */
#include "settings/quest_settings.h"

#include <memory>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/engine/resources.h"
#include "platform/runtime/console.h"
#include "platform/runtime/exception.h"
#include "platform/runtime/json_codec.h"
#include "platform/runtime/process_resets.h"
#include "settings/game_settings.h"

namespace Game {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class QuestSettingsTest : public ::testing::Test, private Runtime::ScopedProcessReset {
protected:
    // The settings member is initialized before this body runs, so the loader never sees an unset
    // pointer.
    QuestSettingsTest() {
        // The loader captures the fixture and reads the pointer on each call, so it must not be
        // called once the fixture is gone.
        Engine::Resources::Register(Loomwork::LoomGameSettings<>::AssetName,
                                    [this] { return settings; });
    }

    // Populates the existing object instead of making a new one: a field missing from the JSON
    // keeps its value, while a list that is given replaces the earlier one. Authoring only
    // "_questsEnabled" therefore leaves the quests in place, and table tests can author row after
    // row without earlier quests piling up.
    void Author(const std::string& questSettings) {
        Runtime::PopulateFromJsonText(R"({"_questSettings": )" + questSettings + "}",
                                      settings->AsRecord());
    }

    // What CheckQuestSequinces logged.
    std::string Check() {
        // The capture has to exist before the check runs, since the findings come out as console
        // messages and not as a return value.
        Runtime::ConsoleCapture console;
        settings->CheckQuestSequinces();
        std::string text;
        // Messages are joined without a separator, so the line breaks in the expected texts come
        // from the messages themselves.
        for (const Runtime::ConsoleEntry& entry : console.Entries()) {
            text += entry.message;
        }
        return text;
    }

    std::shared_ptr<GameSettings> settings = std::make_shared<GameSettings>();
};

TEST_F(QuestSettingsTest, LookupsAndKeys) {
    Author(R"({"_quests": [{"_id": "q1", "_questTask": "k_wood", "_startMessageCount": 3,
                            "_blueprint": "bp_mill"},
                           {"_id": "q2", "_questTask": "stone"}, {"_id": "q1", "_questTask": "later"}],
               "_questSequences": [{"_id": "k_one", "_quests": ["q1"]}, {"_id": "k_two"},
                                   {"_id": "g_gen", "_quests": ["q2", "q1"], "_startAfterSequence": "k_one"}],
               "_npcs": [{"_id": "UL_Settler", "_npcType": "Settler_02"}, {"_id": "Princess"},
                         {"_id": "Harbour_Smuggler", "_questRewardMessageKey": "smuggler_reward"}],
               "_locationsWithQuestTaskCardPriority": ["Hub"]})");

    // Reused as the output of several lookups below, so its content depends on the latest one.
    GameSettings::QuestMissionDescriptor quest;
    ASSERT_TRUE(settings->TryGetQuest("q1", quest));
    EXPECT_EQ(quest.QuestTask(), "k_wood");  // the first of two with the id
    EXPECT_TRUE(quest.IsKeeperQuest());
    EXPECT_EQ(quest.QuestTaskKey(), "k_wood_task_key");
    // A count of 3 gives the indexes 0 to 2. The quest stores no speaker; Settler_02 comes from
    // the authored NPC whose id is the owner passed in.
    EXPECT_THAT(quest.GetStartMessages("UL_Settler"),
                ElementsAre(StartReverieMessage("k_wood_start_message_0_key", AINPCType::Settler_02,
                                                ChatMessageOrientation::Right),
                            StartReverieMessage("k_wood_start_message_1_key", AINPCType::Settler_02,
                                                ChatMessageOrientation::Right),
                            StartReverieMessage("k_wood_start_message_2_key", AINPCType::Settler_02,
                                                ChatMessageOrientation::Right)));
    EXPECT_EQ(quest.GetStartMessages("nobody")[0].NpcType(), AINPCType::Princess);
    // No complete message count is authored for q1, so it stays 0 and the list is empty even for a
    // known owner.
    EXPECT_THAT(quest.GetCompleteMessages("UL_Settler"), IsEmpty());
    // A miss also overwrites the output: the quest still held q1 before this call and has an empty
    // id after it.
    EXPECT_FALSE(settings->TryGetQuest("q9", quest));
    EXPECT_FALSE(quest.IsValid());

    // A reference into the settings, not a copy, which the pointer comparisons below rely on.
    // Authoring "_questSequences" again would invalidate its elements.
    const auto& sequences = settings->QuestSequences();
    // k_one and k_two both give the stem "keeper", whereas g_gen keeps its full id as the stem.
    EXPECT_EQ(sequences[0].SequenceNameKey(), "keeper_quest_sequence_name_key");
    EXPECT_EQ(sequences[1].SequenceNameKey(), "keeper_quest_sequence_name_key");
    EXPECT_EQ(sequences[2].SequenceDescriptionKey(), "g_gen_quest_sequence_description_key");
    EXPECT_TRUE(sequences[2].IsLastQuestInSequence("q1"));
    EXPECT_FALSE(sequences[2].IsLastQuestInSequence("q9"));
    EXPECT_TRUE(sequences[1].IsLastQuestInSequence("q9"));  // only in an empty sequence
    EXPECT_TRUE(sequences[2].IsFirstQuestInSequence("q2"));
    EXPECT_TRUE(sequences[2].HasStartConditions());
    EXPECT_FALSE(sequences[0].HasStartConditions());
    EXPECT_EQ(settings->GetQuestSequenceOfQuest("q2"), &sequences[2]);
    EXPECT_EQ(settings->GetQuestSequence("k_two"), &sequences[1]);
    // Ids are matched case-sensitively, and a miss gives null.
    EXPECT_EQ(settings->GetQuestSequence("K_two"), nullptr);
    ASSERT_EQ(settings->GeneratedQuestSequences().size(), 1u);
    EXPECT_EQ(settings->GeneratedQuestSequences()[0].Id(), "g_gen");
    EXPECT_EQ(settings->GetQuests({"q1", "q2"}).size(), 3u);  // every match, in settings order

    const auto& npcs = settings->GetQuestSettings().Npcs();
    // The part before the underscore decides: "UL" maps to "UndergroundLevel", the undivided
    // "Princess" to "Level", and "Harbour" is unknown and gives an empty string.
    EXPECT_EQ(npcs[0].Location(), "UndergroundLevel");
    EXPECT_EQ(npcs[1].Location(), "Level");
    EXPECT_EQ(npcs[2].Location(), "");
    EXPECT_EQ(npcs[0].QuestRewardMessageKey(), "quest_reward_message_key");
    EXPECT_EQ(npcs[2].QuestRewardMessageKey(), "smuggler_reward");
    EXPECT_TRUE(settings->IsLocationWithQuestTaskCardPriority("Hub"));

    // Turns quests off while keeping everything authored above, so the two lookups below differ
    // only in whether they obey the switch.
    Author(R"({"_questsEnabled": false})");
    EXPECT_FALSE(settings->TryGetQuest("q1", quest));
    EXPECT_EQ(settings->TryGetQuestWithBlueprint("bp_mill")->Id(), "q1");
    EXPECT_EQ(settings->TryGetQuestWithBlueprint("bp_other"), std::nullopt);
}

TEST_F(QuestSettingsTest, RewardsCountBlueprintsOnlyWhenAsked) {
    Author(R"({"_quests": [{"_id": "bp", "_reward": {"_blueprint": "b"}},
                           {"_id": "res", "_reward": {"_resources": [{"_type": "Wood", "_count": 2}]}},
                           {"_id": "none"}]})");
    const auto& quests = settings->Quests();
    // The argument is skipBlueprint: true leaves the blueprint out of account, so a reward made of
    // nothing else fails, and false lets it count.
    EXPECT_FALSE(quests[0].Reward().IsValid(true));
    EXPECT_TRUE(quests[0].Reward().IsValid(false));
    EXPECT_TRUE(quests[1].Reward().IsValid(true));
    EXPECT_FALSE(quests[2].Reward().IsValid(false));
}

TEST_F(QuestSettingsTest, LocalizationListAndPurchaseCheck) {
    Author(R"({"_quests": [{"_id": "q1", "_questTask": "wood", "_startMessageCount": 1,
                            "_completeMessageCount": 1, "_type": "Purchase", "_blueprint": "mill"},
                           {"_id": "q2", "_type": "Purchase"}],
               "_questSequences": [{"_id": "s", "_quests": ["q1", "q9"]}]})");
    // One capture spans both calls, so the entries appear in call order: two from the localization
    // list, then one from the purchase check.
    Runtime::ConsoleCapture console;
    settings->CreateQuestLocalizationList();
    settings->CheckPurchaseQuests();
    ASSERT_EQ(console.Entries().size(), 3u);
    // The missing quest is reported ahead of the list because the keys are gathered into one
    // message that is logged at the end.
    EXPECT_EQ(console.Entries()[0].message, "Quest q9 was not found.");
    // The list follows the sequences: the two sequence keys, then for each quest found its task
    // key, start lines and complete lines. q2 belongs to no sequence and contributes nothing.
    EXPECT_EQ(console.Entries()[1].message,
              "s_quest_sequence_name_key\ns_quest_sequence_description_key\nwood_task_key\n"
              "wood_start_message_0_key\nwood_complete_message_0_key\n");
    // This check goes through the quests themselves, so q2 is reported although no sequence holds
    // it. Nothing here gives "mill" an icon, hence the finding for q1.
    EXPECT_EQ(console.Entries()[2].message, "q1 has no icon\nq2 has no blueprint\n");
}

// Each row: the quests of one sequence "s" (ordinary unless the id says otherwise) and the lines
// the check finds.
TEST_F(QuestSettingsTest, SequenceCheckFindsEachRule) {
    // A quest that passes every rule as the only one of an ordinary sequence.
    const std::string ok = R"("_startMessageCount": 1, "_completeMessageCount": 1,
        "_type": "RescueNPC", "_reward": {"_resources": [{"_type": "Wood", "_count": 1}]})";

    // Findings are listed in the order they are logged, quest by quest; an empty string means the
    // row must pass.
    struct Case {
        const char* sequenceId;
        std::string quests;
        std::string findings;
    };

    // Rows are best read in pairs. The same complete quest passes alone but, as second quest "b",
    // needs autostart. A blueprint alone satisfies the reward rule. Under "g_s" a quest without
    // any messages passes, while under "s" missing start and complete messages are both reported.
    // In the last row a count of 3 does not help, because the resource type is None.
    const Case cases[] = {
        {"s", R"({"_id": "a", )" + ok + "}", ""},
        {"s", R"({"_id": "a", )" + ok + R"(}, {"_id": "b", )" + ok + "}",
         "s: b error: Not first quest should autostart\n"},
        {"s", R"({"_id": "a", "_autostart": true, )" + ok + "}",
         "s: a error: First in sequence autostart\ns: a error: Single in sequence autocomplete\n"},
        {"s",
         R"({"_id": "a", "_autocomplete": true, "_location": "L1", )" + ok
             + R"(}, {"_id": "b", "_location": "L2", )" + ok + "}",
         "s: a error: Autocomplete quest has reward\n"
         "s: a --> b error: Autocomplete with next quest in other location\n"
         "s: a error: Autocomplete quest has complete messages\n"
         "s: a --> b error: Possibly autocomplete quest has complete messages\n"
         "s: a --> b error: Autocomplete mismatch\n"
         "s: b error: Not first quest should autostart\n"},
        {"s", R"({"_id": "a", "_startMessageCount": 1, "_completeMessageCount": 1,
                  "_type": "RescueNPC", "_reward": {"_blueprint": "b"}})",
         ""},
        {"s", R"({"_id": "a", "_type": "RescueNPC"})",
         "s: a error: Not autocomplete quest has no reward\n"
         "s: a error: First quest has no start messages.\n"
         "s: a error: Final quest has no complete messages.\n"
         "s: a error: Final quest has no reward\n"},
        {"g_s", R"({"_id": "a", "_type": "RescueNPC", "_reward": {"_blueprint": "b"}})", ""},
        {"s", R"({"_id": "a", "_startMessageCount": 1, "_completeMessageCount": 1,
                  "_type": "CollectResources", "_resourceType": "None", "_resourceCount": 3,
                  "_reward": {"_blueprint": "b"}})",
         "s: a error: Resource set is incorrect\n"},
    };
    for (const Case& c : cases) {
        // The sequence lists "b" only if the row contains the exact text "_id": "b", including the
        // space, so new rows must keep that spacing and use the ids "a" and "b".
        Author(
            R"({"_quests": [)" + c.quests + R"(], "_questSequences": [{"_id": ")" + c.sequenceId
            + R"(", "_quests": )"
            + (c.quests.find(R"("_id": "b")") == std::string::npos ? R"(["a"])" : R"(["a", "b"])")
            + "}]}");
        // A passing check logs one fixed line instead of staying silent, so an empty expectation
        // is translated to it. The quests are appended to identify the failing row.
        EXPECT_EQ(Check(), c.findings.empty() ? "Sequences has been checked." : c.findings)
            << c.quests;
    }
}

// Messages and a blueprint reward are supplied for every row, so whatever is reported stems from
// the task fields alone.
TEST_F(QuestSettingsTest, SequenceCheckOfQuestTypes) {
    struct Case {
        const char* task;
        const char* finding;
    };

    // A null finding means the type passes. Findings omit the leading "s: a" and the last line
    // break, which the loop adds; a row with two findings must therefore spell out the second
    // prefix itself, as the KillEnemyType row with count 0 and enemy None does.
    const Case cases[] = {
        {R"("_type": "CollectResources", "_resourceType": "Wood", "_resourceCount": 0)",
         " error: Resource set is incorrect"},
        {R"("_type": "BringResources")", " error: BringResources is bad quest type"},
        {R"("_type": "Purchase")", " error: Has no blueprint"},
        {R"("_type": "Purchase", "_blueprint": "mill")", " error: Has no icon"},
        {R"("_type": "UpgradeAnyDedicatedFactory", "_upgradeType": "None")",
         " error: Upgrade type is incorrect"},
        {R"("_type": "KillEnemies", "_resourceCount": 0)", " error: Enemy count is incorrect"},
        {R"("_type": "KillEnemyType", "_resourceCount": 0, "_enemyType": "None")",
         " error: Enemy count is incorrect\ns: a error: Enemy type is incorrect"},
        {R"("_type": "KillEnemyType", "_resourceCount": 2, "_enemyType": "Orc")", nullptr},
        {R"("_type": "UpgradeTradePortProduction")", nullptr},
        {R"("_type": "Empty")", " error: Quest type not specified or unknown quest type"},
        {R"("_type": "TravelToLocation")",
         " error: Quest type not specified or unknown quest type"},
    };
    for (const Case& c : cases) {
        // The explicit string is needed because the task is a plain character pointer, and two
        // pointers cannot be joined with +.
        Author(std::string(R"({"_quests": [{"_id": "a", "_startMessageCount": 1,
            "_completeMessageCount": 1, "_reward": {"_blueprint": "b"}, )")
               + c.task + R"(}], "_questSequences": [{"_id": "s", "_quests": ["a"]}]})");
        EXPECT_EQ(Check(), c.finding == nullptr ? std::string("Sequences has been checked.")
                                                : "s: a" + std::string(c.finding) + "\n")
            << c.task;
    }
}

// An id that resolves to no quest aborts this check with an exception, unlike the localization
// list, which logs the missing quest and carries on.
TEST_F(QuestSettingsTest, SequenceCheckFailsOnAnUnknownQuest) {
    Author(R"({"_questSequences": [{"_id": "empty"}, {"_id": "s", "_quests": ["missing"]}]})");
    EXPECT_THROW(settings->CheckQuestSequinces(), Runtime::KeyNotFoundException);
}

}  // namespace
}  // namespace Game
