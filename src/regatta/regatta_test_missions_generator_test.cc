/*
 * Runs the generator over challenges read from JSON with a numbered story, then with neither.
 * Drawn values are checked by range, by multiple or by membership, so the expectations do not hang
 * on the seeds; corridors, parameters and the fixed blueprints are checked exactly.
 */
#include "regatta/regatta_test_missions_generator.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/runtime/json_codec.h"
#include "settings/daily_mission.h"
#include "settings/random_source.h"
#include "settings/seeded_random.h"

namespace Game::Regatta {
namespace {

// Wraps a JSON array of missions in a group object and fills a group from it. A text that cannot
// be read fails the test here, though the test goes on with the group as it stands.
DailyMissionGroup Challenges(std::string_view missions) {
    DailyMissionGroup group;
    EXPECT_TRUE(Runtime::PopulateFromJsonText(
        std::string(R"({"_group": "Challenges", "_missions": )") + std::string(missions) + "}",
        Runtime::RecordRef(group)));
    return group;
}

// The ids run from story_0 to count - 1, so the number in an id is also its position in the list.
std::vector<std::string> Story(int count) {
    std::vector<std::string> ids;
    for (int i = 0; i < count; ++i) {
        ids.push_back("story_" + std::to_string(i));
    }
    return ids;
}

TEST(RegattaTestMissionsGeneratorTest, ChallengesGiveCorridorsAroundTheirUnlockAndTheirTasks) {
    // Each challenge takes another path: an unlock mission the story lacks, one near the story's
    // end, resources as separate tasks and resources as one task.
    const DailyMissionGroup group = Challenges(R"([
        {"_id": "lost", "_type": "DigHole", "_unlockProgressionMission": "nowhere"},
        {"_id": "late", "_type": "KillEnemy", "_enemy": "Bat",
         "_unlockProgressionMission": "story_950"},
        {"_id": "each", "_type": "CollectResources", "_resources": ["Wood", "Stone", "Gold"],
         "_parameter": "harbour"},
        {"_id": "all", "_type": "CollectResources", "_resources": ["Wood", "Stone", "Gold"],
         "_allAtOnce": true}])");
    SeededRandom random(7);
    const auto blueprints =
        RegattaTestMissionsGenerator::GenerateBlueprints(&group, Story(1000), random);
    // Four challenges and the three fixed blueprints after them.
    ASSERT_EQ(blueprints.size(), 7u);

    // Position 0 gives -100 to 100, and the lower end is clamped to 0.
    EXPECT_EQ(blueprints[0].Conditions.Meta.From, 0);
    EXPECT_EQ(blueprints[0].Conditions.Meta.To, 100);
    ASSERT_EQ(blueprints[0].Tasks.size(), 1u);
    EXPECT_GE(blueprints[0].Tasks[0].Target, 1);
    EXPECT_LE(blueprints[0].Tasks[0].Target, 10);
    EXPECT_EQ(blueprints[0].Tasks[0].Parameter, "");
    EXPECT_FALSE(blueprints[0].CustomData);

    // Position 950 gives 850 to 1050, and the upper end is clamped to 1000.
    EXPECT_EQ(blueprints[1].Conditions.Meta.From, 850);
    EXPECT_EQ(blueprints[1].Conditions.Meta.To, 1000);
    ASSERT_EQ(blueprints[1].Tasks.size(), 1u);
    EXPECT_EQ(blueprints[1].Tasks[0].Parameter, "Bat");
    // Ten times a draw of 1 to 3, so only 10, 20 and 30 pass.
    EXPECT_EQ(blueprints[1].Tasks[0].Target % 10, 0);
    EXPECT_LE(blueprints[1].Tasks[0].Target, 30);

    // Without _allAtOnce each resource has its own task in the listed order, so Gold comes last.
    ASSERT_EQ(blueprints[2].Tasks.size(), 3u);
    EXPECT_EQ(blueprints[2].Tasks[2].Parameter, "Gold");
    ASSERT_TRUE(blueprints[2].CustomData);
    EXPECT_EQ(blueprints[2].CustomData->Placement, "harbour");
    ASSERT_EQ(blueprints[3].Tasks.size(), 1u);
    EXPECT_EQ(blueprints[3].Tasks[0].Parameter, R"(["Wood","Stone","Gold"])");

    // Stops before the fixed blueprints at 4 to 6, whose groups 3 and 4 would break the group
    // bound.
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(blueprints[i].Name);
        EXPECT_EQ(blueprints[i].Conditions.Type, RegattaConditionType::LevelsCorridor);
        EXPECT_GE(blueprints[i].GenerateData.Group, 0);
        EXPECT_LE(blueprints[i].GenerateData.Group, 2);
        EXPECT_GE(blueprints[i].Rewards.Scores, 5);
        EXPECT_LE(blueprints[i].Rewards.Scores, 14);
        ASSERT_EQ(blueprints[i].Rewards.Resources.size(), 1u);
        EXPECT_EQ(blueprints[i].Rewards.Resources[0].Type(), ResourceType::RegattaPoint);
    }
}

TEST(RegattaTestMissionsGeneratorTest, WithoutChallengesOnlyTheThreeFixedBlueprints) {
    SeededRandom random(3);
    const auto blueprints = RegattaTestMissionsGenerator::GenerateBlueprints(nullptr, {}, random);
    ASSERT_EQ(blueprints.size(), 3u);

    // Listed in the order the generator appends them, since the loop below compares by index. An
    // empty resource list means a reward of scores alone.
    const struct {
        const char* name;
        int group;
        const char* parameter;
        std::vector<ResourceIntPair> resources;
    } expected[] = {
        {"test_consume_resources", 3, "Wood", {{ResourceType::Gold, 5}}},
        {"test_unavailable", 4, "Doll", {}},
        {"test_unknown", 4, RegattaTestMissionsGenerator::UnknownTarget, {}},
    };

    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(expected[i].name);
        EXPECT_EQ(blueprints[i].Name, expected[i].name);
        EXPECT_EQ(blueprints[i].GenerateData.Group, expected[i].group);
        EXPECT_EQ(blueprints[i].Conditions.Meta.From, 0);
        EXPECT_EQ(blueprints[i].Conditions.Meta.To, 1000);
        EXPECT_EQ(blueprints[i].Rewards.Scores, 10);
        EXPECT_EQ(blueprints[i].Rewards.Resources, expected[i].resources);
        ASSERT_EQ(blueprints[i].Tasks.size(), 1u);
        EXPECT_EQ(blueprints[i].Tasks[0].Target, 10);
        EXPECT_EQ(blueprints[i].Tasks[0].Parameter, expected[i].parameter);
        // The duration is the one drawn value of a fixed blueprint, so it is only looked up among
        // the allowed ones.
        EXPECT_NE(
            std::ranges::find(RegattaTestMissionsGenerator::Durations, blueprints[i].Duration),
            RegattaTestMissionsGenerator::Durations.end());
    }
    // Pins the text's length, so an edit that changes it shows up here.
    EXPECT_EQ(std::string(RegattaTestMissionsGenerator::UnknownTarget).size(), 22u);
}

}  // namespace
}  // namespace Game::Regatta
